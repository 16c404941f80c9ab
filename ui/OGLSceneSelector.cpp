#include "ui/OGLSceneSelector.h"

#include "ui/scene/OGLScenePropSheet.h"

int COGLSceneSelector::OnCreate() {
  if (!MakeSheet(sceneSheet)) return -1;
  m_pCurrentSheet = sceneSheet;
  HoldResizableSheet(sceneSheet);
  return 0;
}

void COGLSceneSelector::UpdateSceneSelector(COGLView* view) {
  sceneSheet->SetView(view);
  sceneSheet->setFocus();
}

void COGLSceneSelector::ShowPakTree(bool rebuild) {
  COGLScenePagePakFile& page = sceneSheet->pakFilePage;
  // A page shown for the first time fills its tree as it starts.
  const bool hadWindow = page.GetSafeHwnd() != nullptr;
  sceneSheet->SetActivePage(&page);
  if (hadWindow && rebuild) page.RebuildTree();
}
