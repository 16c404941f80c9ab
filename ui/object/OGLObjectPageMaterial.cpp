/*
 * Edits the selected object's material: four colours, shininess, transparency and named presets.
 * SetView binds the colour buttons to the object's own colour arrays and sets the sliders and the
 * preset list from its values. Slider moves and preset choices write back into the object and ask
 * for a redraw. Because the buttons hold pointers into the object, Forget has to run before the
 * object is freed.
 */
#include "ui/object/OGLObjectPageMaterial.h"

#include "core/Hub.h"
#include "platform/ComboBox.h"
#include "platform/SliderCtrl.h"
#include "scene/MaterialPreset.h"
#include "scene/OGLObject.h"
#include "ui/ColorButton.h"
#include "ui/ColorCaptions.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Preset", 15, 7, 69, 13},
    {DialogControlKind::ComboBox, IDC_MATERIAL_PRESET, "", 93, 7, 117, 80, false, CBS_SORT},
    {DialogControlKind::Static, IDC_STATIC, "Ambient", 7, 26, 42, 11},
    {DialogControlKind::Static, IDC_STATIC, "Diffuse", 126, 26, 42, 11},
    {DialogControlKind::Static, IDC_STATIC, "Specular", 7, 42, 42, 11},
    {DialogControlKind::Static, IDC_STATIC, "Emission", 126, 42, 42, 11},
    {DialogControlKind::PushButton, IDC_MATERIAL_AMBIENT, "Pick", 51, 26, 47, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::PushButton, IDC_MATERIAL_DIFFUSE, "Pick", 170, 26, 47, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::PushButton, IDC_MATERIAL_SPECULAR, "Pick", 51, 42, 47, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::PushButton, IDC_MATERIAL_EMISSION, "Pick", 170, 42, 47, 13, false,
     BS_OWNERDRAW},
    {DialogControlKind::Static, IDC_STATIC, "Shininess", 7, 59, 42, 11},
    {DialogControlKind::Slider, IDC_MATERIAL_SHININESS, "", 53, 59, 121, 12, false, TBS_AUTOTICKS},
    {DialogControlKind::Static, IDC_STATIC, "Transparency", 7, 73, 46, 11},
    {DialogControlKind::Slider, IDC_MATERIAL_TRANSPARENCY, "", 53, 73, 121, 12, false,
     TBS_AUTOTICKS},
};
constexpr DialogTemplate kTemplate = {IDD_OBJECT_MATERIAL, "Material", 224, 110, kControls};

// Ties a colour button to the object's colour array through a pointer to member, so binding and
// picking share one table and a further colour needs only another row.
struct MaterialColor {
  int buttonId;
  float (COGLObject::*color)[4];
  const char* captionSuffix;
};
constexpr MaterialColor kColors[] = {
    {IDC_MATERIAL_AMBIENT, &COGLObject::ambient, kAmbientSuffix},
    {IDC_MATERIAL_DIFFUSE, &COGLObject::diffuse, kDiffuseSuffix},
    {IDC_MATERIAL_EMISSION, &COGLObject::emission, kEmissionSuffix},
    {IDC_MATERIAL_SPECULAR, &COGLObject::specular, kSpecularSuffix},
};

// Shininess 0 to 128 in steps of 0.1 gives 1280 positions; alpha 0 to 1 in steps of 0.001 gives
// 1000.
constexpr int kShininessPositions = 1280;
constexpr int kTransparencyPositions = 1000;
}  // namespace

COGLObjectPageMaterial::COGLObjectPageMaterial() : CPropertyPage(kTemplate) {}

// The scale is reversed: shininess 32 gives 1280 - 320 = 960, and PositionToShininess(960) gives
// 32 back. Fractions finer than a tenth are cut off by the cast.
int COGLObjectPageMaterial::ShininessToPosition(float shininess) {
  return kShininessPositions - static_cast<int>(shininess * 10.0f);
}

float COGLObjectPageMaterial::PositionToShininess(int position) {
  return static_cast<float>((kShininessPositions - position) * 0.1);
}

// Reversed like the shininess: alpha 0.25 gives 1000 - 250 = 750, while opaque alpha 1 sits at
// position 0.
int COGLObjectPageMaterial::AlphaToPosition(float alpha) {
  return kTransparencyPositions - static_cast<int>(alpha * 1000.0f);
}

float COGLObjectPageMaterial::PositionToAlpha(int position) {
  return static_cast<float>((kTransparencyPositions - position) * 0.001);
}

// Builds the template's controls through CColorButton's factory; ColorButton() later looks the
// four Pick buttons up as CColorButton and depends on this.
QWidget* COGLObjectPageMaterial::CreateControl(const DialogControlTemplate& control,
                                               QWidget* parent) {
  return CColorButton::CreateOwnerDrawn(control, parent);
}

bool COGLObjectPageMaterial::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The list and the ranges must be ready before SetView, which looks for a preset entry and
  // writes positions of up to 1280 and 1000.
  FillPresets();
  Slider(IDC_MATERIAL_SHININESS)->SetRange(0, kShininessPositions);
  // Both sliders get ten tick intervals: 1280 / 128 and 1000 / 100.
  Slider(IDC_MATERIAL_SHININESS)->SetTicFreq(128);
  Slider(IDC_MATERIAL_TRANSPARENCY)->SetRange(0, kTransparencyPositions);
  Slider(IDC_MATERIAL_TRANSPARENCY)->SetTicFreq(100);
  SetView(view);
  return true;
}

