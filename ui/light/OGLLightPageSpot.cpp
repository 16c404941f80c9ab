/*
 * Edits the cone of the selected spot light through two sliders that count in tenths. SetView
 * finds the light and turns its values into slider positions; OnHScroll turns positions back into
 * values, writes them to the light and asks for a redraw. SetView may come before the window
 * exists: it then keeps only the pointers, and OnInitDialog calls it again once the sliders are
 * there.
 */
#include "ui/light/OGLLightPageSpot.h"

#include "core/Hub.h"
#include "platform/SliderCtrl.h"
#include "scene/OGLLight.h"
#include "view/OGLView.h"

namespace {
// The numbers under the cutoff slider label its ticks: nine even steps of 10 degrees up to 90,
// then one last step straight to 180.
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Cutoff", 7, 7, 25, 14},
    {DialogControlKind::Slider, IDC_SPOT_CUTOFF, "", 47, 8, 170, 12, false, TBS_AUTOTICKS},
    {DialogControlKind::Static, IDC_STATIC, "0", 52, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "10", 64, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "20", 80, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "30", 95, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "40", 111, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "50", 127, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "60", 143, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "70", 158, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "80", 174, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "90", 189, 23, 12, 11},
    {DialogControlKind::Static, IDC_STATIC, "180", 202, 23, 15, 11},
    {DialogControlKind::Static, IDC_STATIC, "Exponent", 7, 35, 32, 10},
    {DialogControlKind::Slider, IDC_SPOT_EXPONENT, "", 47, 35, 170, 12},
    {DialogControlKind::GroupBox, IDC_STATIC, "Attenuation", 7, 50, 210, 53, true, WS_DISABLED},
    {DialogControlKind::Static, IDC_STATIC, "Constant", 14, 62, 30, 10, true, WS_DISABLED},
    {DialogControlKind::Static, IDC_STATIC, "Linear", 14, 75, 30, 10, true, WS_DISABLED},
    {DialogControlKind::Static, IDC_STATIC, "Quadratic", 14, 88, 30, 10, true, WS_DISABLED},
    {DialogControlKind::Slider, IDC_SPOT_CONSTANT, "", 47, 62, 164, 12, true, WS_DISABLED},
    {DialogControlKind::Slider, IDC_SPOT_LINEAR, "", 47, 75, 164, 12, true, WS_DISABLED},
    {DialogControlKind::Slider, IDC_SPOT_QUADRATIC, "", 47, 88, 164, 12, true, WS_DISABLED},
};
constexpr DialogTemplate kTemplate = {IDD_LIGHT_SPOT, "Spot", 224, 110, kControls};

// The last tenth of the cutoff slider stands for 180 degrees, an uncut light.
constexpr int kCutoffMaximum = 1000;
constexpr int kCutoffUncutFrom = 900;
}  // namespace

COGLLightPageSpot::COGLLightPageSpot() : CPropertyPage(kTemplate) {}

bool COGLLightPageSpot::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  auto* cutoff = GetDlgItem<CSliderCtrl>(IDC_SPOT_CUTOFF);
  // The ranges must stand before SetView runs below, since it sets positions up to 1000 and 1280.
  cutoff->SetRange(0, kCutoffMaximum);
  cutoff->SetTicFreq(100);
  auto* exponent = GetDlgItem<CSliderCtrl>(IDC_SPOT_EXPONENT);
  exponent->SetRange(0, 1280);
  exponent->SetTicFreq(128);
  SetView(view);
  return true;
}

void COGLLightPageSpot::SetView(COGLView* newView) {
  view = newView;
  // Null when there is no view, no selection or another kind of item; OnHScroll then does nothing.
  light = view ? dynamic_cast<COGLSpotLight*>(view->selectedItem) : nullptr;
  if (light == nullptr || GetSafeHwnd() == nullptr) return;
  // 45 degrees goes to position 450. 180 needs its own case because 1800 would lie beyond the end
  // of the slider.
  GetDlgItem<CSliderCtrl>(IDC_SPOT_CUTOFF)
      ->SetPos(light->cutoff == 180.0f ? kCutoffMaximum : static_cast<int>(light->cutoff * 10.0f));
  GetDlgItem<CSliderCtrl>(IDC_SPOT_EXPONENT)->SetPos(static_cast<int>(light->exponent * 10.0f));
}

void COGLLightPageSpot::OnHScroll(int id, CSliderCtrl* slider) {
  if (light == nullptr) return;
  int position = slider->GetPos();
  if (id == IDC_SPOT_CUTOFF) {
    // Position 900 is still 90 degrees; from 901 on the knob jumps to the end and 1800 tenths give
    // 180. OpenGL accepts a cutoff of 0 to 90 or exactly 180, so nothing in between may reach the
    // light.
    if (position > kCutoffUncutFrom) {
      position = 1800;
      slider->SetPos(kCutoffMaximum);
    }
    light->cutoff = static_cast<float>(position) * 0.1f;
  } else if (id == IDC_SPOT_EXPONENT) {
    light->exponent = static_cast<float>(position) * 0.1f;
  } else {
    return;
  }
  Hub().InvalidateView(view);
}
