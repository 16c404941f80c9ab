#pragma once
// Dialog templates of the application shell.
#include "platform/DialogTemplate.h"

constexpr int IDD_OPTIONS = 160;
constexpr int IDC_FORCE_SOFTWARE_RENDERING = 1140;
constexpr int IDC_SHOW_FRAME_TIME = 1141;
constexpr int IDC_ASSEMBLE_HEADS = 1190;

extern const DialogTemplate kOptionsTemplate;
