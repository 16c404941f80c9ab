/*
 * Describes the program's commands as one constant table, a row for each command id, and hands it
 * out as a read-only view. A row joins what the user reads, the shortcuts that start the command,
 * whether it can show a check mark and which tool bar picture it has. Menus name commands by id
 * alone, so an id put into a menu needs its row here to have a text. The table is fixed at compile
 * time: whatever changes while the program runs, such as a recent file's path, has to be kept
 * outside it.
 */
#include "app/res/CommandTable.h"

#include "core/CommandIds.h"

namespace {
// id, text, prompt, tool tip, keys, checkable, image
constexpr CCommandInfo kCommands[] = {
    // File.
    {ID_FILE_NEW, "&New\tCtrl+N", "Create a new scene", "New", "Ctrl+N", false, -1},
    {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open a Model or Pak File", "Open", "Ctrl+O", false, 1},
    {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the Scene", "Save", "Ctrl+S", false, 2},
    {ID_FILE_SAVE_AS, "Save &As...", "Save the scene under a new name", "Save As", "", false, -1},
    {ID_FILE_SAVE_IMAGE, "Save Image...", "Save the picture as a BMP file", "Save Image", "", false,
     -1},
    {ID_FILE_EXPORT_MODEL, "Export Model...",
     "Write the selected model with its animations and skin as glTF", "Export Model", "", false,
     -1},
    {ID_MODEL_ATTACH, "Attach Model...", "Put a model on one of the selected body's tags",
     "Attach Model", "", false, -1},
    {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the picture", "Print", "Ctrl+P", false, -1},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Show the picture as it will be printed",
     "Print Preview", "", false, -1},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options",
     "Print Setup", "", false, -1},
    // The recent files; the File menu puts each entry's path into its text.
    {ID_FILE_MRU_FILE1, "&1", "Open this file", "", "", false, -1},
    {ID_FILE_MRU_FILE1 + 1, "&2", "Open this file", "", "", false, -1},
    {ID_FILE_MRU_FILE1 + 2, "&3", "Open this file", "", "", false, -1},
    {ID_FILE_MRU_FILE4, "&4", "Open this file", "", "", false, -1},
    {ID_APP_EXIT, "E&xit", "Quit the program", "Exit", "", false, -1},

    // Keys of the accelerator table that nothing claims: they stay disabled.
    {ID_EDIT_UNDO, "&Undo\tCtrl+Z", "", "", "Ctrl+Z; Alt+Backspace", false, -1},
    {ID_EDIT_CUT, "Cu&t\tCtrl+X", "", "", "Ctrl+X; Shift+Del", false, -1},
    {ID_EDIT_COPY, "&Copy\tCtrl+C", "", "", "Ctrl+C; Ctrl+Ins", false, -1},
    {ID_EDIT_PASTE, "&Paste\tCtrl+V", "", "", "Ctrl+V; Shift+Ins", false, -1},
    {ID_NEXT_PANE, "Next Pane\tF6", "", "", "F6", false, -1},
    {ID_PREV_PANE, "Previous Pane\tShift+F6", "", "", "Shift+F6", false, -1},

    // Scene.
    {ID_SCENE_CLEAR, "Clear", "Clear the Sceen", "Clear", "", false, 0},
    {ID_LIGHTS_ADD, "Add...", "", "", "", false, -1},
    {ID_OBJECTS_ADD, "Add...", "", "", "", false, -1},

    // View.
    {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar", "", "", true, -1},
    {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar", "", "", true, -1},
    {ID_VIEW_ONE_VIEWPORT, "One Viewport", "", "", "", true, -1},
    {ID_VIEW_FOUR_VIEWPORTS, "Four Viewports", "", "", "", true, -1},
    {ID_VIEW_MOVE_FAST, "Move Fast", "Select Object displays as a Frame when moving",
     "Toggle Move Fast", "", true, -1},
    {ID_VIEW_PROPERTIES, "Properties", "", "", "", true, -1},
    {ID_VIEW_SCENE_PROPERTIES, "Scene Properties", "", "", "", true, -1},
    {ID_VIEW_COLOR_PICKER, "Color Picker", "", "", "", true, -1},
    {ID_VIEW_OPTIONS, "Options", "View / Change Options", "View Options", "", false, -1},

    // Camera.
    {ID_CAMERA_PERSPECTIVE, "Perspective", "", "", "", true, -1},
    {ID_CAMERA_FRONT, "Front", "", "", "", true, -1},
    {ID_CAMERA_TOP, "Top", "", "", "", true, -1},
    {ID_CAMERA_RIGHT, "Right", "", "", "", true, -1},
    {ID_CAMERA_LEFT, "Left", "", "", "", true, -1},
    {ID_CAMERA_FRAME_SELECTION, "Frame Selection\tF", "Fit the selected item into the viewport",
     "Frame Selection", "F", false, -1},
    {ID_CAMERA_FRAME_ALL, "Frame All\tHome", "Fit every visible object into the viewport",
     "Frame All", "Home", false, -1},

    // Mouse tools and their axes.
    {ID_TOOL_SELECT, "&Select", "Select an Obejct", "Select", "", true, 3},
    {ID_TOOL_MOVE, "&Move", "Move the Selected Object", "Move", "", true, 4},
    {ID_TOOL_ROTATE, "&Rotate", "Rotate the Selected Object", "Rotate", "", true, 5},
    {ID_TOOL_SCALE, "S&cale", "Scale the Selected Object", "Scale", "", true, 6},
    {ID_TOOL_TEXTURE_MOVE, "Move &Texture", "Move Texture", "Move Texture", "", true, 7},
    {ID_TOOL_TEXTURE_ROTATE, "Rotate Te&xture", "Rotate Texture", "Rotate Texture", "", true, 8},
    {ID_TOOL_TEXTURE_SCALE, "Scale Textur&e", "Scale Texture", "ScaleTexture", "", true, 9},
    {ID_TOOL_PAN, "&Pan", "Pan", "Pan", "", true, 10},
    {ID_TOOL_ORBIT, "&Orbit", "Orbit", "Orbit", "", true, 11},
    {ID_TOOL_ZOOM, "&Zoom", "Zoom", "Zoom", "", true, 12},
    {ID_TOOL_FOV, "&FOV", "Field of View", "FOV", "", true, 13},
    {ID_AXIS_X, "Effect X (&Left-Right)", "Mouse Effects X (Left-Right)", "Effect X (Left-Right)",
     "", true, 14},
    {ID_AXIS_Y, "Effect Y (&Up-Down)", "Mouse Effects Y (Up-Down)", "Effect Y (Up-Down)", "", true,
     15},
    {ID_AXIS_Z, "Effect Z (&In-Out)", "Mouse Effects Z (In-Out)", "Effect Z (In-Out)", "", true,
     16},
    // The screen-direction buttons, deleted from the tool bar after it is made.
    {ID_AXIS_LEFT_RIGHT, "Left-Right", "Mouse Effects Left-Right", "Left-Right", "", true, 17},
    {ID_AXIS_UP_DOWN, "Up-Down", "Mouse Effects Up-Down", "Up-Down", "", true, 18},
    {ID_AXIS_IN_OUT, "In-Out", "Mouse Effects In-Out", "In-Out", "", true, 19},

    // Viewport context menus.
    {ID_VIEWPORT_GRID, "Grid", "", "", "", true, -1},
    {ID_VIEWPORT_AXIS_MARKERS, "Axis Markers", "", "", "", true, -1},
    {ID_VIEWPORT_HIGHLIGHT_SELECTED, "Highlight Selected", "", "", "", true, -1},
    {ID_VIEWPORT_VISIBLE, "Visble", "Show or hide the Viewport", "Toggle Visible", "", true, -1},
    {ID_VIEWPORT_PREVIEW, "Preview", "", "", "", true, -1},
    {ID_VIEWPORT_FAST_EDIT, "Fast Edit", "", "", "", true, -1},
    {ID_DISPLAY_POINTS_FAST, "Points Fast", "", "", "", true, -1},
    {ID_DISPLAY_POINTS, "Points", "", "", "", true, -1},
    {ID_DISPLAY_WIREFRAME_FAST, "Wireframe Fast", "", "", "", true, -1},
    {ID_DISPLAY_WIREFRAME, "Wireframe", "", "", "", true, -1},
    {ID_DISPLAY_FLAT, "Flat", "", "", "", true, -1},
    {ID_DISPLAY_SHADED, "Shaded", "", "", "", true, -1},

    // Help and the rest of the tool bar.
    {ID_APP_ABOUT, "&About LVX...", "Show the program's version and OpenGL information", "About",
     "", false, 21},
    {ID_TEST, "Test", "Test a function", "Test", "", false, 20},

    // The print preview bar; its keys work only while a preview claims them.
    {AFX_ID_PREVIEW_CLOSE, "&Close", "Close the print preview", "Close", "Esc", false, -1},
    {AFX_ID_PREVIEW_NEXT, "&Next Page", "Show the next page", "Next Page", "PgDown", false, -1},
    {AFX_ID_PREVIEW_PREV, "Pre&v Page", "Show the previous page", "Previous Page", "PgUp", false,
     -1},
};
}  // namespace

// The span points at kCommands without copying it; the array lives as long as the program, so a
// caller may keep the span. Its length comes from the array, so an added row is included with no
// count to update. In a row with a shortcut after the tab, the same shortcut stands again in the
// keys field, and both need changing together: Open shows Ctrl+O in its text and repeats it as its
// key. A semicolon separates alternatives, as in Ctrl+X; Shift+Del. Image numbers are written out,
// not taken from row order: Clear has 0 although Open, with 1, comes earlier.
std::span<const CCommandInfo> CommandTable() { return kCommands; }
