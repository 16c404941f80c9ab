/*
 * Checks the colour picker and the colour buttons that open it, from the HSV conversion up to the
 * pixels drawn. The picker holds a pointer to the caller's colour and writes slider moves and
 * field clicks straight into it, then asks the hub to redraw the view. A recording hub takes the
 * place of the application's hub, so redraws can be counted and relayed calls compared. Widgets
 * are driven with Qt events and their results read from grabbed images. The drawing tests set a
 * palette of their own instead of a hub.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Hub.h"
#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"
#include "ui/ColorButton.h"
#include "ui/OGLColorPickerPageMain.h"
#include "ui/OGLColorPickerSheet.h"
#include "view/OGLView.h"

namespace {

// Records the relays a colour button and the picker use.
class CPickerHub : public CHub {
 public:
  void InvalidateView(COGLView* view) override { invalidated.push_back(view); }
  void ShowColorPicker() override { calls.push_back("show"); }
  void SetColorPickerTarget(COGLView* view, const std::string& caption, void* button) override {
    // Shares one list with ShowColorPicker, so a test can check the order of the two calls as well
    // as their arguments.
    calls.push_back("target " + caption);
    targetView = view;
    targetButton = button;
  }
  std::vector<COGLView*> invalidated;
  std::vector<std::string> calls;
  COGLView* targetView = nullptr;
  void* targetButton = nullptr;
};

class HubTest : public ::testing::Test {
 protected:
  // The hub is global. The previous one is put back after each test, because this one is destroyed
  // with the fixture.
  void SetUp() override { previous = SetHub(&hub); }
  void TearDown() override { SetHub(previous); }
  CPickerHub hub;
  CHub* previous = nullptr;
};

TEST(HsvToRgbTest, SectorsOfTheHueCircle) {
  struct Case {
    float hue, saturation, value;
    std::array<float, 3> rgb;
  };
  // Full saturation and value make the sectors easy to follow: 330 lies halfway from magenta at
  // 300 to red at 360, so blue is 0.5. With saturation 0.5 the lower channels rise to value * (1 -
  // saturation) = 0.5.
  const Case cases[] = {
      {123.0f, 0.0f, 0.25f, {0.25f, 0.25f, 0.25f}},  // grey whatever the hue
      {0.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f}},
      {360.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.0f}},  // 360 is 0
      {60.0f, 1.0f, 1.0f, {1.0f, 1.0f, 0.0f}},
      {120.0f, 1.0f, 0.5f, {0.0f, 0.5f, 0.0f}},
      {180.0f, 1.0f, 1.0f, {0.0f, 1.0f, 1.0f}},
      {240.0f, 0.5f, 1.0f, {0.5f, 0.5f, 1.0f}},
      {300.0f, 1.0f, 1.0f, {1.0f, 0.0f, 1.0f}},
      {330.0f, 1.0f, 1.0f, {1.0f, 0.0f, 0.5f}},
      {30.0f, 1.0f, 1.0f, {1.0f, 0.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    // Starts outside the valid range so that an output left unwritten is noticed.
    std::array<float, 3> rgb = {-1.0f, -1.0f, -1.0f};
    HsvToRgb(c.hue, c.saturation, c.value, rgb[0], rgb[1], rgb[2]);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(rgb[i], c.rgb[i], 1e-6f) << "hue " << c.hue << " " << i;
  }
  // Beyond the circle the outputs are left alone.
  float r = 7.0f, g = 7.0f, b = 7.0f;
  HsvToRgb(400.0f, 1.0f, 1.0f, r, g, b);
  EXPECT_EQ(r + g + b, 21.0f);
}

// A sheet created and shown, a colour button bound to a colour, and a
// windowless view to redraw.
class ColorPickerTest : public HubTest {
 protected:
  void SetUp() override {
    // Installs the recording hub before the sheet creates its windows.
    HubTest::SetUp();
    ASSERT_TRUE(sheet.Create());
    sheet.show();
    // The page must really be on screen, as the tests rely on its layout, on focus and on mouse
    // positions.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    button.SetColor(&view, color);
    page = &sheet.page;
  }

  QRgb FieldPixelOnScreen(int x, int y) {
    // Grabs the whole page and addresses the field in widget coordinates, which match image pixels
    // at a device pixel ratio of 1.
    const QImage image = page->GetSafeHwnd()->grab().toImage();
    return image.pixel(page->colorField.left() + x, page->colorField.top() + y);
  }

  // Coordinates count from the field's corner and may lie outside it; the event goes to the page
  // either way.
  void ClickField(int x, int y) {
    QTest::mouseClick(page->GetSafeHwnd(), Qt::LeftButton, Qt::NoModifier,
                      page->colorField.topLeft() + QPoint(x, y));
  }

  // Members are destroyed in reverse order, so the sheet goes before the button, the colour and
  // the view it may point to.
  COGLView view;
  float color[4] = {0.5f, 0.25f, 1.0f, 0.75f};
  CColorButton button;
  COGLColorPickerSheet sheet;
  COGLColorPickerPageMain* page = nullptr;
};

TEST_F(ColorPickerTest, WithoutATargetTheSlidersAreDisabledAndClicksDoNothing) {
  EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), "Background Color");
  // A null button means no target: the tab text changes from its initial caption and the sliders
  // are disabled, though their range stays set.
  page->SetTarget(&view, "", nullptr);
  EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), "No Color Selected");
  EXPECT_FALSE(page->redSlider->isEnabled());
  EXPECT_FALSE(page->blueSlider->isEnabled());
  EXPECT_EQ(page->redSlider->GetRangeMax(), 255);
  ClickField(5, 5);
  EXPECT_EQ(page->red + page->green + page->blue, 0);
  EXPECT_TRUE(hub.invalidated.empty());
}

TEST_F(ColorPickerTest, ATargetShowsItsColourTruncatedAndACaptionCutTo50) {
  const std::string caption(60, 'c');
  page->SetTarget(&view, caption + "", &button);
  EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), std::string(50, 'c'));
  EXPECT_TRUE(page->greenSlider->isEnabled());
  // 0.5 * 255 = 127.5 shows as 127.
  EXPECT_EQ(page->redSlider->GetPos(), 127);
  // 0.25 * 255 = 63.75 is cut to 63 in the same way, while 1.0 gives the full 255.
  EXPECT_EQ(page->greenSlider->GetPos(), 63);
  EXPECT_EQ(page->blueSlider->GetPos(), 255);
  // Compares addresses: the page edits the caller's array, not a copy of it.
  EXPECT_EQ(page->color, color);

  sheet.SetTarget(&view, "Default Diffuse", &button);
  EXPECT_EQ(sheet.GetTabControl()->GetItemText(0), "Default Diffuse");
}

TEST_F(ColorPickerTest, MovingASliderWritesTheTargetAtOnceAndRedraws) {
  page->SetTarget(&view, "Shadow", &button);
  page->redSlider->setFocus();
  // One key step takes red from 127 to 128; the factor below is 1/255, rounded.
  QTest::keyClick(page->redSlider, Qt::Key_Right);
  EXPECT_EQ(page->red, 128);
  EXPECT_FLOAT_EQ(color[0], 128 * 0.003921569f);
  EXPECT_NEAR(color[0], 0.50196f, 1e-5f);
  // Storing the slider's 63 would turn green into about 0.247, so an exact 0.25 shows that the
  // moved channel alone is written back.
  EXPECT_FLOAT_EQ(color[1], 0.25f);  // the others are untouched
  EXPECT_FLOAT_EQ(color[3], 0.75f);  // alpha is never edited
  EXPECT_EQ(hub.invalidated, std::vector<COGLView*>{&view});

  // Dragging redraws the view at every step, before the release.
  QStyleOptionSlider option;
  // Describes the slider to the style by hand to learn where the handle is. Blue is 255, so the
  // handle sits at the right end.
  option.initFrom(page->blueSlider);
  option.orientation = Qt::Horizontal;
  option.maximum = 255;
  option.sliderPosition = 255;
  option.sliderValue = 255;
  const QRect handle = page->blueSlider->style()->subControlRect(
      QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, page->blueSlider);
  QPoint at = handle.center();
  QTest::mousePress(page->blueSlider, Qt::LeftButton, Qt::NoModifier, at);
  for (int step = 0; step < 3; ++step) {
    at -= QPoint(15, 0);
    // A move carries no button of its own, but the left one must be listed as held or the slider
    // would not treat it as a drag.
    QMouseEvent move(QEvent::MouseMove, at, page->blueSlider->mapToGlobal(at), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(page->blueSlider, &move);
  }
  // One redraw from the key and one from each of the three moves; the press on the handle's centre
  // adds none.
  EXPECT_EQ(hub.invalidated.size(), 4u);
  QTest::mouseRelease(page->blueSlider, Qt::LeftButton, Qt::NoModifier, at);
  // How far 45 pixels carry the slider depends on the style, so no exact value is expected; the
  // stored colour must just agree with it.
  EXPECT_LT(page->blue, 255);
  EXPECT_FLOAT_EQ(color[2], page->blue * 0.003921569f);
}

TEST_F(ColorPickerTest, TheFieldIsRenderedOnceAndAClickTakesItsColour) {
  // The field sits centred on the bottom edge of the page.
  const QWidget* window = page->GetSafeHwnd();
  // Half of the width left over goes to each side: a 400-pixel page puts the field at x = 47.
  EXPECT_EQ(page->colorField, QRect((window->width() - 306) / 2, window->height() - 22, 306, 22));
  EXPECT_EQ(page->colorFieldBitmap.size(), QSize(306, 22));
  EXPECT_EQ(page->colorFieldBitmap.pixel(0, 0), qRgb(0, 0, 0));  // unpainted frame
  EXPECT_EQ(page->colorFieldBitmap.pixel(305, 21), qRgb(0, 0, 0));
  EXPECT_EQ(page->colorFieldBitmap.pixel(150, 1), qRgb(255, 255, 255));  // top row white
  // Column 1 is hue 0, red. The weaker channels are 255 / 11 = 23.18, cut to 23.
  EXPECT_EQ(page->colorFieldBitmap.pixel(1, 11), qRgb(255, 23, 23));
  // Row 20 has value 2/11: 46 in its brightest channel.
  EXPECT_EQ(qRed(page->colorFieldBitmap.pixel(1, 20)), 46);
  // The painted page shows the bitmap.
  EXPECT_EQ(FieldPixelOnScreen(1, 11), qRgb(255, 23, 23));

  page->SetTarget(&view, "Fog", &button);
  // A click in the white top row raises all three channels, whatever the hue of that column.
  ClickField(77, 1);
  EXPECT_EQ((std::array<int, 3>{page->red, page->green, page->blue}),
            (std::array<int, 3>{255, 255, 255}));
  EXPECT_FLOAT_EQ(color[0], 1.0f);
  ClickField(1, 11);
  EXPECT_EQ((std::array<int, 3>{page->red, page->green, page->blue}),
            (std::array<int, 3>{255, 23, 23}));
  EXPECT_FLOAT_EQ(color[1], 23 * 0.003921569f);
  // The sliders have to follow a click in the field, not just the stored colour.
  EXPECT_EQ(page->greenSlider->GetPos(), 23);
  EXPECT_EQ(hub.invalidated.size(), 2u);
  // Outside the field nothing is taken.
  ClickField(1, -3);
  // The click landed three pixels above the field, so the count stays at the two earlier picks.
  EXPECT_EQ(hub.invalidated.size(), 2u);
}

TEST_F(ColorPickerTest, EachGradientBarShowsItsChannelWithTheOtherTwoHeld) {
  page->SetTarget(&view, "Ambient", &button);  // 127, 63, 255
  const QImage image = page->GetSafeHwnd()->grab().toImage();
  // A bar has its width after the layout has run; a tiny one would make the pixel checks below
  // meaningless.
  ASSERT_GT(page->barWidth, 100);
  // The bar starts where the slider's groove does, and its four rows end just above the slider.
  EXPECT_EQ(page->barX, page->redSlider->x() + page->redSlider->GetChannelRect().left());
  EXPECT_EQ(page->redBarY, page->redSlider->y() - 4);
  const int last = page->barX + page->barWidth - 1;
  // The last pixel need not reach 255: a step of 1.25 over 204 pixels would give 253.75, cut to
  // 253. The expected value is therefore computed from the page's own step.
  const int lastC = static_cast<int>(page->barStep * (page->barWidth - 1)) & 255;
  for (int row = 0; row < 4; ++row) {
    // At the left end the bar's own channel is 0 while the other two keep the target's values.
    EXPECT_EQ(image.pixel(page->barX, page->redBarY + row), qRgb(0, 63, 255));
    EXPECT_EQ(image.pixel(last, page->greenBarY + row), qRgb(127, lastC, 255));
    EXPECT_EQ(image.pixel(page->barX, page->blueBarY + row), qRgb(127, 63, 0));
  }
  // Row above the bar is the page's background, not the bar.
  EXPECT_NE(image.pixel(page->barX, page->redBarY - 1), qRgb(0, 63, 255));
}

TEST_F(ColorPickerTest, ATargetButtonThatGoesLeavesNoDanglingPointer) {
  auto doomed = std::make_unique<CColorButton>();
  doomed->SetColor(&view, color);
  page->SetTarget(&view, "Doomed", doomed.get());
  // Destroying the button must clear the page's pointer to it. The colour array belongs to the
  // fixture and lives on, so the slider may still write to it and redraw.
  doomed.reset();
  EXPECT_EQ(page->button, nullptr);
  page->redSlider->setFocus();
  QTest::keyClick(page->redSlider, Qt::Key_Left);
  EXPECT_EQ(hub.invalidated.size(), 1u);
}

TEST_F(HubTest, PickColorShowsThePickerThenTargetsTheButton) {
  COGLView view;
  float color[3] = {0.0f, 0.0f, 0.0f};
  CColorButton button;
  button.SetColor(&view, color);
  EXPECT_EQ(button.GetColor(), color);
  // The button reaches the picker through the hub alone, so no sheet is needed. The picker must be
  // shown before it is given its target.
  button.PickColor("Scene Shadow");
  EXPECT_EQ(hub.calls, (std::vector<std::string>{"show", "target Scene Shadow"}));
  EXPECT_EQ(hub.targetView, &view);
  // The button travels as void*, and a receiver has to cast it back to the same type, so the
  // address must be that of the CColorButton.
  EXPECT_EQ(hub.targetButton, static_cast<void*>(&button));
}

// Distinct desktop colours, so each line of the drawing can be told apart.
class ColorButtonDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The palette belongs to the whole application; without restoring it, later tests would draw
    // with these colours.
    saved = QApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Dark, QColor(100, 100, 100));
    palette.setColor(QPalette::Shadow, QColor(10, 10, 10));
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Midlight, QColor(225, 225, 225));
    QApplication::setPalette(palette);
  }
  void TearDown() override { QApplication::setPalette(saved); }
  QPalette saved;
};

TEST_F(ColorButtonDrawingTest, RaisedFaceAndSunkenSwatchOfTheColour) {
  COGLView view;
  float color[3] = {0.5f, 0.25f, 1.0f};
  CColorButton button;
  button.resize(60, 24);
  button.SetColor(&view, color);
  const QImage image = button.grab().toImage();
  // From the outside in: outer edge at 0, inner edge at 1, face from 2, swatch edge at 5. The
  // colour starts at 6 and ends at r - 7 = 53 across and b - 7 = 17 down.
  const int r = 60, b = 24;
  EXPECT_EQ(image.pixel(0, 0), qRgb(250, 250, 250));          // highlight, top left
  EXPECT_EQ(image.pixel(r - 1, 5), qRgb(10, 10, 10));         // dark shadow, right
  EXPECT_EQ(image.pixel(5, b - 1), qRgb(10, 10, 10));         // and bottom
  EXPECT_EQ(image.pixel(1, 1), qRgb(225, 225, 225));          // inner light
  EXPECT_EQ(image.pixel(r - 2, 5), qRgb(100, 100, 100));      // inner shadow
  EXPECT_EQ(image.pixel(2, 2), qRgb(200, 200, 200));          // face frame
  EXPECT_EQ(image.pixel(5, 5), qRgb(100, 100, 100));          // swatch edge, top left
  EXPECT_EQ(image.pixel(r - 6, b - 6), qRgb(225, 225, 225));  // and bottom right
  // trunc(c * 255) per channel.
  EXPECT_EQ(image.pixel(6, 6), qRgb(127, 63, 255));
  EXPECT_EQ(image.pixel(r - 7, b - 7), qRgb(127, 63, 255));
}

TEST_F(ColorButtonDrawingTest, PressedFaceWhileHeldDown) {
  float color[3] = {0.0f, 1.0f, 0.0f};
  CColorButton button;
  button.resize(60, 24);
  button.SetColor(nullptr, color);
  // Sets the pressed look directly, without a mouse event, so no click follows.
  button.setDown(true);
  const QImage image = button.grab().toImage();
  // Pressed, the dark lines move to the top left, where the raised button has its light ones.
  EXPECT_EQ(image.pixel(0, 0), qRgb(10, 10, 10));
  EXPECT_EQ(image.pixel(1, 1), qRgb(100, 100, 100));
  EXPECT_EQ(image.pixel(2, 2), qRgb(200, 200, 200));
  EXPECT_EQ(image.pixel(30, 12), qRgb(0, 255, 0));
}

}  // namespace
