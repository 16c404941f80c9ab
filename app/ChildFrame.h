#pragma once
#include "platform/MDIChildWnd.h"

class COGLView;
class CMDIFrameWnd;

// The scene window: fixed initial size, no close box and no Close entry in
// its window menu; the export commands work only while it is not minimised.
// It has the view release its GL resources before it goes.
class CChildFrame : public CMDIChildWnd {
 public:
  ~CChildFrame() override;
  bool Create(CMDIFrameWnd* frame, COGLView* view);
  void DestroyWindow();
  COGLView* GetActiveView() const { return view; }

  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
  // Print, Print Preview and Save Image.
  void OnUpdateExportCommand(CCmdUI* ui);

 private:
  COGLView* view = nullptr;
};
