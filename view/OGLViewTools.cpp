// The view's selection, tool and axis commands, and the status read-out.
#include <algorithm>
#include <cstdio>
#include <string>

#include "core/CommandIds.h"
#include "core/Hub.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

// Chooses the pictures on the axis buttons when a tool is picked. None leaves those of the
// previous tool in place.
enum class AxisImages { None, Axes, ScreenDirections };

struct ToolCommand {
  unsigned id;
  int tool;
  AxisImages images;
};

// Rows are looked up by command id, so their order is free. A new tool needs a row here, an entry
// in OnToolCmdMsg and its defaults in ResetTools.
const ToolCommand toolCommands[TOOL_COUNT] = {
    {ID_TOOL_MOVE, TOOL_MOVE, AxisImages::ScreenDirections},
    {ID_TOOL_ROTATE, TOOL_ROTATE, AxisImages::Axes},
    {ID_TOOL_SCALE, TOOL_SCALE, AxisImages::Axes},
    {ID_TOOL_PAN, TOOL_PAN, AxisImages::ScreenDirections},
    {ID_TOOL_ORBIT, TOOL_ORBIT, AxisImages::Axes},
    {ID_TOOL_ZOOM, TOOL_ZOOM, AxisImages::None},
    {ID_TOOL_SELECT, TOOL_SELECT, AxisImages::None},
    {ID_TOOL_TEXTURE_MOVE, TOOL_TEXTURE_MOVE, AxisImages::Axes},
    {ID_TOOL_TEXTURE_SCALE, TOOL_TEXTURE_SCALE, AxisImages::Axes},
    {ID_TOOL_TEXTURE_ROTATE, TOOL_TEXTURE_ROTATE, AxisImages::None},
    {ID_TOOL_FOV, TOOL_FOV, AxisImages::None},
};

// Null for an id that is not in the table; callers then leave everything as it is.
const ToolCommand* FindToolCommand(unsigned id) {
  for (const ToolCommand& command : toolCommands)
    if (command.id == id) return &command;
  return nullptr;
}

// A format may use fewer than three values, since printf ignores surplus arguments. Longer output
// is cut to fit the buffer.
std::string Format(const char* format, float a, float b = 0.0f, float c = 0.0f) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

const char* const xyz = "X %3.3f, Y %3.3f, Z %3.3f";
const char* const xy = "X %3.3f, Y %3.3f";
constexpr float kMaxZoomShown = 10000.0f;

}  // namespace

// The map is built once, on the first call, and ties each id to a command handler and an update
// handler. The three texture tools share one update handler, which tells them apart by id. The
// axis entry is a real range, so the ids from X to Z must be consecutive.
bool COGLView::OnToolCmdMsg(unsigned id, CCmdUI* ui) {
  static const CCommandMap<COGLView> map =
      CCommandMap<COGLView>()
          .OnRange(ID_TOOL_SELECT, ID_TOOL_SELECT, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolSelect)
          .OnRange(ID_TOOL_MOVE, ID_TOOL_MOVE, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolMove)
          .OnRange(ID_TOOL_ROTATE, ID_TOOL_ROTATE, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolRotate)
          .OnRange(ID_TOOL_SCALE, ID_TOOL_SCALE, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolScale)
          .OnRange(ID_TOOL_TEXTURE_MOVE, ID_TOOL_TEXTURE_MOVE, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolTexture)
          .OnRange(ID_TOOL_TEXTURE_ROTATE, ID_TOOL_TEXTURE_ROTATE, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolTexture)
          .OnRange(ID_TOOL_TEXTURE_SCALE, ID_TOOL_TEXTURE_SCALE, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolTexture)
          .OnRange(ID_TOOL_PAN, ID_TOOL_PAN, &COGLView::OnToolCommand, &COGLView::OnUpdateToolPan)
          .OnRange(ID_TOOL_ORBIT, ID_TOOL_ORBIT, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolOrbit)
          .OnRange(ID_TOOL_ZOOM, ID_TOOL_ZOOM, &COGLView::OnToolCommand,
                   &COGLView::OnUpdateToolZoom)
          .OnRange(ID_TOOL_FOV, ID_TOOL_FOV, &COGLView::OnToolCommand, &COGLView::OnUpdateToolFov)
          .OnRange(ID_AXIS_X, ID_AXIS_Z, &COGLView::OnAxisCommand, &COGLView::OnUpdateAxis);
  return map.Dispatch(this, id, ui);
}

