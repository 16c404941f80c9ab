#pragma once
// The light sheet's General page: name, the three colours through colour
// buttons, positional or directional, enabled, marker shown, and Delete. Every
// control changes the selected light at once.
#include "platform/PropertyPage.h"

class CColorButton;
class COGLLight;
class COGLView;

enum : int {
  IDD_LIGHT_GENERAL = 131,
  IDC_LIGHT_NAME = 1024,
  IDC_LIGHT_ENABLED = 1025,
  IDC_LIGHT_SHOW = 1026,
  IDC_LIGHT_AMBIENT = 1027,
  IDC_LIGHT_DIFFUSE = 1028,
  IDC_LIGHT_SPECULAR = 1029,
  IDC_LIGHT_POSITIONAL = 1082,
  IDC_LIGHT_DIRECTIONAL = 1084,
  IDC_LIGHT_DELETE = 3,
};

class COGLLightPageMain : public CPropertyPage {
 public:
  COGLLightPageMain();

  // Takes the view's selection as the light and loads the controls.
  void SetView(COGLView* view);
  // The light is about to be freed: the page and its colour buttons let go.
  void Forget();

  COGLLight* light = nullptr;
  COGLView* view = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnEditKillFocus(int id) override;
  QWidget* CreateControl(const DialogControlTemplate& control, QWidget* parent) override;

 private:
  void Reload();
  CColorButton* ColorButton(int id) const;
  void PickColor(int id);
};
