#pragma once
// The light sheet's Spot page, present only for spot lights: the cutoff angle
// (where the last tenth of the slider means an uncut 180 degrees) and the
// exponent. The attenuation sliders are in the template but never shown, so a
// spot light keeps the attenuation it was made with.
#include "platform/PropertyPage.h"

class COGLSpotLight;
class COGLView;

enum : int {
  IDD_LIGHT_SPOT = 134,
  IDC_SPOT_CUTOFF = 1020,
  IDC_SPOT_EXPONENT = 1090,
  IDC_SPOT_CONSTANT = 1091,
  IDC_SPOT_LINEAR = 1092,
  IDC_SPOT_QUADRATIC = 1113,
};

class COGLLightPageSpot : public CPropertyPage {
 public:
  COGLLightPageSpot();

  // Takes the view's selection as the light; loads the sliders if the page
  // has a window.
  void SetView(COGLView* view);

  COGLView* view = nullptr;
  COGLSpotLight* light = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnHScroll(int id, CSliderCtrl* slider) override;
};
