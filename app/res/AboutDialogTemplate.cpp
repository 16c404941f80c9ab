/*
 * Lays out the About box as constant data, with separate ids for the three OpenGL lines so that
 * code can find them, while fixed labels share IDC_STATIC.
 */
#include "app/res/AboutDialogTemplate.h"

#include "platform/MessageBox.h"

namespace {
constexpr DialogControlTemplate kAboutControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "LVX Lumivex", 40, 10, 119, 8},
    {DialogControlKind::Static, IDC_STATIC, "Version 1.0", 40, 25, 119, 8},
    {DialogControlKind::DefPushButton, IDOK, "OK", 228, 7, 50, 14},
    {DialogControlKind::GroupBox, IDC_STATIC, "OpenGL Information", 7, 42, 271, 60},
    {DialogControlKind::Static, IDC_GL_VERSION, "version", 14, 55, 257, 12},
    {DialogControlKind::Static, IDC_GL_VENDOR, "vendor", 14, 69, 257, 12},
    {DialogControlKind::Static, IDC_GL_RENDERER, "renderer", 14, 83, 257, 12},
};
}  // namespace

// The header's extern declaration gives this const object external linkage; without it other
// sources could not link to it.
const DialogTemplate kAboutTemplate = {IDD_ABOUTBOX, "About LVX", 285, 109, kAboutControls};