// Whether the tool suits the selection is not checked here; the update handlers do that and fall
// back to Select.
void COGLView::OnToolCommand(unsigned id) {
  const ToolCommand* command = FindToolCommand(id);
  if (command == nullptr) return;
  toolMode = command->tool;
  if (command->images == AxisImages::Axes)
    Hub().ShowAxisButtonImages();
  else if (command->images == AxisImages::ScreenDirections)
    Hub().ShowScreenButtonImages();
}

void COGLView::OnAxisCommand(unsigned id) { ToggleAxis(static_cast<int>(id - ID_AXIS_X)); }

// Each tool keeps its own three switches, so changing tools does not disturb the others' axes. An
// axis or tool out of range is ignored.
void COGLView::ToggleAxis(int axis) {
  if (axis < 0 || axis > 2 || toolMode < 0 || toolMode >= TOOL_COUNT) return;
  // Rotation works about one axis at a time. From {true, false, false}, axis 1 gives {false, true,
  // false}; pressing axis 1 again clears and sets it, so the lit axis stays on.
  if (toolMode == TOOL_ROTATE) std::fill_n(axisToggles[TOOL_ROTATE], 3, false);
  axisToggles[toolMode][axis] = !axisToggles[toolMode][axis];
}

// More than a display update: it can change the current tool. Radio tools get a radio mark, the
// others a check mark.
void COGLView::UpdateToolAvailability(CCmdUI* ui, int tool, bool available, bool radio) {
  ui->Enable(available);
  const bool current = available && toolMode == tool;
  if (radio)
    ui->SetRadio(current);
  else
    ui->SetCheck(current ? 1 : 0);
  // A tool that has lost its target gives way to Select, for example Orbit when a flat viewport
  // becomes active. The Select button shows this when its own update next runs.
  if (!available && toolMode == tool) toolMode = TOOL_SELECT;
}

void COGLView::OnUpdateToolSelect(CCmdUI* ui) {
  UpdateToolAvailability(ui, TOOL_SELECT, true, true);
}

void COGLView::OnUpdateToolMove(CCmdUI* ui) {
  const bool selection = scene != nullptr && scene->selected != nullptr;
  UpdateToolAvailability(ui, TOOL_MOVE, selection, true);
}

// Among lights only a spot light can be turned, as it has a direction; objects always can.
// SelectedItem also drops an item that has left the scene.
void COGLView::OnUpdateToolRotate(CCmdUI* ui) {
  CObject* item = SelectedItem();
  const bool turnable =
      item != nullptr && (!IsKindOf<COGLLight>(item) || IsKindOf<COGLSpotLight>(item));
  UpdateToolAvailability(ui, TOOL_ROTATE, turnable, true);
}

void COGLView::OnUpdateToolScale(CCmdUI* ui) {
  const COGLObject* selected = scene ? scene->selected : nullptr;
  // The scene's selected object can be the marker that stands for a light, and a marker has no
  // scale to edit.
  UpdateToolAvailability(ui, TOOL_SCALE, selected != nullptr && !selected->IsLightMarker(), true);
}

// Serves all three texture tools; the id in ui finds which one is being updated. The object must
// have a texture and must not be a COGLMD2.
void COGLView::OnUpdateToolTexture(CCmdUI* ui) {
  const ToolCommand* command = FindToolCommand(ui->m_nID);
  if (command == nullptr) return;
  const COGLObject* selected = scene ? scene->selected : nullptr;
  const bool textured =
      selected != nullptr && !IsKindOf<COGLMD2>(selected) && selected->texture != nullptr;
  UpdateToolAvailability(ui, command->tool, textured, true);
}

void COGLView::OnUpdateToolPan(CCmdUI* ui) { UpdateToolAvailability(ui, TOOL_PAN, true, false); }

void COGLView::OnUpdateToolOrbit(CCmdUI* ui) {
  const COGLViewport* active = viewports[activeViewport];
  UpdateToolAvailability(ui, TOOL_ORBIT, active != nullptr && !active->IsOrtho(), false);
}

void COGLView::OnUpdateToolZoom(CCmdUI* ui) { UpdateToolAvailability(ui, TOOL_ZOOM, true, false); }

// FOV has no effect in an orthographic viewport but stays the current tool.
void COGLView::OnUpdateToolFov(CCmdUI* ui) {
  // UpdateToolAvailability is not used here, because it would switch the tool to Select as soon as
  // a flat viewport became active.
  const COGLViewport* active = viewports[activeViewport];
  ui->Enable(active != nullptr && !active->IsOrtho());
  ui->SetCheck(toolMode == TOOL_FOV ? 1 : 0);
}

