#pragma once
// The Color Picker window: the colour picker sheet, which edits the colour of
// the button that asked for it.
#include <string>

#include "ui/OGLMiniFrameWnd.h"

class CColorButton;
class COGLColorPickerSheet;
class COGLView;

class COGLColorPicker : public COGLMiniFrameWnd {
 public:
  // Hands the target to the sheet's page; without a button no colour is edited.
  void SetTarget(COGLView* view, const std::string& caption, CColorButton* button);

  COGLColorPickerSheet* sheet = nullptr;

 protected:
  int OnCreate() override;
};
