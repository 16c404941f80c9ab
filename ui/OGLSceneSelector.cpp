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

// The page operations do nothing while their page has no window.
void COGLSceneSelector::SelectCurrentInSceneTree() { sceneSheet->selectPage.SelectCurrentItem(); }

void COGLSceneSelector::AddObjectToSceneTree(COGLObject* object) {
  sceneSheet->selectPage.AddObjectItem(object);
}

void COGLSceneSelector::AddLightToSceneTree(COGLLight* light) {
  sceneSheet->selectPage.AddLightItem(light);
}

void COGLSceneSelector::RemoveObjectFromSceneTree(COGLObject* object) {
  sceneSheet->selectPage.DeleteObjectItem(object);
}

void COGLSceneSelector::RemoveLightFromSceneTree(COGLLight* light) {
  sceneSheet->selectPage.DeleteLightItem(light);
}

void COGLSceneSelector::RenameObjectInSceneTree(COGLObject* object) {
  sceneSheet->selectPage.RenameObjectItem(object);
}

void COGLSceneSelector::RenameLightInSceneTree(COGLLight* light) {
  sceneSheet->selectPage.RenameLightItem(light);
}

void COGLSceneSelector::AddTextureToScenePage(COGLTexture2D* texture) {
  sceneSheet->texturesPage.AddTextureItem(texture);
}

void COGLSceneSelector::ShowPakTree(bool rebuild) {
  COGLScenePagePakFile& page = sceneSheet->pakFilePage;
  // A page shown for the first time fills its tree as it starts.
  const bool hadWindow = page.GetSafeHwnd() != nullptr;
  sceneSheet->SetActivePage(&page);
  if (hadWindow && rebuild) page.RebuildTree();
}
