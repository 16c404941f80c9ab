/*
 * A static page with one centred text and no input handling, laid out from a constant template.
 */
#include "ui/OGLDummyPage.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "No selection", 7, 41, 210, 14, false,
     SS_CENTER | SS_CENTERIMAGE},
};
constexpr DialogTemplate kTemplate = {IDD_DUMMY_PAGE, "", 224, 111, kControls};
}  // namespace

COGLDummyPage::COGLDummyPage() : CPropertyPage(kTemplate) {}
