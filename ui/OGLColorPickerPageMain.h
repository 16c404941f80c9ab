#pragma once
// The Color Picker's page: red, green and blue sliders, each under a gradient
// bar showing what its slider would give, and a hue/brightness field below
// that picks a colour with one click. It edits the target colour's first three
// floats in place and redraws the view and the colour button at every change.
#include <QImage>
#include <QPointer>
#include <QRect>
#include <string>

#include "platform/PropertyPage.h"
#include "scene/SceneListener.h"
#include "ui/ColorButton.h"

class COGLView;
class CSliderCtrl;

enum : int {
  IDD_COLOR_PICKER = 157,
  IDC_PICKER_RED = 1119,
  IDC_PICKER_GREEN = 1120,
  IDC_PICKER_BLUE = 1121,
};

constexpr int kColorFieldWidth = 306;
constexpr int kColorFieldHeight = 22;

// Hue in degrees (360 counts as 0), saturation and value in 0..1. Outputs
// stay as they were for a hue outside 0..360.
void HsvToRgb(float hue, float saturation, float value, float& red, float& green, float& blue);

class COGLColorPickerPageMain : public CPropertyPage, public CSceneListener {
 public:
  COGLColorPickerPageMain();

  // Makes the button's colour the target, with the caption (its first 50
  // characters) as the tab text; without a button nothing is edited and the
  // sliders are disabled.
  void SetTarget(COGLView* view, const std::string& caption, CColorButton* button);

  // A colour of an object or light that leaves the view's scene is no longer
  // edited; the scene's own colours stay the target.
  void OnObjectRemoved(COGLObject* object) override;
  void OnLightRemoved(COGLLight* light) override;

  CSliderCtrl* redSlider = nullptr;
  CSliderCtrl* greenSlider = nullptr;
  CSliderCtrl* blueSlider = nullptr;
  COGLView* view = nullptr;
  float* color = nullptr;
  int red = 0;
  int green = 0;
  int blue = 0;
  // Goes null when the button's page window goes.
  QPointer<CColorButton> button;
  int redBarY = 0;
  int greenBarY = 0;
  int blueBarY = 0;
  int barX = 0;
  int barWidth = 0;
  float barStep = 0.0f;
  QRect colorField;
  QImage colorFieldBitmap;

 protected:
  bool OnInitDialog() override;
  void OnPaint(QPainter& painter) override;
  void OnHScroll(int id, CSliderCtrl* slider) override;
  void OnLButtonDown(const QPoint& point) override;

 private:
  void DropItemColor();
  void BuildColorField();
  void DrawGradientBars(QPainter& painter) const;
  void SetSliderPositions();
  // The view, the button and the bars show the new colour.
  void RedrawAfterChange();
};
