#pragma once
// The scene sheet's Shadows page: the planar shadow's colour, the plane it
// falls on, the light that casts it, and the switch. Reloaded from the scene
// every time its tab is chosen; an item that leaves the scene leaves its list
// at once. The fog controls of its template stay hidden.
#include "platform/PropertyPage.h"
#include "scene/SceneListener.h"

class CColorButton;
class CListBox;
class CObject;
class COGLScene;
class COGLView;

enum : int {
  IDD_SCENE_SHADOWS = 151,
  IDC_SHADOWS_ON = 1087,
  IDC_SHADOW_COLOR = 1088,
  IDC_SHADOW_PLANES = 1085,
  IDC_SHADOW_LIGHTS = 1086,
  IDC_FOG_ON = 1089,
  IDC_FOG_EXP = 1090,
  IDC_FOG_LINEAR = 1092,
  IDC_FOG_EXP2 = 1093,
  IDC_FOG_DENSITY = 1094,
  IDC_FOG_START = 1095,
  IDC_FOG_END = 1096,
  IDC_FOG_COLOR = 1097,
};

class COGLScenePageShadows : public CPropertyPage, public CSceneListener {
 public:
  COGLScenePageShadows();

  void SetView(COGLView* view);
  // A plane or light about to be freed leaves its list.
  void OnObjectRemoved(COGLObject* object) override;
  void OnLightRemoved(COGLLight* light) override;

  COGLView* view = nullptr;
  COGLScene* scene = nullptr;

 protected:
  bool OnInitDialog() override;
  bool OnSetActive() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;
  QWidget* CreateControl(const DialogControlTemplate& control, QWidget* parent) override;

 private:
  CListBox* List(int id) const;
  void FillPlanes();
  void FillLights();
  // "Shadows" as the scene's state allows.
  void ShowSwitch();
  void ForgetItem(const CObject* item);
  void PlaneChosen();
  void LightChosen();
};
