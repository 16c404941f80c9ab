#pragma once
// The Scene Selector window: the scene sheet, and the operations through which
// the main frame keeps its pages in step with the view.
#include "ui/OGLMiniFrameWnd.h"

class COGLLight;
class COGLObject;
class COGLScenePropSheet;
class COGLTexture2D;
class COGLView;

class COGLSceneSelector : public COGLMiniFrameWnd {
 public:
  // The sheet takes the view and shows its Selector page; the focus goes to it.
  void UpdateSceneSelector(COGLView* view);
  void SelectCurrentInSceneTree();
  void AddObjectToSceneTree(COGLObject* object);
  void AddLightToSceneTree(COGLLight* light);
  void RemoveObjectFromSceneTree(COGLObject* object);
  void RemoveLightFromSceneTree(COGLLight* light);
  void RenameObjectInSceneTree(COGLObject* object);
  void RenameLightInSceneTree(COGLLight* light);
  void AddTextureToScenePage(COGLTexture2D* texture);
  // Shows the Pak File page, its tree built afresh when rebuild is set (the
  // page then had the scene's archive already).
  void ShowPakTree(bool rebuild);

  COGLScenePropSheet* sceneSheet = nullptr;

 protected:
  int OnCreate() override;
};
