#pragma once
// A child window of the MDI area holding one view's widget.
#include <string>

#include "platform/CmdTarget.h"

class QMdiSubWindow;
class QWidget;
class CMDIFrameWnd;

class CMDIChildWnd : public CCmdTarget {
 public:
  CMDIChildWnd() = default;
  virtual ~CMDIChildWnd();
  CMDIChildWnd(const CMDIChildWnd&) = delete;
  CMDIChildWnd& operator=(const CMDIChildWnd&) = delete;

  // Creates the child window in the frame's MDI area around content.
  bool Create(CMDIFrameWnd* frame, QWidget* content, int width, int height);
  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  bool IsIconic() const;
  // The user cannot close the window: close requests are refused and the
  // caption's close box is greyed out and ignores the mouse.
  void RefuseClose();
  QMdiSubWindow* Window() const { return window; }

 private:
  QMdiSubWindow* window = nullptr;  // owned by the MDI area
};
