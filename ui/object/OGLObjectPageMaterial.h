#pragma once
// The object sheet's Material page: a preset chosen by name, the four colours
// through colour buttons, the shininess and the transparency of the object.
#include "platform/PropertyPage.h"

class CColorButton;
class CComboBox;
class CSliderCtrl;
class COGLObject;
class COGLView;

enum : int {
  IDD_OBJECT_MATERIAL = 104,
  IDC_MATERIAL_SHININESS = 1024,
  IDC_MATERIAL_TRANSPARENCY = 1025,
  IDC_MATERIAL_AMBIENT = 1027,
  IDC_MATERIAL_DIFFUSE = 1028,
  IDC_MATERIAL_SPECULAR = 1029,
  IDC_MATERIAL_EMISSION = 1030,
  IDC_MATERIAL_PRESET = 1045,
};

class COGLObjectPageMaterial : public CPropertyPage {
 public:
  COGLObjectPageMaterial();

  // Takes the view's selection as the object; with a window loads the
  // controls from its material.
  void SetView(COGLView* view);
  // The object is about to be freed: the page and its colour buttons let go.
  void Forget();

  // The sliders run left to right from shininess 128 to 0 and from opaque to
  // fully transparent.
  static int ShininessToPosition(float shininess);
  static float PositionToShininess(int position);
  static int AlphaToPosition(float alpha);
  static float PositionToAlpha(int position);

  COGLView* view = nullptr;
  COGLObject* object = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;
  void OnHScroll(int id, CSliderCtrl* slider) override;
  QWidget* CreateControl(const DialogControlTemplate& control, QWidget* parent) override;

 private:
  CComboBox* PresetCombo() const;
  CSliderCtrl* Slider(int id) const;
  CColorButton* ColorButton(int id) const;
  // Each colour button shows and picks its colour of the object.
  void BindColorButtons();
  void FillPresets();
  // Selects the preset the material equals, or none.
  void SelectMatchingPreset();
  void ApplyChosenPreset();
  void SetTransparency(float alpha);
  void Redraw();
};
