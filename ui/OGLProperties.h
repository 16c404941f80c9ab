#pragma once
// The Properties window: it edits what the view has selected. Its sheets lie
// on top of each other and the one for the selection is shown: the "No
// selection" sheet, the object sheet or the light sheet.
#include <vector>

#include "ui/OGLMiniFrameWnd.h"

class COGLDummyPropSheet;
class COGLLightPropSheet;
class COGLObjectPropSheet;
class COGLTexture2D;
class COGLView;

class COGLProperties : public COGLMiniFrameWnd {
 public:
  // Chooses, fills and shows the sheet for the view's selection.
  void UpdateSelection(COGLView* view);
  // Relays to the object sheet's pages; each does nothing while its page has
  // no window.
  void UpdateAnimationButtons();

  COGLDummyPropSheet* dummySheet = nullptr;
  COGLObjectPropSheet* objectSheet = nullptr;
  COGLLightPropSheet* lightSheet = nullptr;

 protected:
  int OnCreate() override;

 private:
  // Makes the sheet the current one and the only one shown.
  void ShowSheet(CPropertySheet* sheet);
  std::vector<CPropertySheet*> Sheets() const;
};
