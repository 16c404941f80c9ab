/*
 * Describes the two "add" dialogs as constant data: a list on the left and a column of buttons on
 * the right. Both share one layout and differ in list id, dialog id and title.
 */
#include "ui/SceneDialogTemplates.h"

#include "platform/MessageBox.h"

namespace {
// The buttons step down by 17 units: 7, 24, 41. The right edge is 129 + 50 = 179, which leaves a
// margin of 7 in the width of 186.
constexpr DialogControlTemplate kLightTypeControls[] = {
    {DialogControlKind::ListBox, IDC_LIGHT_TYPE_LIST, "", 7, 7, 115, 81},
    {DialogControlKind::DefPushButton, IDOK, "OK", 129, 7, 50, 14},
    {DialogControlKind::PushButton, IDCANCEL, "Cancel", 129, 24, 50, 14},
    {DialogControlKind::PushButton, IDC_TYPE_DELETE, "Delete", 129, 41, 50, 14, true},
};

constexpr DialogControlTemplate kObjectTypeControls[] = {
    {DialogControlKind::ListBox, IDC_OBJECT_TYPE_LIST, "", 7, 7, 115, 81},
    {DialogControlKind::DefPushButton, IDOK, "OK", 129, 7, 50, 14},
    {DialogControlKind::PushButton, IDCANCEL, "Cancel", 129, 24, 50, 14},
    {DialogControlKind::PushButton, IDC_TYPE_DELETE, "Delete", 129, 41, 50, 14, true},
};
}  // namespace

const DialogTemplate kLightTypeTemplate = {IDD_LIGHT_TYPE, "Select a Light Type to Add", 186, 95,
                                           kLightTypeControls};
const DialogTemplate kObjectTypeTemplate = {IDD_OBJECT_TYPE, "Select an Object Type to Add", 186,
                                            95, kObjectTypeControls};
