/*
 * Ties the controls of one page to the light selected in the view. SetView finds the light and
 * Reload copies its values into the controls; the handlers write each change straight back and ask
 * for a redraw. The light is borrowed, so Forget or the Delete button clears the pointer before
 * the light goes. The colour buttons are given the light's own colour arrays, not values to show.
 */
#include "ui/light/OGLLightPageMain.h"

#include "core/Hub.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "ui/ColorButton.h"
#include "ui/ColorCaptions.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Name", 7, 7, 62, 12},
    {DialogControlKind::Edit, IDC_LIGHT_NAME, "", 83, 7, 131, 13},
    {DialogControlKind::Static, IDC_STATIC, "Ambient", 7, 23, 70, 11},
    {DialogControlKind::Static, IDC_STATIC, "Diffuse", 7, 39, 70, 11},
    {DialogControlKind::Static, IDC_STATIC, "Specular", 7, 55, 70, 11},
    {DialogControlKind::PushButton, IDC_LIGHT_AMBIENT, "Ambient", 82, 23, 91, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::PushButton, IDC_LIGHT_DIFFUSE, "Diffuse", 82, 39, 91, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::PushButton, IDC_LIGHT_SPECULAR, "Specular", 82, 55, 91, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::GroupBox, IDC_STATIC, "", 82, 70, 55, 30},
    {DialogControlKind::RadioButton, IDC_LIGHT_POSITIONAL, "Positional", 86, 77, 48, 10, false,
     WS_GROUP},
    {DialogControlKind::RadioButton, IDC_LIGHT_DIRECTIONAL, "Directional", 86, 87, 48, 10},
    {DialogControlKind::CheckBox, IDC_LIGHT_ENABLED, "Enabled", 7, 77, 44, 8, false, WS_GROUP},
    {DialogControlKind::CheckBox, IDC_LIGHT_SHOW, "Show", 7, 87, 44, 8},
    {DialogControlKind::PushButton, IDC_LIGHT_DELETE, "Delete", 183, 88, 34, 14},
};
constexpr DialogTemplate kTemplate = {IDD_LIGHT_GENERAL, "General", 224, 110, kControls};
}  // namespace

COGLLightPageMain::COGLLightPageMain() : CPropertyPage(kTemplate) {}

QWidget* COGLLightPageMain::CreateControl(const DialogControlTemplate& control, QWidget* parent) {
  return CColorButton::CreateOwnerDrawn(control, parent);
}

bool COGLLightPageMain::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // A view may have been set before the page had a window, when Reload could load nothing; setting
  // it again fills the controls now.
  SetView(view);
  return true;
}

void COGLLightPageMain::SetView(COGLView* newView) {
  view = newView;
  // The cast gives null when nothing is selected or the selection is no light, and the handlers
  // then do nothing.
  light = view ? dynamic_cast<COGLLight*>(view->selectedItem) : nullptr;
  Reload();
}

void COGLLightPageMain::Reload() {
  if (light == nullptr || GetSafeHwnd() == nullptr) return;
  const CReloadScope scope(*this);
  SetDlgItemText(IDC_LIGHT_NAME, light->name);
  // The light's w holds its kind: 1 is positional, and any other value shows as directional.
  const bool positional = light->w == 1.0f;
  CheckDlgButton(positional ? IDC_LIGHT_POSITIONAL : IDC_LIGHT_DIRECTIONAL, true);
  CheckDlgButton(IDC_LIGHT_SHOW, light->marker && light->marker->visible);
  CheckDlgButton(IDC_LIGHT_ENABLED, light->enabled != 0);
  ColorButton(IDC_LIGHT_AMBIENT)->SetColor(view, light->ambient);
  ColorButton(IDC_LIGHT_DIFFUSE)->SetColor(view, light->diffuse);
  ColorButton(IDC_LIGHT_SPECULAR)->SetColor(view, light->specular);
}

void COGLLightPageMain::Forget() {
  // The colour buttons exist only while the page has a window, but the pointer must be cleared in
  // either case.
  light = nullptr;
  if (GetSafeHwnd())
    for (int id : {IDC_LIGHT_AMBIENT, IDC_LIGHT_DIFFUSE, IDC_LIGHT_SPECULAR})
      ColorButton(id)->SetColor(view, nullptr);
}

CColorButton* COGLLightPageMain::ColorButton(int id) const { return GetDlgItem<CColorButton>(id); }

void COGLLightPageMain::OnEditKillFocus(int id) {
  // The name is stored when the field loses the focus, not at each key, so the scene announces one
  // rename per edit.
  if (id != IDC_LIGHT_NAME || light == nullptr) return;
  light->name = GetDlgItemText(IDC_LIGHT_NAME);
  if (view && view->scene) view->scene->LightRenamed(light);
}

void COGLLightPageMain::PickColor(int id) {
  const char* suffix = id == IDC_LIGHT_AMBIENT   ? kAmbientSuffix
                       : id == IDC_LIGHT_DIFFUSE ? kDiffuseSuffix
                                                 : kSpecularSuffix;
  ColorButton(id)->PickColor(light->name + suffix);
}

void COGLLightPageMain::OnButtonClicked(int id) {
  if (light == nullptr) return;
  switch (id) {
    case IDC_LIGHT_AMBIENT:
    case IDC_LIGHT_DIFFUSE:
    case IDC_LIGHT_SPECULAR:
      PickColor(id);
      // Leaves before the redraw at the end, since nothing has changed yet: the colours change
      // later, through the Color Picker.
      return;
    case IDC_LIGHT_SHOW:
      if (light->marker) {
        const bool show = IsDlgButtonChecked(IDC_LIGHT_SHOW);
        light->marker->visible = show;
        // Picking follows visibility, so that a hidden marker cannot be selected by a click in the
        // view.
        light->marker->SetPickable(show);
      }
      break;
    case IDC_LIGHT_ENABLED:
      light->enabled = IsDlgButtonChecked(IDC_LIGHT_ENABLED) ? 1 : 0;
      break;
    case IDC_LIGHT_POSITIONAL:
      light->w = IsDlgButtonChecked(IDC_LIGHT_POSITIONAL) ? 1.0f : 0.0f;
      break;
    case IDC_LIGHT_DIRECTIONAL:
      // The mirror image of the positional case: this button checked means w = 0, just as the
      // other one unchecked does.
      light->w = IsDlgButtonChecked(IDC_LIGHT_DIRECTIONAL) ? 0.0f : 1.0f;
      break;
    case IDC_LIGHT_DELETE:
      // The view clears its selection, which also takes the Color Picker off
      // this light's colours, before the light goes.
      light = nullptr;
      view->DeleteSelection();
      // The light is gone, so this case must not run on to code that expects one.
      return;
    default:
      return;
  }
  Hub().InvalidateView(view);
}
