#pragma once
// Tool bar 128 (buttons in resource order with their strip images) and the
// main frame's status bar indicators.
#include <span>

#include "platform/StatusBar.h"
#include "platform/ToolBar.h"

std::span<const ToolBarButton> MainToolBarButtons();
// The buttons the frame deletes after creating the bar, in deletion order.
std::span<const unsigned> DeletedToolBarButtons();
// The message pane, then the mode pane and the read-out pane with the texts
// that size them.
std::span<const StatusPane> MainStatusIndicators();
