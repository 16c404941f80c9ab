/*
 * Edits three floats that belong to someone else, through a pointer taken from the button in
 * SetTarget. The page keeps the same colour as bytes in red, green and blue, which drive the
 * sliders and the gradient bars. Moving a slider or clicking the colour field writes both the
 * bytes and the floats, then redraws the page, the view and the button. While color is null there
 * is nothing to edit, and both input handlers return at once. Removing an object or a light from
 * the scene clears the target unless it is one of the scene's own colours.
 */
#include "ui/OGLColorPickerPageMain.h"

#include <QPainter>
#include <QWidget>
#include <cmath>

#include "core/Hub.h"
#include "platform/PropertySheet.h"
#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"
#include "scene/OGLScene.h"
#include "ui/ColorCaptions.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Red", 7, 6, 22, 8},
    {DialogControlKind::Slider, IDC_PICKER_RED, "", 30, 4, 187, 10},
    {DialogControlKind::Static, IDC_STATIC, "Green", 7, 20, 22, 8},
    {DialogControlKind::Slider, IDC_PICKER_GREEN, "", 30, 18, 187, 10},
    {DialogControlKind::Static, IDC_STATIC, "Blue", 7, 34, 22, 8},
    {DialogControlKind::Slider, IDC_PICKER_BLUE, "", 30, 32, 187, 10},
};
constexpr DialogTemplate kTemplate = {IDD_COLOR_PICKER, "Background Color", 224, 66, kControls};

constexpr int kMaxTabTextLength = 50;
constexpr float kByteToUnit = 0.003921569f;  // 1 / 255
constexpr int kBarRows = 4;

// Truncates rather than rounds, so 0.5 gives 127. Nothing is clamped: a component above 1 gives
// more than 255.
int ToByte(float component) { return static_cast<int>(component * 255.0f); }
}  // namespace

// Takes hue in degrees from 0 to 360, the other two in 0..1. The hue circle is cut into six
// sectors of 60 degrees; i is the sector and f the position inside it. Hue 90 at full saturation
// and value gives h = 1.5, i = 1, f = 0.5, p = 0 and q = 0.5, so the result is (0.5, 1, 0).
void HsvToRgb(float hue, float saturation, float value, float& red, float& green, float& blue) {
  if (saturation == 0.0f) {
    red = green = blue = value;
    return;
  }
  // 360 would land in sector 6, where the switch leaves the outputs unset; as 0 it is the same
  // red.
  if (hue == 360.0f) hue = 0.0f;
  const float h = hue * (1.0f / 60.0f);
  const int i = static_cast<int>(std::floor(h));
  const float f = h - static_cast<float>(i);
  const float p = value * (1.0f - saturation);
  const float q = value * (1.0f - saturation * f);
  const float t = value * (1.0f - saturation * (1.0f - f));
  switch (i) {
    case 0:
      red = value, green = t, blue = p;
      break;
    case 1:
      red = q, green = value, blue = p;
      break;
    case 2:
      red = p, green = value, blue = t;
      break;
    case 3:
      red = p, green = q, blue = value;
      break;
    case 4:
      red = t, green = p, blue = value;
      break;
    case 5:
      red = value, green = p, blue = q;
      break;
    default:
      break;
  }
}

COGLColorPickerPageMain::COGLColorPickerPageMain() : CPropertyPage(kTemplate) {}

bool COGLColorPickerPageMain::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  redSlider = GetDlgItem<CSliderCtrl>(IDC_PICKER_RED);
  greenSlider = GetDlgItem<CSliderCtrl>(IDC_PICKER_GREEN);
  blueSlider = GetDlgItem<CSliderCtrl>(IDC_PICKER_BLUE);
  for (CSliderCtrl* slider : {redSlider, greenSlider, blueSlider}) {
    slider->SetRange(0, 255);
    slider->SetTicFreq(2);
  }

  // The field sits centred on the bottom edge of the page.
  const QWidget* page = GetSafeHwnd();
  colorField = QRect((page->width() - kColorFieldWidth) / 2, page->height() - kColorFieldHeight,
                     kColorFieldWidth, kColorFieldHeight);

  // Each bar spans its slider's channel in the rows just above the slider.
  const QRect channel = redSlider->GetChannelRect();
  barX = redSlider->x() + channel.left();
  barWidth = channel.width();
  // The colour change per pixel column: a channel 100 pixels wide gives 2.55, so the last column
  // shows 252.
  barStep = 255.0f / static_cast<float>(barWidth);
  redBarY = redSlider->y() - kBarRows;
  greenBarY = greenSlider->y() - kBarRows;
  blueBarY = blueSlider->y() - kBarRows;

  BuildColorField();
  // SetTarget stores only the view while the page has no window. This call completes it without a
  // button, so the sliders start disabled.
  if (view) SetTarget(view, "", nullptr);
  return true;
}

void COGLColorPickerPageMain::BuildColorField() {
  // The one-pixel frame stays black.
  colorFieldBitmap = QImage(kColorFieldWidth, kColorFieldHeight, QImage::Format_RGB32);
  colorFieldBitmap.fill(Qt::black);
  float hue = 0.0f;
  // Each column has one hue. Going down, saturation grows from 0 (white) to about 0.91 in row 11,
  // the brightest strong colour; from there value falls and the column darkens.
  for (int x = 1; x <= kColorFieldWidth - 2; ++x) {
    float saturation = 0.0f;
    float value = 1.0f;
    for (int y = 1; y <= kColorFieldHeight - 2; ++y) {
      float r = 0.0f, g = 0.0f, b = 0.0f;
      HsvToRgb(hue, saturation, value, r, g, b);
      colorFieldBitmap.setPixel(x, y, qRgb(ToByte(r), ToByte(g), ToByte(b)));
      if (y <= 10)
        saturation += 0.09090909f;
      else
        value -= 0.09090909f;
    }
    hue += 1.1842105f;
  }
}

