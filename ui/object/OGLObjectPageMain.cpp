/*
 * Shows and edits the name, visibility and plane grid of the view's selected object, and deletes
 * it. SetView takes the selection and loads the controls; the edit and button handlers then write
 * straight into that object. OnInitDialog runs SetView again, so a view set before the window
 * existed still reaches the controls. While object is null the handlers return at once.
 */
#include "ui/object/OGLObjectPageMain.h"

#include "core/Hub.h"
#include "scene/OGLObject.h"
#include "scene/OGLPlane.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {
// The draw type radio buttons are part of the template but never used.
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Name", 7, 7, 30, 12},
    {DialogControlKind::Edit, IDC_OBJECT_NAME, "", 51, 7, 144, 14},
    {DialogControlKind::CheckBox, IDC_OBJECT_VISIBLE, "Visible", 7, 30, 52, 8},
    {DialogControlKind::CheckBox, IDC_OBJECT_COMPLEX, "Complex", 7, 40, 52, 8},
    {DialogControlKind::PushButton, IDC_OBJECT_DELETE, "Delete", 183, 88, 34, 14},
    {DialogControlKind::GroupBox, IDC_STATIC, "Drawtype", 7, 60, 89, 42},
    {DialogControlKind::RadioButton, IDC_OBJECT_DRAW_FLAT, "Flat", 15, 70, 54, 10, true,
     WS_DISABLED | WS_GROUP},
    {DialogControlKind::RadioButton, IDC_OBJECT_DRAW_SHADED, "Shaded", 15, 79, 54, 10, true,
     WS_DISABLED},
    {DialogControlKind::RadioButton, IDC_OBJECT_DRAW_WIREFRAME, "Wireframe", 15, 89, 54, 10, true,
     WS_DISABLED},
};
constexpr DialogTemplate kTemplate = {IDD_OBJECT_GENERAL, "General", 224, 110, kControls};
}  // namespace

COGLObjectPageMain::COGLObjectPageMain() : CPropertyPage(kTemplate) {}

bool COGLObjectPageMain::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  SetView(view);
  return true;
}

void COGLObjectPageMain::SetView(COGLView* newView) {
  view = newView;
  // The cast gives null for an empty selection or a selected item of another kind; the controls
  // then keep their old contents.
  object = view ? dynamic_cast<COGLObject*>(view->selectedItem) : nullptr;
  if (object == nullptr || GetSafeHwnd() == nullptr) return;
  const CReloadScope scope(*this);
  SetDlgItemText(IDC_OBJECT_NAME, object->name);
  CheckDlgButton(IDC_OBJECT_VISIBLE, object->visible);
  auto* plane = dynamic_cast<COGLPlane*>(object);
  // Only planes have the Complex setting, so the box is hidden for other objects and loaded only
  // for a plane.
  ShowDlgItem(IDC_OBJECT_COMPLEX, plane != nullptr);
  if (plane) CheckDlgButton(IDC_OBJECT_COMPLEX, plane->complex);
}

void COGLObjectPageMain::OnEditKillFocus(int id) {
  if (id != IDC_OBJECT_NAME || object == nullptr) return;
  object->name = GetDlgItemText(IDC_OBJECT_NAME);
  // The name is stored before the scene is told, so the scene can read the new one from the
  // object.
  if (view && view->scene) view->scene->ObjectRenamed(object);
}

void COGLObjectPageMain::OnButtonClicked(int id) {
  if (object == nullptr) return;
  switch (id) {
    case IDC_OBJECT_VISIBLE: {
      const bool visible = IsDlgButtonChecked(IDC_OBJECT_VISIBLE);
      object->visible = visible;
      // Drawing and picking change together, so a hidden object is not left pickable.
      object->SetPickable(visible);
      break;
    }
    case IDC_OBJECT_COMPLEX:
      if (auto* plane = dynamic_cast<COGLPlane*>(object))
        plane->SetComplex(IsDlgButtonChecked(IDC_OBJECT_COMPLEX));
      break;
    case IDC_OBJECT_DELETE:
      // The view clears its selection, which also takes the Color Picker off
      // this object's colours, before the object goes.
      object = nullptr;
      view->DeleteSelection();
      return;
    default:
      return;
  }
  // Reached after the two check boxes only; Delete and unknown ids have already returned.
  Hub().InvalidateView(view);
}
