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
  // Allocates the sheet with this window as parent and first page 0 and
  // creates it as a visible child; when it cannot be made it is deleted and
  // sheet is null.
  template <class Sheet>
  bool MakeSheet(Sheet*& sheet) {
    sheet = new Sheet(this, 0);
    if (CreateSheet(sheet)) return true;
    delete sheet;
    sheet = nullptr;
    return false;
  }
  // Sizes the window around the sheet, which goes to the client area's
  // origin; the window cannot be resized after that.
  void FitToSheet(CPropertySheet* sheet);
  // The same for a resizable sheet: the window starts at the sheet's size,
  // may be made larger, and the sheet fills it.
  void HoldResizableSheet(CPropertySheet* sheet);

  void OnActivate(bool active) override;
  void OnSetFocus() override;

 private:
  bool CreateSheet(CPropertySheet* sheet);
  void FocusCurrentSheet();
};
