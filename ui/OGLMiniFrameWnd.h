#pragma once
// The base of the floating tool windows: a mini frame whose client area is
// filled by one property sheet at a time, the current sheet, which takes the
// window's activation and keyboard focus.
#include "platform/MiniFrameWnd.h"

class CPropertySheet;

class COGLMiniFrameWnd : public CMiniFrameWnd {
 public:
  CPropertySheet* m_pCurrentSheet = nullptr;

 protected:
  // Creates the sheet as a visible child of this window; false when it cannot
  // be made (the caller deletes it).
  bool CreateSheet(CPropertySheet* sheet);
  // Sizes the window around the sheet, which goes to the client area's origin.
  void FitToSheet(CPropertySheet* sheet);

  void OnActivate(bool active) override;
  void OnSetFocus() override;

 private:
  void FocusCurrentSheet();
};
