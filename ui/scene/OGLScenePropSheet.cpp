#include "ui/scene/OGLScenePropSheet.h"

COGLScenePropSheet::COGLScenePropSheet(QWidget* parent, int firstPage)
    : CPropertySheet(" ", parent, firstPage) {
  AddPage(&selectPage);
  AddPage(&pakFilePage);
}

void COGLScenePropSheet::SetView(COGLView* view) {
  selectPage.SetView(view);
  pakFilePage.SetView(view);
  SetActivePage(0);
}
