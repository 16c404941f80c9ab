#include "ui/scene/OGLScenePropSheet.h"

COGLScenePropSheet::COGLScenePropSheet(QWidget* parent, int firstPage)
    : CPropertySheet(" ", parent, firstPage) {
  // Real archives hold hundreds of folders: the user can make room for them.
  SetResizable();
  AddPage(&selectPage);
  AddPage(&colorsPage);
  AddPage(&texturesPage);
  AddPage(&shadowsPage);
  AddPage(&pakFilePage);
}

void COGLScenePropSheet::SetView(COGLView* view) {
  selectPage.SetView(view);
  colorsPage.SetView(view);
  texturesPage.SetView(view);
  shadowsPage.SetView(view);
  pakFilePage.SetView(view);
  SetActivePage(0);
}
