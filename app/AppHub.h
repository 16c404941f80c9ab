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
  void SetStatusReadout(const std::string& text) override;
  void ShowAxisButtonImages() override;
  void ShowScreenButtonImages() override;

 private:
  COGLView* view;
  CMainFrame* frame;
  CRecentFileList* recentFiles;
};
