#pragma once
// The Scene Selector window: the scene sheet, and the operations through which
// the main frame hands it the view and the archive's tree. The scene's own
// announcements keep the pages in step with its items.
#include "ui/OGLMiniFrameWnd.h"

class COGLScenePropSheet;
class COGLView;

class COGLSceneSelector : public COGLMiniFrameWnd {
 public:
  // The sheet takes the view and shows its Selector page; the focus goes to it.
  void UpdateSceneSelector(COGLView* view);
  // Shows the Pak File page, its tree built afresh when rebuild is set (the
  // page then had the scene's archive already).
  void ShowPakTree(bool rebuild);

  COGLScenePropSheet* sceneSheet = nullptr;

 protected:
  int OnCreate() override;
};
