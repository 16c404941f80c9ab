// The view's selection and tool settings.
#include "core/Hub.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

bool COGLView::OnToolCmdMsg(unsigned id, CCmdUI* ui) {
  (void)id;
  (void)ui;
  return false;
}

void COGLView::ResetTools() {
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
  Hub().SetColorPickerTarget(this, "", nullptr);
  Invalidate();
}

void COGLView::AddAndSelect(CObject* item) {
  SetSelection(item);
  Hub().ShowPropertiesWindow();
  Invalidate();
}
