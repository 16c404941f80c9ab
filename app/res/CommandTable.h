#pragma once
// Every command of menu 128, tool bar 128, accelerators 128, the viewport
// context menus and the print preview bar: text, prompt, tool tip, keys and
// tool bar image. The main frame's router makes one action per row.
#include <span>

#include "platform/CommandRouter.h"

std::span<const CCommandInfo> CommandTable();