void COGLColorPickerPageMain::SetTarget(COGLView* newView, const std::string& caption,
                                        CColorButton* newButton) {
  view = newView;
  // Comes before the window check, so the page follows the view's scene even before its controls
  // exist. The rest needs the sliders that OnInitDialog looks up.
  ListenTo(view ? view->scene : nullptr);
  if (GetSafeHwnd() == nullptr) return;
  CTabCtrl* tabs = GetParentSheet() ? GetParentSheet()->GetTabControl() : nullptr;
  if (newButton) {
    button = newButton;
    color = newButton->GetColor();
    red = color ? ToByte(color[0]) : 0;
    green = color ? ToByte(color[1]) : 0;
    blue = color ? ToByte(color[2]) : 0;
    const QString text = QString::fromStdString(caption).left(kMaxTabTextLength);
    if (tabs) tabs->SetItemText(0, text.toStdString());
  } else {
    button = nullptr;
    color = nullptr;
    red = green = blue = 0;
    if (tabs) tabs->SetItemText(0, kNoColorSelected);
  }
  // A button not yet bound to a colour gives nothing to edit either.
  const bool editable = color != nullptr;
  for (CSliderCtrl* slider : {redSlider, greenSlider, blueSlider}) slider->setEnabled(editable);
  SetSliderPositions();
  Invalidate();
}

void COGLColorPickerPageMain::OnObjectRemoved(COGLObject*) { DropItemColor(); }

void COGLColorPickerPageMain::OnLightRemoved(COGLLight*) { DropItemColor(); }

// The colour may lie inside the removed item, so the pointer must not be used again. Which item
// was removed is not checked: any removal ends the editing of a colour outside the scene's own.
// The comparison is by address, so an equal colour stored elsewhere does not count. The view is
// kept, and with it the scene being listened to.
void COGLColorPickerPageMain::DropItemColor() {
  const COGLScene* scene = ListenedScene();
  if (color == nullptr || scene == nullptr) return;
  for (const float* own :
       {scene->backgroundColor, scene->wireframeColor, scene->lightMarkerColor, scene->objectColor,
        scene->selectionColor, scene->ambientColor, scene->shadowColor, scene->fogColor})
    if (color == own) return;
  SetTarget(view, "", nullptr);
}

void COGLColorPickerPageMain::SetSliderPositions() {
  redSlider->SetPos(red);
  greenSlider->SetPos(green);
  blueSlider->SetPos(blue);
}

void COGLColorPickerPageMain::OnPaint(QPainter& painter) {
  DrawGradientBars(painter);
  painter.drawImage(colorField.topLeft(), colorFieldBitmap);
}

// Each bar varies its own component and holds the other two at their current bytes, so a column
// previews the colour the slider would give there. Changing one component therefore alters the
// other two bars as well.
void COGLColorPickerPageMain::DrawGradientBars(QPainter& painter) const {
  float step = 0.0f;
  for (int i = 0; i < barWidth; ++i) {
    const int c = static_cast<int>(step) & 255;
    const int x = barX + i;
    painter.fillRect(x, redBarY, 1, kBarRows, QColor(c, green, blue));
    painter.fillRect(x, greenBarY, 1, kBarRows, QColor(red, c, blue));
    painter.fillRect(x, blueBarY, 1, kBarRows, QColor(red, green, c));
    step += barStep;
  }
}

// Positions run from 0 to 255 and are written straight into the owner's float: 128 becomes about
// 0.502. An unknown slider changes nothing and causes no redraw.
void COGLColorPickerPageMain::OnHScroll(int id, CSliderCtrl* slider) {
  if (color == nullptr) return;
  const int position = slider->GetPos();
  switch (id) {
    case IDC_PICKER_RED:
      red = position;
      color[0] = static_cast<float>(position) * kByteToUnit;
      break;
    case IDC_PICKER_GREEN:
      green = position;
      color[1] = static_cast<float>(position) * kByteToUnit;
      break;
    case IDC_PICKER_BLUE:
      blue = position;
      color[2] = static_cast<float>(position) * kByteToUnit;
      break;
    default:
      return;
  }
  RedrawAfterChange();
}

// The picked colour is read back from the bitmap, so it is exactly the pixel shown. The black
// frame belongs to the field too, and a click on it picks black.
void COGLColorPickerPageMain::OnLButtonDown(const QPoint& point) {
  if (color == nullptr || !colorField.contains(point)) return;
  const QRgb pixel = colorFieldBitmap.pixel(point - colorField.topLeft());
  red = qRed(pixel);
  green = qGreen(pixel);
  blue = qBlue(pixel);
  color[0] = static_cast<float>(red) * kByteToUnit;
  color[1] = static_cast<float>(green) * kByteToUnit;
  color[2] = static_cast<float>(blue) * kByteToUnit;
  SetSliderPositions();
  RedrawAfterChange();
}

void COGLColorPickerPageMain::RedrawAfterChange() {
  Invalidate();
  Hub().InvalidateView(view);
  if (button) button->update();
}
