#pragma once
#include "core/Hub.h"

class CMainFrame;
class COGLView;
class CRecentFileList;

// The application's hub: the one scene view, the main frame (when there is a
// window) and the recent-file list.
class CAppHub : public CHub {
 public:
  CAppHub(COGLView* view, CMainFrame* frame, CRecentFileList* recentFiles);

  // The files named at start are open: the next frame shows them and ends
  // the start-up (the clock stops, the recent-file list is written).
  void StartFilesOpened() { startFilesOpened = true; }

  COGLView* ActiveView() override { return view; }
  bool MakeActiveViewCurrent() override;
  void ReleaseActiveViewCurrent() override;
  void ApplyActiveTextureQuality(COGLTexture2D* texture) override;
  void InvalidateView(COGLView* target) override;
  void FrameDrawn(COGLView* target) override;
  void BeginProgress(int steps, const std::string& text) override;
  void StepProgress() override;
  void EndProgress() override;
  void SetMainWindowCaption(const std::string& caption) override;
  void AddToRecentFileList(const std::string& path) override;
  void TrackViewportMenu(unsigned menuId, int screenX, int screenY) override;
  void RunOptionsDialog(COGLView* target) override;
  COGLLight* RunLightTypeDialog(COGLView* target) override;
  COGLObject* RunObjectTypeDialog(COGLView* target) override;
  void SetStatusReadout(const std::string& text) override;
  void ShowStatusMessage(const std::string& text) override;
  void ShowAxisButtonImages() override;
  void ShowScreenButtonImages() override;

  // The floating-window relays go to the main frame.
  void ShowPropertiesWindow() override;
  void HidePropertiesWindow() override;
  bool IsPropertiesWindowVisible() override;
  void UpdatePropertiesWindow(COGLView* target) override;
  void UpdateAnimationButtons() override;
  void ToggleSceneSelector() override;
  void HideSceneSelector() override;
  void ReshowSceneSelector() override;
  void UpdateSceneSelector(COGLView* target) override;
  bool IsSceneSelectorVisible() override;
  void ShowPakTree() override;
  void ShowColorPicker() override;
  void HideColorPicker() override;
  bool IsColorPickerVisible() override;
  void SetColorPickerTarget(COGLView* target, const std::string& caption, void* button) override;

 private:
  COGLView* view;
  CMainFrame* frame;
  CRecentFileList* recentFiles;
  bool startFilesOpened = false;
};
