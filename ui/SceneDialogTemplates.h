#pragma once
// Dialog templates of the scene's two "add" dialogs. They live beside the
// dialogs as constant tables, and each dialog hands its table to CDialog
// directly, so no registration at start-up is needed before a dialog can open.
#include "platform/DialogTemplate.h"

constexpr int IDD_LIGHT_TYPE = 138;
constexpr int IDD_OBJECT_TYPE = 139;
constexpr int IDC_LIGHT_TYPE_LIST = 1046;
constexpr int IDC_OBJECT_TYPE_LIST = 1047;
constexpr int IDC_TYPE_DELETE = 3;  // in the templates, hidden, without handler

extern const DialogTemplate kLightTypeTemplate;
extern const DialogTemplate kObjectTypeTemplate;
