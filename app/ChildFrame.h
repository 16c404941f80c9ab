#pragma once
#include "platform/MDIChildWnd.h"

class COGLView;
class CMDIFrameWnd;

// The scene window: fixed initial size, no close box; it has the view release
// its GL resources before it goes.
class CChildFrame : public CMDIChildWnd {
 public:
  ~CChildFrame() override;
  bool Create(CMDIFrameWnd* frame, COGLView* view);
  void DestroyWindow();
  COGLView* GetActiveView() const { return view; }

 private:
  COGLView* view = nullptr;
};
