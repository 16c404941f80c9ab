/*
 * Builds the menu bar and the two viewport context menus as trees of command ids. Each tree is
 * made once, on the first call that needs it, and later calls return the same object. The Camera
 * and Viewport Type submenus come from helpers, so one change there reaches every menu that uses
 * them. Entries keep a title as a bare pointer, which is why titles here are string literals: they
 * outlive the trees.
 */
#include "app/res/Menus.h"

#include "core/CommandIds.h"

namespace {
using E = CMenuEntry;

// Returns a fresh copy for each menu that holds it. With perspective it has eight entries: five
// views, a separator and two framing commands; without, seven, as the orthographic context menu
// uses it.
CMenuEntry CameraMenu(bool withPerspective) {
  // Starts with no items because the first one depends on the argument; the title already marks
  // the entry as a submenu.
  CMenuEntry camera = E::Popup("Camera", {});
  if (withPerspective) camera.items.push_back({ID_CAMERA_PERSPECTIVE});
  // The loop variable has to be unsigned: a signed one in braces would be a narrowing conversion
  // to the entry's id, which does not compile.
  for (unsigned id : {ID_CAMERA_FRONT, ID_CAMERA_TOP, ID_CAMERA_RIGHT, ID_CAMERA_LEFT})
    camera.items.push_back({id});
  camera.items.push_back(E::Separator());
  camera.items.push_back({ID_CAMERA_FRAME_SELECTION});
  camera.items.push_back({ID_CAMERA_FRAME_ALL});
  return camera;
}

// Shared by both context menus; the menu bar does not offer these two commands.
CMenuEntry ViewportTypeMenu() {
  return E::Popup("Viewport Type", {{ID_VIEWPORT_PREVIEW}, {ID_VIEWPORT_FAST_EDIT}});
}
}  // namespace

// The order of this list is the order of the menu bar, so moving a pop-up here moves it on screen.
const std::vector<CMenuEntry>& MainMenuPopups() {
  // Static, so the reference returned below stays valid after the call and the tree is not rebuilt
  // each time.
  static const std::vector<CMenuEntry> popups = {
      E::Popup("&File", {{ID_FILE_NEW},
                         {ID_FILE_OPEN},
                         {ID_FILE_SAVE},
                         {ID_FILE_SAVE_AS},
                         E::Separator(),
                         {ID_FILE_SAVE_IMAGE},
                         {ID_FILE_EXPORT_MODEL},
                         E::Separator(),
                         {ID_FILE_PRINT},
                         {ID_FILE_PRINT_PREVIEW},
                         {ID_FILE_PRINT_SETUP},
                         E::Separator(),
                         {ID_FILE_MRU_FILE1},
                         {ID_FILE_MRU_FILE1 + 1},
                         {ID_FILE_MRU_FILE1 + 2},
                         {ID_FILE_MRU_FILE4},
                         E::Separator(),
                         {ID_APP_EXIT}}),
      E::Popup("Scene", {{ID_SCENE_CLEAR},
                         E::Popup("Lights", {{ID_LIGHTS_ADD}}),
                         E::Popup("Objects", {{ID_OBJECTS_ADD}})}),
      E::Popup("&View", {{ID_VIEW_TOOLBAR},
                         {ID_VIEW_STATUS_BAR},
                         E::Separator(),
                         {ID_VIEW_ONE_VIEWPORT},
                         {ID_VIEW_FOUR_VIEWPORTS},
                         E::Separator(),
                         {ID_VIEW_MOVE_FAST},
                         E::Separator(),
                         {ID_VIEW_PROPERTIES},
                         {ID_VIEW_SCENE_PROPERTIES},
                         {ID_VIEW_COLOR_PICKER},
                         E::Separator(),
                         {ID_VIEW_OPTIONS}}),
      CameraMenu(true),
      E::Popup("&Tools", {{ID_TOOL_SELECT},
                          E::Separator(),
                          {ID_TOOL_MOVE},
                          {ID_TOOL_ROTATE},
                          {ID_TOOL_SCALE},
                          E::Separator(),
                          {ID_TOOL_TEXTURE_MOVE},
                          {ID_TOOL_TEXTURE_ROTATE},
                          {ID_TOOL_TEXTURE_SCALE},
                          E::Separator(),
                          {ID_TOOL_PAN},
                          {ID_TOOL_ORBIT},
                          {ID_TOOL_ZOOM},
                          {ID_TOOL_FOV},
                          E::Separator(),
                          {ID_AXIS_X},
                          {ID_AXIS_Y},
                          {ID_AXIS_Z}}),
      E::Popup("&Help", {{ID_APP_ABOUT}}),
  };
  return popups;
}

// Both trees are built on the first call, whichever id it asks for, even one that matches neither.
// The caller gets a pointer to a static object and must not delete it.
const CMenuEntry* ContextMenu(unsigned resourceId) {
  // Leaves out the display modes, axis markers and selection highlight that the perspective menu
  // has, and its Camera submenu has no Perspective entry.
  static const CMenuEntry ortho = E::Popup("", {{ID_VIEWPORT_GRID},
                                                CameraMenu(false),
                                                {ID_VIEWPORT_VISIBLE},
                                                ViewportTypeMenu(),
                                                {ID_MODEL_ATTACH},
                                                {ID_VIEW_PROPERTIES}});
  static const CMenuEntry perspective =
      E::Popup("", {{ID_VIEWPORT_GRID},
                    {ID_VIEWPORT_AXIS_MARKERS},
                    {ID_VIEWPORT_HIGHLIGHT_SELECTED},
                    E::Popup("Display as", {{ID_DISPLAY_POINTS_FAST},
                                            {ID_DISPLAY_POINTS},
                                            {ID_DISPLAY_WIREFRAME_FAST},
                                            {ID_DISPLAY_WIREFRAME},
                                            {ID_DISPLAY_FLAT},
                                            {ID_DISPLAY_SHADED}}),
                    CameraMenu(true),
                    {ID_VIEWPORT_VISIBLE},
                    ViewportTypeMenu(),
                    {ID_MODEL_ATTACH},
                    {ID_VIEW_PROPERTIES}});
  if (resourceId == IDR_POPUP_ORTHO) return &ortho;
  if (resourceId == IDR_POPUP_PERSPECTIVE) return &perspective;
  // A caller has to test for this null before it reads the items.
  return nullptr;
}