// Works out each axis button from the tool, the viewport and the stored switches. It changes only
// what is shown, not axisToggles.
void COGLView::OnUpdateAxis(CCmdUI* ui) {
  const int axis = static_cast<int>(ui->m_nID - ID_AXIS_X);
  if (axis < 0 || axis > 2) return;
  const COGLViewport* active = viewports[activeViewport];
  const bool ortho = active != nullptr && active->IsOrtho();
  const bool on = toolMode >= 0 && toolMode < TOOL_COUNT && axisToggles[toolMode][axis];
  bool enabled = false;
  switch (toolMode) {
    case TOOL_MOVE:
    case TOOL_PAN:
      // A flat viewport has no depth to move along, so Z is offered only in perspective;
      // StatusReadoutText likewise leaves Z out when panning there.
      enabled = axis != 2 || !ortho;
      break;
    case TOOL_ROTATE:
    case TOOL_SCALE:
    case TOOL_ORBIT:
      enabled = true;
      break;
    case TOOL_TEXTURE_MOVE:
    case TOOL_TEXTURE_SCALE:
      enabled = axis != 2;
      break;
    case TOOL_FOV:
      // FOV uses no axes, so the buttons keep the look the last tool gave them. Coming from Move
      // in perspective with all axes on, all three stay enabled and checked.
      ui->Enable(axisShownEnabled[axis]);
      ui->SetCheck(axisShownChecked[axis] ? 1 : 0);
      return;
    default:  // Zoom, Select, Texture Rotate
      break;
  }
  axisShownEnabled[axis] = enabled;
  // A disabled axis is shown unchecked even if its switch is on. The switch itself is kept, so the
  // mark returns once the axis is enabled again.
  axisShownChecked[axis] = enabled && on;
  ui->Enable(enabled);
  ui->SetCheck(axisShownChecked[axis] ? 1 : 0);
}

void COGLView::ResetTools() {
  // Indexed by tool number, unlike toolCommands, so the rows must follow the order of the TOOL_
  // constants. Rotate starts with one axis on, which is the state ToggleAxis maintains.
  static constexpr bool kDefaults[TOOL_COUNT][3] = {
      {true, true, true},     // Move
      {true, false, false},   // Rotate
      {true, true, true},     // Scale
      {true, true, true},     // Pan
      {true, true, true},     // Orbit
      {true, false, false},   // Zoom
      {false, false, false},  // Select
      {true, true, false},    // Texture Move
      {true, true, true},     // Texture Scale
      {true, false, false},   // Texture Rotate
      {true, true, true},     // FOV
  };
  toolMode = TOOL_SELECT;
  for (int tool = 0; tool < TOOL_COUNT; ++tool)
    for (int axis = 0; axis < 3; ++axis) axisToggles[tool][axis] = kDefaults[tool][axis];
}

// The way to read the selection when it may be stale: an item found among neither the objects nor
// the lights is forgotten and null is returned.
CObject* COGLView::SelectedItem() {
  if (selectedItem == nullptr) return nullptr;
  // Compared by address only: an item deleted behind the view's back is
  // never read.
  const bool inScene =
      scene != nullptr &&
      (std::find(scene->objects.begin(), scene->objects.end(), selectedItem) !=
           scene->objects.end() ||
       std::find(scene->lights.begin(), scene->lights.end(), selectedItem) != scene->lights.end());
  if (!inScene) selectedItem = nullptr;
  return selectedItem;
}

// Keeps the view's item and the scene's own selection in step. The view remembers the light
// itself, while the scene is told through SelectLight. Null clears both.
void COGLView::SetSelection(CObject* item) {
  selectedItem = item;
  if (scene) {
    if (item == nullptr)
      scene->SetSelected(nullptr);
    else if (auto* object = dynamic_cast<COGLObject*>(item))
      scene->SetSelected(object);
    else if (auto* light = dynamic_cast<COGLLight*>(item))
      scene->SelectLight(light);
  }
  Hub().UpdatePropertiesWindow(this);
  // The colour picker loses its target on each change, so it does not go on editing the previous
  // item.
  Hub().SetColorPickerTarget(this, "", nullptr);
  Invalidate();
}

// The item must already be in the scene, or the next call to SelectedItem will discard it.
void COGLView::AddAndSelect(CObject* item) {
  SetSelection(item);
  Hub().ShowPropertiesWindow();
  Invalidate();
}

