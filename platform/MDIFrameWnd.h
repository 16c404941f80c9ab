#pragma once
// The main window: menu bar, tool bar, status bar with panes, and the MDI area
// holding the child frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/CmdTarget.h"

class CCommandRouter;

class QMainWindow;
class QMdiArea;
class QLabel;
class QStatusBar;

class CMDIFrameWnd : public CCmdTarget {
 public:
  CMDIFrameWnd();
  virtual ~CMDIFrameWnd();
  CMDIFrameWnd(const CMDIFrameWnd&) = delete;
  CMDIFrameWnd& operator=(const CMDIFrameWnd&) = delete;

  QMainWindow* Window() const { return window.get(); }
  QMdiArea* MdiArea() const { return mdiArea; }
  QStatusBar* StatusBar() const;
  // The frame's commands: one action per command id, routed to the targets
  // of the active window (see CommandRouter.h).
  CCommandRouter& Commands() const { return *commands; }

  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  // Pane 0 is the message pane; the others are read-outs added by the frame.
  void SetPaneText(int pane, const std::string& text);
  int AddPane(int minimumWidth);
  void ShowMaximized();

 private:
  std::unique_ptr<QMainWindow> window;
  std::unique_ptr<CCommandRouter> commands;
  QMdiArea* mdiArea;
  std::vector<QLabel*> panes;
};
