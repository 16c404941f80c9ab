/*
 * Lets the user choose the plane and the light of the scene's shadow, pick its color and switch it
 * on. SetView copies the scene's state into the controls, and the handlers write choices back
 * through the scene's setters and redraw the view. List entries carry the address of their object
 * or light, which ChosenItem turns back into a pointer. The switch depends on both choices:
 * ShowSwitch disables it when one is missing, and PlaneChosen and LightChosen enable it once both
 * are there.
 */
#include "ui/scene/OGLScenePageShadows.h"

#include <cstdint>

#include "core/Hub.h"
#include "platform/ListBox.h"
#include "platform/SliderCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLPlane.h"
#include "scene/OGLScene.h"
#include "ui/ColorButton.h"
#include "ui/ColorCaptions.h"
#include "view/OGLView.h"

namespace {
constexpr unsigned kNeverShown = WS_DISABLED;
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::CheckBox, IDC_SHADOWS_ON, "Shadows", 7, 7, 47, 10},
    {DialogControlKind::Static, IDC_STATIC, "Shadow Color", 101, 7, 46, 10},
    {DialogControlKind::PushButton, IDC_SHADOW_COLOR, "shadow color", 151, 7, 66, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::Static, IDC_STATIC, "Planes", 7, 23, 102, 10, false, SS_CENTER | SS_SUNKEN},
    {DialogControlKind::ListBox, IDC_SHADOW_PLANES, "", 7, 33, 102, 32, false, LBS_SORT},
    {DialogControlKind::Static, IDC_STATIC, "Lights", 115, 23, 102, 10, false,
     SS_CENTER | SS_SUNKEN},
    {DialogControlKind::ListBox, IDC_SHADOW_LIGHTS, "", 115, 33, 102, 32, false, LBS_SORT},
    // The fog stays as the scene makes it: these are never shown.
    {DialogControlKind::CheckBox, IDC_FOG_ON, "Fog", 7, 72, 30, 10, true, kNeverShown},
    {DialogControlKind::Static, IDC_STATIC, "Color", 40, 72, 22, 10, true, kNeverShown},
    {DialogControlKind::PushButton, IDC_FOG_COLOR, "f color", 64, 72, 50, 13, true,
     kNeverShown | BS_OWNERDRAW},
    {DialogControlKind::Static, IDC_STATIC, "Start", 104, 72, 20, 10, true, kNeverShown},
    {DialogControlKind::Edit, IDC_FOG_START, "", 126, 72, 30, 12, true, kNeverShown},
    {DialogControlKind::Static, IDC_STATIC, "End", 104, 88, 20, 10, true, kNeverShown},
    {DialogControlKind::Edit, IDC_FOG_END, "", 126, 88, 30, 12, true, kNeverShown},
    {DialogControlKind::Static, IDC_STATIC, "Density", 7, 97, 30, 10, true, kNeverShown},
    {DialogControlKind::Slider, IDC_FOG_DENSITY, "", 38, 95, 60, 12, true, kNeverShown},
    {DialogControlKind::GroupBox, IDC_STATIC, "Fog mode", 160, 65, 57, 42, true, kNeverShown},
    {DialogControlKind::RadioButton, IDC_FOG_EXP, "Exp", 165, 74, 40, 10, true,
     kNeverShown | WS_GROUP},
    {DialogControlKind::RadioButton, IDC_FOG_EXP2, "Exp2", 165, 84, 40, 10, true, kNeverShown},
    {DialogControlKind::RadioButton, IDC_FOG_LINEAR, "Linear", 165, 94, 40, 10, true, kNeverShown},
};
constexpr DialogTemplate kTemplate = {IDD_SCENE_SHADOWS, "Shadows", 224, 110, kControls};

template <class Item>
void AddEntry(CListBox& list, const std::string& text, Item* item, const Item* chosen) {
  // The lists sort, so the entry may land anywhere; its data and the selection must use the index
  // returned here.
  const int index = list.AddString(text);
  list.SetItemData(index, reinterpret_cast<std::uintptr_t>(item));
  if (item == chosen) list.SetCurSel(index);
}

template <class Item>
Item* ChosenItem(const CListBox& list) {
  const int index = list.GetCurSel();
  // The cast does not check the type, so Item must be the pointer type AddEntry stored in that
  // list.
  return index == LB_ERR ? nullptr : reinterpret_cast<Item*>(list.GetItemData(index));
}
}  // namespace

COGLScenePageShadows::COGLScenePageShadows() : CPropertyPage(kTemplate) {}

QWidget* COGLScenePageShadows::CreateControl(const DialogControlTemplate& control,
                                             QWidget* parent) {
  // SetView and OnButtonClicked fetch the shadow color control as a CColorButton, so it has to be
  // created as one here.
  return CColorButton::CreateOwnerDrawn(control, parent);
}

bool COGLScenePageShadows::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  GetDlgItem<CSliderCtrl>(IDC_FOG_DENSITY)->SetRange(0, 100);
  return true;
}

