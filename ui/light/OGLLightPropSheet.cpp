/*
 * Passes the view's selection on to the light pages and matches the number of pages to the kind of
 * light. It listens to the view's scene, so that a removed light is dropped from both pages.
 */
#include "ui/light/OGLLightPropSheet.h"

#include "scene/OGLLight.h"
#include "view/OGLView.h"

COGLLightPropSheet::COGLLightPropSheet(QWidget* parent, int selectPage)
    : CPropertySheet(" ", parent, selectPage) {
  AddPage(&generalPage);
  AddPage(&spotPage);
}

void COGLLightPropSheet::SetView(COGLView* view) {
  // Comes before the pages change lights, so that a pending edit still goes to the old one.
  CommitEdits();
  ListenTo(view ? view->scene : nullptr);
  generalPage.SetView(view);
  const bool spot = view && dynamic_cast<COGLSpotLight*>(view->selectedItem) != nullptr;
  if (!spot) {
    if (GetPageCount() == 2) RemovePage(&spotPage);
  } else {
    if (GetPageCount() == 1) AddPage(&spotPage);
    spotPage.SetView(view);
  }
  SetActivePage(0);
}

void COGLLightPropSheet::OnLightRemoved(COGLLight* light) {
  if (generalPage.light == light) generalPage.Forget();
  if (spotPage.light == light) spotPage.light = nullptr;
}
