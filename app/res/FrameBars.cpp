/*
 * Constant tables that describe the main tool bar and status bar, handed out as spans over static
 * storage, so a caller may keep a span without copying it.
 */
#include "app/res/FrameBars.h"

#include "core/CommandIds.h"

namespace {
constexpr ToolBarButton kSeparator = {0, -1};

constexpr ToolBarButton kButtons[] = {
    {ID_SCENE_CLEAR, 0},
    {ID_FILE_OPEN, 1},
    {ID_FILE_SAVE, 2},
    kSeparator,
    {ID_TOOL_SELECT, 3},
    {ID_TOOL_MOVE, 4},
    {ID_TOOL_ROTATE, 5},
    {ID_TOOL_SCALE, 6},
    kSeparator,
    {ID_TOOL_TEXTURE_MOVE, 7},
    {ID_TOOL_TEXTURE_ROTATE, 8},
    {ID_TOOL_TEXTURE_SCALE, 9},
    kSeparator,
    {ID_TOOL_PAN, 10},
    {ID_TOOL_ORBIT, 11},
    {ID_TOOL_ZOOM, 12},
    {ID_TOOL_FOV, 13},
    kSeparator,
    {ID_AXIS_X, 14},
    {ID_AXIS_Y, 15},
    {ID_AXIS_Z, 16},
    kSeparator,
    {ID_AXIS_LEFT_RIGHT, 17},
    {ID_AXIS_UP_DOWN, 18},
    {ID_AXIS_IN_OUT, 19},
    kSeparator,
    {ID_TEST, 20},
    kSeparator,
    {ID_APP_ABOUT, 21},
};

// These are command ids, not positions, so one deletion does not shift the meaning of the next.
constexpr unsigned kDeleted[] = {ID_AXIS_UP_DOWN, ID_AXIS_LEFT_RIGHT, ID_AXIS_IN_OUT, ID_TEST,
                                 ID_APP_ABOUT};

// The trailing spaces belong to the sizing texts: trimming them would shorten the text a pane is
// measured by.
constexpr StatusPane kIndicators[] = {
    {0, ""},
    {ID_INDICATOR_MODE, "Texture Rotate                "},
    {ID_INDICATOR_READOUT, "X 1.123,  Y 2.123,    Z 1.123    "},
};
}  // namespace

std::span<const ToolBarButton> MainToolBarButtons() { return kButtons; }
std::span<const unsigned> DeletedToolBarButtons() { return kDeleted; }
std::span<const StatusPane> MainStatusIndicators() { return kIndicators; }
