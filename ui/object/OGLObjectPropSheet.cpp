#include "ui/object/OGLObjectPropSheet.h"

COGLObjectPropSheet::COGLObjectPropSheet(QWidget* parent, int selectPage)
    : CPropertySheet(" ", parent, selectPage) {
  AddPage(&generalPage);
}

void COGLObjectPropSheet::SetView(COGLView* view) {
  generalPage.SetView(view);
  if (GetActiveIndex() != 0) SetActivePage(0);
}
