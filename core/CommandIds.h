#pragma once
// Command ids of the menus, the tool bar, the accelerators and the status bar
// panes. Every layer that claims or sends a command names it from here; the
// texts, prompts and keys belong to the resource tables of the application.

// File and application commands.
constexpr unsigned ID_FILE_NEW = 57600;
constexpr unsigned ID_FILE_OPEN = 57601;
constexpr unsigned ID_FILE_SAVE = 57603;
constexpr unsigned ID_FILE_SAVE_AS = 57604;
constexpr unsigned ID_FILE_PRINT_SETUP = 57606;
constexpr unsigned ID_FILE_PRINT = 57607;
constexpr unsigned ID_FILE_PRINT_PREVIEW = 57609;
constexpr unsigned ID_FILE_MRU_FILE1 = 57616;  // the recent files follow in order
constexpr unsigned ID_FILE_MRU_FILE4 = 57619;
constexpr unsigned ID_FILE_SAVE_IMAGE = 32854;
constexpr unsigned ID_FILE_EXPORT_MODEL = 32890;
constexpr unsigned ID_MODEL_ATTACH = 32891;
constexpr unsigned ID_APP_ABOUT = 57664;
constexpr unsigned ID_APP_EXIT = 57665;
constexpr unsigned ID_TEST = 32855;

// Commands no part of the program claims; their keys stay disabled.
constexpr unsigned ID_EDIT_COPY = 57634;
constexpr unsigned ID_EDIT_CUT = 57635;
constexpr unsigned ID_EDIT_PASTE = 57637;
constexpr unsigned ID_EDIT_UNDO = 57643;
constexpr unsigned ID_NEXT_PANE = 57680;
constexpr unsigned ID_PREV_PANE = 57681;

// Scene menu.
constexpr unsigned ID_SCENE_CLEAR = 32801;
constexpr unsigned ID_LIGHTS_ADD = 32797;
constexpr unsigned ID_OBJECTS_ADD = 32799;

// View menu.
constexpr unsigned ID_VIEW_ONE_VIEWPORT = 32802;
constexpr unsigned ID_VIEW_FOUR_VIEWPORTS = 32803;
constexpr unsigned ID_VIEW_MOVE_FAST = 32834;
constexpr unsigned ID_VIEW_OPTIONS = 32874;
constexpr unsigned ID_VIEW_PROPERTIES = 32849;
constexpr unsigned ID_VIEW_SCENE_PROPERTIES = 32856;
constexpr unsigned ID_VIEW_COLOR_PICKER = 32857;
constexpr unsigned ID_VIEW_TOOLBAR = 59392;
constexpr unsigned ID_VIEW_STATUS_BAR = 59393;

// Camera menu.
constexpr unsigned ID_CAMERA_PERSPECTIVE = 32790;
constexpr unsigned ID_CAMERA_FRONT = 32830;
constexpr unsigned ID_CAMERA_TOP = 32831;
constexpr unsigned ID_CAMERA_RIGHT = 32832;
constexpr unsigned ID_CAMERA_LEFT = 32829;
constexpr unsigned ID_CAMERA_FRAME_SELECTION = 32880;
constexpr unsigned ID_CAMERA_FRAME_ALL = 32881;

// Mouse tools; their modes are the view's tool mode values.
constexpr unsigned ID_TOOL_SELECT = 32807;
constexpr unsigned ID_TOOL_MOVE = 32808;
constexpr unsigned ID_TOOL_ROTATE = 32809;
constexpr unsigned ID_TOOL_SCALE = 32810;
constexpr unsigned ID_TOOL_TEXTURE_MOVE = 32848;
constexpr unsigned ID_TOOL_TEXTURE_ROTATE = 32846;
constexpr unsigned ID_TOOL_TEXTURE_SCALE = 32845;
constexpr unsigned ID_TOOL_PAN = 32816;
constexpr unsigned ID_TOOL_ORBIT = 32817;
constexpr unsigned ID_TOOL_ZOOM = 32853;
constexpr unsigned ID_TOOL_FOV = 32867;

// Axis toggles, and the screen-direction buttons deleted from the tool bar.
constexpr unsigned ID_AXIS_X = 32811;
constexpr unsigned ID_AXIS_Y = 32812;
constexpr unsigned ID_AXIS_Z = 32813;
constexpr unsigned ID_AXIS_LEFT_RIGHT = 32870;
constexpr unsigned ID_AXIS_UP_DOWN = 32871;
constexpr unsigned ID_AXIS_IN_OUT = 32872;

// Viewport context menus.
constexpr unsigned ID_VIEWPORT_GRID = 32818;
constexpr unsigned ID_VIEWPORT_AXIS_MARKERS = 32819;
constexpr unsigned ID_VIEWPORT_VISIBLE = 32835;
constexpr unsigned ID_VIEWPORT_PREVIEW = 32842;
constexpr unsigned ID_VIEWPORT_FAST_EDIT = 32843;
constexpr unsigned ID_VIEWPORT_HIGHLIGHT_SELECTED = 32869;
constexpr unsigned ID_DISPLAY_POINTS_FAST = 32825;
constexpr unsigned ID_DISPLAY_POINTS = 32824;
constexpr unsigned ID_DISPLAY_WIREFRAME_FAST = 32826;
constexpr unsigned ID_DISPLAY_WIREFRAME = 32820;
constexpr unsigned ID_DISPLAY_FLAT = 32821;
constexpr unsigned ID_DISPLAY_SHADED = 32822;

// Status bar panes.
constexpr unsigned ID_INDICATOR_READOUT = 61463;
constexpr unsigned ID_INDICATOR_MODE = 61464;

// Print preview bar.
constexpr unsigned AFX_ID_PREVIEW_CLOSE = 58112;
constexpr unsigned AFX_ID_PREVIEW_NEXT = 58114;
constexpr unsigned AFX_ID_PREVIEW_PREV = 58115;

// Menu resources: the main menu and the viewport context menus.
constexpr unsigned IDR_MAINFRAME = 128;
constexpr unsigned IDR_POPUP_ORTHO = 145;        // an orthographic viewport
constexpr unsigned IDR_POPUP_PERSPECTIVE = 146;  // a perspective viewport
