/*
 * Hosts one colour picker sheet in a fixed-size window; SetTarget needs the sheet that OnCreate
 * makes.
 */
#include "ui/OGLColorPicker.h"

#include "ui/OGLColorPickerSheet.h"

int COGLColorPicker::OnCreate() {
  if (!MakeSheet(sheet)) return -1;
  m_pCurrentSheet = sheet;
  FitToSheet(sheet);
  return 0;
}

void COGLColorPicker::SetTarget(COGLView* view, const std::string& caption, CColorButton* button) {
  sheet->SetTarget(view, caption, button);
}
