/*
 * Lays out the options dialog as constant data: a list of controls and the template that ties it
 * to a title and a size.
 */
#include "app/res/DialogTemplates.h"

#include "platform/MessageBox.h"

namespace {
// The four numbers are left, top, width and height. OK starts at 129 and is 50 wide, so it ends at
// 179, 7 short of the dialog's width of 186.
constexpr DialogControlTemplate kOptionsControls[] = {
    {DialogControlKind::DefPushButton, IDOK, "OK", 129, 7, 50, 14},
    {DialogControlKind::PushButton, IDCANCEL, "Cancel", 129, 24, 50, 14},
    {DialogControlKind::CheckBox, IDC_FORCE_SOFTWARE_RENDERING, "Force Software Rendering", 7, 7,
     99, 12},
    {DialogControlKind::CheckBox, IDC_SHOW_FRAME_TIME, "Show Frame Time", 7, 19, 103, 10},
    {DialogControlKind::CheckBox, IDC_ASSEMBLE_HEADS, "Put Heads on Bodies", 7, 31, 103, 10},
};
}  // namespace

// The extern declaration in the header gives this const object external linkage; without it other
// files could not link to it.
const DialogTemplate kOptionsTemplate = {IDD_OPTIONS, "Program Options", 186, 95, kOptionsControls};