// A non-null item was found in the scene, so scene is not null below. The local pointer keeps hold
// of the item after SetSelection has cleared selectedItem.
void COGLView::DeleteSelection() {
  CObject* item = SelectedItem();
  if (item == nullptr) return;
  // The floating windows let go of the item while it still exists; the
  // scene tells the rest as it deletes it.
  SetSelection(nullptr);
  if (auto* object = dynamic_cast<COGLObject*>(item))
    scene->RemoveObject(object);
  else if (auto* light = dynamic_cast<COGLLight*>(item))
    scene->RemoveLight(light);
  Invalidate();
}

// Covers removals that did not start in DeleteSelection, so that no pointer to a removed object is
// kept.
void COGLView::OnObjectRemoved(COGLObject* object) {
  if (selectedItem == object) selectedItem = nullptr;
}

void COGLView::OnLightRemoved(COGLLight* light) {
  if (selectedItem == light) selectedItem = nullptr;
}

void COGLView::UpdateStatusReadout() { Hub().SetStatusReadout(StatusReadoutText()); }

// Starts as 25 blanks, which remain whenever the tool has nothing to show, such as Select or a
// tool without a fitting item. At most one of object and light is set, since the item is cast to
// each.
std::string COGLView::StatusReadoutText() {
  std::string text(25, ' ');
  CObject* item = SelectedItem();
  auto* object = dynamic_cast<COGLObject*>(item);
  auto* light = dynamic_cast<COGLLight*>(item);
  COGLViewport* active = viewports[activeViewport];
  COGLCamera* camera = active ? active->camera.get() : nullptr;
  const bool ortho = active != nullptr && active->IsOrtho();
  switch (toolMode) {
    case TOOL_MOVE:
      // A light is reported by the position of its marker.
      if (const COGLObject* moved = object ? object : light ? light->marker.get() : nullptr)
        text = Format(xyz, moved->position[0], moved->position[1], moved->position[2]);
      break;
    case TOOL_ROTATE:
      if (object) {
        text = Format(xyz, object->rotation[0], object->rotation[1], object->rotation[2]);
      } else if (auto* spot = dynamic_cast<COGLSpotLight*>(light)) {
        // For a spot light the three numbers are its direction vector, not angles as for an
        // object.
        text = Format(xyz, spot->direction[0], spot->direction[1], spot->direction[2]);
      }
      break;
    case TOOL_SCALE:
      if (object) {
        float x, y, z;
        object->GetScale(x, y, z);
        text = Format(xyz, x, y, z);
      }
      break;
    case TOOL_PAN:
      if (camera) {
        float x, y, z;
        camera->GetPosition(x, y, z);
        // The flat views leave out Z, the axis that OnUpdateAxis disables for them.
        text = ortho ? Format(xy, x, y) : Format(xyz, x, y, z);
      }
      break;
    case TOOL_ORBIT:
      if (auto* orbit = dynamic_cast<COGLCamera3D*>(camera); orbit && !ortho)
        text = Format("A %3.3f, E %3.3f, T %3.3f", orbit->azimuth, orbit->elevation, orbit->twist);
      break;
    case TOOL_ZOOM:
      if (camera) {
        // The comparison is false for infinity and for NaN as well, so both show the limit; a zoom
        // of 25000 also reads "Zoom 10000.000".
        const float zoom = camera->GetZoom();
        // Also catches the infinite zoom of a camera at distance 0.
        text = Format("Zoom %3.3f", zoom < kMaxZoomShown ? zoom : kMaxZoomShown);
      }
      break;
    case TOOL_TEXTURE_MOVE:
      if (object) text = Format(xy, object->texturePosition[0], object->texturePosition[1]);
      break;
    case TOOL_TEXTURE_SCALE:
      if (object) text = Format(xy, object->textureScale[0], object->textureScale[1]);
      break;
    case TOOL_TEXTURE_ROTATE:
      // A texture turns within its own plane, so only the third angle is shown.
      if (object) text = Format("%3.3f", object->textureRotation[2]);
      break;
    case TOOL_FOV:
      // The cast fails for a flat viewport, which has no field of view to show, and the text stays
      // blank.
      if (auto* perspective = dynamic_cast<COGLViewport3D*>(active))
        text = Format("FOV %3.3f", perspective->fov);
      break;
    default:  // Select
      break;
  }
  return text;
}
