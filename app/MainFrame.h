#pragma once
#include <memory>
#include <string>

#include "platform/MDIFrameWnd.h"

class CProgressCtrl;
class CToolBar;
class COGLView;

// The main window: menu 128, tool bar 128 and the status bar with the mode and
// read-out panes, the progress bar for long loads, and the relays to the
// floating windows (which come with the property pages; until then the
// relays of the hub do nothing).
class CMainFrame : public CMDIFrameWnd {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // The bars: tool bar 128 docked at the top, dockable on every side, with
  // its five spare buttons deleted; the status bar with its three panes.
  // Needs the command table loaded. False when a bar cannot be made.
  bool OnCreate();

  void BeginProgress(int steps, const std::string& text);
  void EndProgress();

  // Images 14 to 16 (the X, Y, Z axes) or 17 to 19 (the screen directions)
  // on the three axis buttons; each does nothing when its set shows already.
  void ShowAxisButtonImages();
  void ShowScreenButtonImages();
  bool AxisImagesShown() const { return axisImagesShown; }

  // The mode pane shows the view's mouse mode; while a print preview shows,
  // the panes keep their texts.
  void UpdateStatusPanes(const COGLView* view);
  void SetStatusReadout(const std::string& text);

  // The View menu's bar toggles and floating-window toggles.
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
  void OnViewToolBar();
  void OnViewStatusBar();
  void OnUpdateControlBar(CCmdUI* ui);
  void TogglePropertiesWindow();
  void ToggleSceneSelector();
  void ToggleColorPicker();
  void OnUpdateFloatingWindow(CCmdUI* ui);

  CToolBar* ToolBar() const { return toolBar.get(); }

  std::unique_ptr<CProgressCtrl> m_pProgressCtrl;

 private:
  void SetAxisButtonImages(int firstImage);

  std::unique_ptr<CToolBar> toolBar;
  bool axisImagesShown = false;
};

// The text of the mode pane for a mouse mode; empty for a value outside the
// table.
std::string ModePaneText(int mode);
