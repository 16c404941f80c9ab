#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/MDIFrameWnd.h"

class CProgressCtrl;
class CColorButton;
class CToolBar;
class COGLColorPicker;
class COGLLight;
class COGLMiniFrameWnd;
class COGLObject;
class COGLProperties;
class COGLSceneSelector;
class COGLTexture2D;
class CObject;
class COGLView;
class CObject;

// The main window: menu 128, tool bar 128 and the status bar with the mode and
// read-out panes, the progress bar for long loads; it owns the floating tool
// windows, makes each on first use and relays to them what the view and the
// pages tell them.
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

  // The mode pane shows the view's mouse mode, and the message pane the
  // animation and frame of the selected model while it plays; while a print
  // preview shows, the panes keep their texts.
  void UpdateStatusPanes(const COGLView* view);
  void SetStatusReadout(const std::string& text);
  void OnPaletteChanged() override;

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

  // Relays to the floating windows (MainFrameWindows.cpp). Each does nothing
  // while its window was never made; most act only while it is visible.
  void ShowPropertiesWindow();
  // Shows the selected body's Skin/Animation page and its Attach Model dialog.
  void AttachModelToSelection();
  void HidePropertiesWindow();
  bool IsPropertiesWindowVisible() const;
  void UpdatePropertiesWindow(COGLView* view);
  void UpdateAnimationButtons();
  void HideSceneSelector();
  void ReshowSceneSelector();
  void UpdateSceneSelector(COGLView* view);
  bool IsSceneSelectorVisible() const;
  void ShowPakTree();
  void ShowColorPicker();
  void HideColorPicker();
  bool IsColorPickerVisible() const;
  void SetColorPickerTarget(COGLView* view, std::string caption, CColorButton* button);

  std::unique_ptr<CProgressCtrl> m_pProgressCtrl;
  // Made on first use; they go with the main window, which owns them.
  COGLProperties* m_pPropertiesWnd = nullptr;
  COGLSceneSelector* m_pSceneSelector = nullptr;
  COGLColorPicker* m_pColorPicker = nullptr;

 private:
  void SetAxisButtonImages(int firstImage);
  // Makes the window on first use and places it; false when it cannot be made.
  template <class FloatingWindow>
  bool CreateFloatingWindow(FloatingWindow*& window, const char* caption);
  void PlaceFloatingWindow(COGLMiniFrameWnd* window) const;
  // Places the window again while the window manager frames it and the main
  // window, until the user moves it or the frames have long settled.
  void SettleFloatingWindow(COGLMiniFrameWnd* window);
  // Hides a visible window; shows a hidden one and returns true.
  static bool ShowUnlessVisible(COGLMiniFrameWnd* window);
  static bool IsShown(const COGLMiniFrameWnd* window);
  // The floating windows in the order they were made: each is stacked below
  // those made before it.
  std::vector<COGLMiniFrameWnd*> floatingWindowsMade;

  void ShowPlayingFrame(const COGLView& view);

  std::unique_ptr<CToolBar> toolBar;
  bool axisImagesShown = false;
  // The playing model's text last put in the message pane; empty for none.
  std::string playingShown;
};

// The text of the mode pane for a mouse mode; empty for a value outside the
// table.
std::string ModePaneText(int mode);
// "walk 3/6": the animation of a playing model and its frame, counted from 1;
// empty for anything else.
std::string PlayingFrameText(const CObject* item);
