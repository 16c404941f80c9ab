/*
 * A sheet with a single page, which is a member added by address and receives every target
 * unchanged.
 */
#include "ui/OGLColorPickerSheet.h"

COGLColorPickerSheet::COGLColorPickerSheet(QWidget* parent, int selectPage)
    : CPropertySheet(" ", parent, selectPage) {
  AddPage(&page);
}

void COGLColorPickerSheet::SetTarget(COGLView* view, const std::string& caption,
                                     CColorButton* button) {
  page.SetTarget(view, caption, button);
}
