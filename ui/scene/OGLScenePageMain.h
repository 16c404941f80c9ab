#pragma once
// The scene sheet's Colors page: background and ambient colour through colour
// buttons, and the background image with its Load, Clear, Hide and mode radios.
#include "platform/PropertyPage.h"

class CColorButton;
class COGLScene;
class COGLView;

enum : int {
  IDD_SCENE_COLORS = 148,
  IDC_SCENE_AMBIENT = 1027,
  IDC_SCENE_BACKGROUND = 1068,
  IDC_BACKGROUND_HIDE = 1104,
  IDC_BACKGROUND_LOAD = 1105,
  IDC_BACKGROUND_CLEAR = 1106,
  IDC_BACKGROUND_NAME = 1107,
  IDC_BACKGROUND_TEXTURE = 1124,
  IDC_BACKGROUND_ZOOM = 1125,
  IDC_BACKGROUND_STRETCH = 1126,
};

class COGLScenePageMain : public CPropertyPage {
 public:
  COGLScenePageMain();

  void SetView(COGLView* view);

  COGLScene* scene = nullptr;
  COGLView* view = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  QWidget* CreateControl(const DialogControlTemplate& control, QWidget* parent) override;

 private:
  void ShowImageControls();
  void HideImageControls();
  void SetModeRadios();
  void LoadImage();
  void SetMode(int mode);
  CColorButton* ColorButton(int id) const;
};