bool COGLScenePageShadows::OnSetActive() {
  // Of the scene's changes the page answers only removals of objects and lights, so additions and
  // new names show up through this refill each time the page is opened.
  SetView(view);
  return CPropertyPage::OnSetActive();
}

CListBox* COGLScenePageShadows::List(int id) const { return GetDlgItem<CListBox>(id); }

void COGLScenePageShadows::SetView(COGLView* newView) {
  view = newView;
  scene = view ? view->scene : nullptr;
  ListenTo(scene);
  // ShowSwitch and the fill methods use scene without a check, so they must not be reached with a
  // null one.
  if (GetSafeHwnd() == nullptr || scene == nullptr) return;
  const CReloadScope scope(*this);
  GetDlgItem<CColorButton>(IDC_SHADOW_COLOR)->SetColor(view, scene->shadowColor);
  FillPlanes();
  FillLights();
  ShowSwitch();
}

void COGLScenePageShadows::ShowSwitch() {
  CheckDlgButton(IDC_SHADOWS_ON, scene->shadowsOn);
  // Shadows that are on keep the box enabled, so the user can still turn them off. With shadows
  // off, a light chosen and no plane, it is disabled. This method does not enable it again; a
  // choice in either list does.
  if (!scene->shadowsOn && (scene->shadowLight == nullptr || scene->shadowPlane == nullptr))
    EnableDlgItem(IDC_SHADOWS_ON, false);
}

void COGLScenePageShadows::OnObjectRemoved(COGLObject* object) { ForgetItem(object); }

void COGLScenePageShadows::OnLightRemoved(COGLLight* light) { ForgetItem(light); }

void COGLScenePageShadows::ForgetItem(const CObject* item) {
  if (GetSafeHwnd() == nullptr || scene == nullptr) return;
  const CReloadScope scope(*this);
  // The item may be a plane or a light, so both lists are searched; an object that is no plane
  // matches nothing.
  for (int id : {IDC_SHADOW_PLANES, IDC_SHADOW_LIGHTS}) {
    CListBox& list = *List(id);
    // Going from the end, a deletion moves only entries already looked at. With three entries,
    // deleting index 1 moves index 2 down, and the loop goes on to 0.
    for (int i = list.GetCount() - 1; i >= 0; --i)
      if (list.GetItemData(i) == reinterpret_cast<std::uintptr_t>(item)) list.DeleteString(i);
  }
  // The switch is judged by the scene's own light and plane pointers, not by what is left in the
  // lists.
  ShowSwitch();
}

void COGLScenePageShadows::FillPlanes() {
  CListBox& planes = *List(IDC_SHADOW_PLANES);
  // Emptied first, since SetView runs again on each opening and would otherwise double the
  // entries.
  planes.ResetContent();
  for (COGLObject* object : scene->objects)
    if (IsKindOf<COGLPlane>(object)) AddEntry(planes, object->name, object, scene->shadowPlane);
}

void COGLScenePageShadows::FillLights() {
  CListBox& lights = *List(IDC_SHADOW_LIGHTS);
  lights.ResetContent();
  for (COGLLight* light : scene->lights) AddEntry(lights, light->name, light, scene->shadowLight);
}

void COGLScenePageShadows::OnSelChange(int id) {
  if (scene == nullptr) return;
  if (id == IDC_SHADOW_PLANES)
    PlaneChosen();
  else if (id == IDC_SHADOW_LIGHTS)
    LightChosen();
  else
    return;
  // Reached for the two lists alone; any other id has returned above.
  Hub().InvalidateView(view);
}

void COGLScenePageShadows::PlaneChosen() {
  COGLObject* plane = ChosenItem<COGLObject>(*List(IDC_SHADOW_PLANES));
  // With no entry chosen plane is null, and the scene is told so; the switch then stays as it was.
  scene->SetShadowPlane(plane);
  // Whichever of the two is chosen second enables the switch: with the light already set, picking
  // a plane does it here.
  if (plane != nullptr && scene->shadowLight != nullptr) EnableDlgItem(IDC_SHADOWS_ON, true);
}

void COGLScenePageShadows::LightChosen() {
  COGLLight* light = ChosenItem<COGLLight>(*List(IDC_SHADOW_LIGHTS));
  scene->SetShadowLight(light);
  // The mirror of PlaneChosen, for a plane that was set before the light.
  if (light != nullptr && scene->shadowPlane != nullptr) EnableDlgItem(IDC_SHADOWS_ON, true);
}

void COGLScenePageShadows::OnButtonClicked(int id) {
  if (scene == nullptr) return;
  if (id == IDC_SHADOW_COLOR) {
    // The button was given the view and the scene's shadow color in SetView, so it needs just the
    // caption here.
    GetDlgItem<CColorButton>(IDC_SHADOW_COLOR)->PickColor(kSceneShadowCaption);
    return;
  }
  if (id != IDC_SHADOWS_ON) return;
  // The scene gets the box's state as it is after the click, and the redraw follows so the view
  // shows the new setting.
  scene->SetShadows(IsDlgButtonChecked(IDC_SHADOWS_ON));
  Hub().InvalidateView(view);
}
