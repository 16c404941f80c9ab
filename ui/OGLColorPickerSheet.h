#pragma once
// The Color Picker window's sheet: its one page edits the target colour.
#include <string>

#include "platform/PropertySheet.h"
#include "ui/OGLColorPickerPageMain.h"

class COGLColorPickerSheet : public CPropertySheet {
 public:
  explicit COGLColorPickerSheet(QWidget* parent = nullptr, int selectPage = 0);

  void SetTarget(COGLView* view, const std::string& caption, CColorButton* button);

  COGLColorPickerPageMain page;
};
