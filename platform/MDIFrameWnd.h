#pragma once
// The main window: menu bar, tool bar, status bar with panes, and the MDI area
// holding the child frames.
#include <memory>
#include <string>
#include <vector>

#include "platform/CmdTarget.h"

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

  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  // Pane 0 is the message pane; the others are read-outs added by the frame.
  void SetPaneText(int pane, const std::string& text);
  int AddPane(int minimumWidth);
  void ShowMaximized();

 private:
  std::unique_ptr<QMainWindow> window;
  QMdiArea* mdiArea;
  std::vector<QLabel*> panes;
};