CComboBox* COGLObjectPageMaterial::PresetCombo() const {
  return GetDlgItem<CComboBox>(IDC_MATERIAL_PRESET);
}

CSliderCtrl* COGLObjectPageMaterial::Slider(int id) const { return GetDlgItem<CSliderCtrl>(id); }

CColorButton* COGLObjectPageMaterial::ColorButton(int id) const {
  return GetDlgItem<CColorButton>(id);
}

void COGLObjectPageMaterial::Forget() {
  object = nullptr;
  // Without a window there are no buttons to clear, and clearing the object pointer is enough.
  if (GetSafeHwnd())
    for (const MaterialColor& c : kColors) ColorButton(c.buttonId)->SetColor(view, nullptr);
}

// Needs a window and a non-null object. The member array decays to a pointer to the object's own
// floats, so a button works on the live colour.
void COGLObjectPageMaterial::BindColorButtons() {
  for (const MaterialColor& c : kColors) ColorButton(c.buttonId)->SetColor(view, object->*c.color);
}

// The combo sorts its entries, so an entry's position says nothing about its preset. Each entry
// therefore carries its index in kMaterialPresets as item data.
void COGLObjectPageMaterial::FillPresets() {
  CComboBox* combo = PresetCombo();
  for (int i = 0; i < kMaterialPresetCount; ++i)
    combo->SetItemData(combo->AddString(kMaterialPresets[i].name), static_cast<std::uintptr_t>(i));
}

void COGLObjectPageMaterial::SetView(COGLView* newView) {
  view = newView;
  object = view ? dynamic_cast<COGLObject*>(view->selectedItem) : nullptr;
  if (GetSafeHwnd() == nullptr || object == nullptr) return;
  const CReloadScope scope(*this);
  BindColorButtons();
  Slider(IDC_MATERIAL_SHININESS)->SetPos(ShininessToPosition(object->shininess));
  // The diffuse alpha stands for the whole material, as SetTransparency writes the same alpha into
  // all four colours.
  Slider(IDC_MATERIAL_TRANSPARENCY)->SetPos(AlphaToPosition(object->diffuse[3]));
  SelectMatchingPreset();
}

// Searches the sorted list for the entry whose item data is the matching preset's index. A
// negative result from FindMaterialPreset skips the loop, and entry -1 leaves nothing selected.
void COGLObjectPageMaterial::SelectMatchingPreset() {
  CComboBox* combo = PresetCombo();
  const int preset = FindMaterialPreset(*object);
  int entry = -1;
  for (int i = 0; preset >= 0 && i < combo->GetCount(); ++i)
    if (combo->GetItemData(i) == static_cast<std::uintptr_t>(preset)) entry = i;
  combo->SetCurSel(entry);
}

void COGLObjectPageMaterial::Redraw() { Hub().InvalidateView(view); }

void COGLObjectPageMaterial::OnSelChange(int id) {
  if (id != IDC_MATERIAL_PRESET || object == nullptr) return;
  ApplyChosenPreset();
}

void COGLObjectPageMaterial::ApplyChosenPreset() {
  const CComboBox* combo = PresetCombo();
  // With nothing selected there is no item data to read.
  if (combo->GetCurSel() == CB_ERR) return;
  ApplyMaterialPreset(*object, static_cast<int>(combo->GetItemData(combo->GetCurSel())));
  // A preset is opaque: the transparency follows, so the slider and the
  // object's blending never disagree with its alpha.
  object->transparent = false;
  {
    const CReloadScope scope(*this);
    BindColorButtons();
    Slider(IDC_MATERIAL_SHININESS)->SetPos(ShininessToPosition(object->shininess));
    Slider(IDC_MATERIAL_TRANSPARENCY)->SetPos(AlphaToPosition(object->diffuse[3]));
  }
  Redraw();
  // The picker would otherwise go on editing a colour the preset replaced.
  Hub().SetColorPickerTarget(view, "", nullptr);
}

// Blending is switched off only at exactly 1. The slider can reach that: position 0 gives 1000 *
// 0.001 = 1, while position 1 gives 0.999 and turns blending on.
void COGLObjectPageMaterial::SetTransparency(float alpha) {
  object->transparent = alpha != 1.0f;
  for (float* color : {object->ambient, object->diffuse, object->emission, object->specular})
    color[3] = alpha;
}

void COGLObjectPageMaterial::OnHScroll(int id, CSliderCtrl* slider) {
  if (object == nullptr) return;
  if (id == IDC_MATERIAL_SHININESS) {
    object->shininess = PositionToShininess(slider->GetPos());
    const CReloadScope scope(*this);
    // A changed shininess may leave the old preset or meet another, so the list is matched again.
    SelectMatchingPreset();
    Redraw();
  } else if (id == IDC_MATERIAL_TRANSPARENCY) {
    SetTransparency(PositionToAlpha(slider->GetPos()));
    Redraw();
  }
}

// The table decides which ids count: a button that is not in kColors does nothing. The picker's
// caption is the object's name followed by the colour's suffix.
void COGLObjectPageMaterial::OnButtonClicked(int id) {
  if (object == nullptr) return;
  for (const MaterialColor& c : kColors)
    if (c.buttonId == id) ColorButton(id)->PickColor(object->name + c.captionSuffix);
}
