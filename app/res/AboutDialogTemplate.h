#pragma once
// Dialog template 100: the About box.
#include "platform/DialogTemplate.h"

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDC_GL_VERSION = 1142;
constexpr int IDC_GL_VENDOR = 1143;
constexpr int IDC_GL_RENDERER = 1144;

extern const DialogTemplate kAboutTemplate;
