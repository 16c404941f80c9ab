/*
 * Drives the light sheet with real clicks and key presses and checks what reaches the selected
 * light. Each test selects a light in the view and hands the view to the sheet, which fills its
 * pages from it and adds or drops the Spot tab by the light's type. Edits go straight into the
 * light, and each is expected to ask the hub for one redraw. The tests therefore compare three
 * things: the controls, the light's fields and the count of redraws.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "tests/support/GLTest.h"
#include "ui/ColorButton.h"
#include "ui/light/OGLLightPropSheet.h"
#include "view/OGLView.h"

namespace {

// Records the view redraws the light pages ask for.
class CLightHub : public lvxtest::CTestHub {
 public:
  void InvalidateView(COGLView*) override { ++invalidations; }

  int invalidations = 0;
};

class LightSheetTest : public lvxtest::GLTest {
 protected:
  // The hub goes in before the sheet exists, so it catches requests from the start. No light is
  // selected yet when the sheet is shown.
  void SetUp() override {
    GLTest::SetUp();
    previous = SetHub(&lightHub);
    view.scene = new COGLScene();
    point = new COGLPointLight(0.0f, 1.0f, 3.0f);
    point->name = "Default";
    view.scene->AddLight(point);
    spot = new COGLSpotLight(1.0f, 2.0f, 3.0f);
    view.scene->AddLight(spot);
    ASSERT_TRUE(sheet.Create());
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  }
  void TearDown() override {
    view.ReleaseResources();  // the lights go while the test context is current
    SetHub(previous);
    GLTest::TearDown();
  }

  // Selecting alone does not fill the pages in these tests; SetView makes the sheet take up the
  // view's current selection, so it comes second.
  void Select(COGLLight* light) {
    view.SetSelection(light);
    sheet.SetView(&view);
  }

  std::vector<std::string> Tabs() const {
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.GetTabControl()->GetItemCount(); ++i)
      tabs.push_back(sheet.GetTabControl()->GetItemText(i));
    return tabs;
  }

  // One step to the right from position, as the keyboard gives it.
  void StepFrom(CSliderCtrl* slider, int position) {
    // Placing the slider must not count as an edit. Only the key press reports a change, and the
    // cutoff test relies on that when it expects one redraw a step.
    slider->SetPos(position);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
  }

  // The default point lies near the left edge, where a check box or radio button has its mark; a
  // click in the empty space beside the text might miss.
  void Click(int id, QPoint at = QPoint(6, 6)) {
    QTest::mouseClick(sheet.generalPage.GetDlgItem(id), Qt::LeftButton, Qt::NoModifier, at);
  }

  CLightHub lightHub;
  CHub* previous = nullptr;
  COGLView view;
  COGLPointLight* point = nullptr;
  COGLSpotLight* spot = nullptr;
  // Declared after the view, so it is destroyed before the view it was given.
  COGLLightPropSheet sheet;
};

TEST_F(LightSheetTest, TheSpotTabIsThereOnlyForSpotLights) {
  // Before the first selection both pages are still in the sheet.
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"General", "Spot"}));
  Select(point);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"General"}));
  EXPECT_EQ(sheet.spotPage.GetSafeHwnd(), nullptr);

  Select(spot);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"General", "Spot"}));
  EXPECT_EQ(sheet.GetActivePage(), &sheet.generalPage);
  EXPECT_EQ(sheet.spotPage.light, spot);
  ASSERT_TRUE(sheet.SetActivePage(1));
  // A new spot light: cutoff 30, exponent 0.
  EXPECT_EQ(sheet.spotPage.GetDlgItem<CSliderCtrl>(IDC_SPOT_CUTOFF)->GetPos(), 300);
  EXPECT_EQ(sheet.spotPage.GetDlgItem<CSliderCtrl>(IDC_SPOT_EXPONENT)->GetPos(), 0);
  // The exponent also has ten positions to a unit: 1280 is 128, the highest exponent OpenGL takes
  // for a spot light.
  EXPECT_EQ(sheet.spotPage.GetDlgItem<CSliderCtrl>(IDC_SPOT_EXPONENT)->GetRangeMax(), 1280);
  // The attenuation sliders exist on the page but can be neither seen nor used. The ASSERT guards
  // the calls on the pointer below.
  for (int hidden : {IDC_SPOT_CONSTANT, IDC_SPOT_LINEAR, IDC_SPOT_QUADRATIC}) {
    QWidget* slider = sheet.spotPage.GetDlgItem(hidden);
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->isVisible());
    EXPECT_FALSE(slider->isEnabled());
  }

  // Back to a point light removes the tab and the page's window; a spot light
  // again brings it back, on the General page.
  Select(point);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"General"}));
  EXPECT_EQ(sheet.spotPage.GetSafeHwnd(), nullptr);
  // Changed behind the sheet's back while the point light is shown, so the value can reach the
  // slider only by being read again on selection.
  spot->cutoff = 180.0f;
  Select(spot);
  EXPECT_EQ(Tabs(), (std::vector<std::string>{"General", "Spot"}));
  EXPECT_EQ(sheet.GetActiveIndex(), 0);
  ASSERT_TRUE(sheet.SetActivePage(1));
  // 180 degrees is a case of its own at the end of the range, 1000, and not 1800 as ten positions
  // a degree would give.
  EXPECT_EQ(sheet.spotPage.GetDlgItem<CSliderCtrl>(IDC_SPOT_CUTOFF)->GetPos(), 1000);
}

TEST_F(LightSheetTest, CutoffAboveNinetyDegreesJumpsTo180) {
  Select(spot);
  ASSERT_TRUE(sheet.SetActivePage(1));
  auto* cutoff = sheet.spotPage.GetDlgItem<CSliderCtrl>(IDC_SPOT_CUTOFF);
  struct Case {
    int from;  // the slider moves one step right from here
    float cutoff;
    int position;
  };
  // OpenGL allows a cutoff of 0 to 90 degrees or exactly 180. So 899 steps to 900 and gives 90,
  // while 900 steps to 901, which is past the limit: the light gets 180 and the thumb goes to
  // 1000. Low down, 0 steps to 1 and gives 0.1.
  const Case cases[] = {{899, 90.0f, 900},   {900, 180.0f, 1000}, {949, 180.0f, 1000},
                        {999, 180.0f, 1000}, {299, 30.0f, 300},   {0, 0.1f, 1}};
  for (const Case& c : cases) {
    const int before = lightHub.invalidations;
    StepFrom(cutoff, c.from);
    EXPECT_FLOAT_EQ(spot->cutoff, c.cutoff) << "from " << c.from;
    EXPECT_EQ(cutoff->GetPos(), c.position) << "from " << c.from;
    // One redraw even where the thumb is moved on to 1000, so that correction must not report a
    // second change.
    EXPECT_EQ(lightHub.invalidations, before + 1);
  }

  auto* exponent = sheet.spotPage.GetDlgItem<CSliderCtrl>(IDC_SPOT_EXPONENT);
  // 127 steps to 128, a tenth of which is 12.8.
  StepFrom(exponent, 127);
  EXPECT_FLOAT_EQ(spot->exponent, 12.8f);
  EXPECT_FLOAT_EQ(spot->constantAttenuation, 1.0f);
}

TEST_F(LightSheetTest, GeneralPageEditsTheLightAtOnce) {
  Select(point);
  COGLLightPageMain& page = sheet.generalPage;
  EXPECT_EQ(page.GetDlgItemText(IDC_LIGHT_NAME), "Default");
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_LIGHT_POSITIONAL));
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_LIGHT_DIRECTIONAL));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_LIGHT_ENABLED));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_LIGHT_SHOW));
  // The button holds the address of the light's own colour, not a copy of its values.
  EXPECT_EQ(page.GetDlgItem<CColorButton>(IDC_LIGHT_DIFFUSE)->GetColor(), point->diffuse);
  EXPECT_EQ(page.GetDlgItem<CColorButton>(IDC_LIGHT_SPECULAR)->GetColor(), point->specular);

  Click(IDC_LIGHT_DIRECTIONAL);
  // The fourth coordinate of an OpenGL light position tells the kinds apart: 0 is a direction, 1 a
  // place.
  EXPECT_EQ(point->w, 0.0f);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_LIGHT_POSITIONAL));
  Click(IDC_LIGHT_POSITIONAL);
  EXPECT_EQ(point->w, 1.0f);
  Click(IDC_LIGHT_ENABLED);
  EXPECT_EQ(point->enabled, 0);
  // Switching the light off leaves its marker in view; the two settings are independent.
  EXPECT_TRUE(point->marker->visible);

  const std::uint32_t pickName = point->marker->pickName;
  Click(IDC_LIGHT_SHOW);
  EXPECT_FALSE(point->marker->visible);
  // Hiding the marker sets the top bit of its pick name and keeps the rest, so showing it again
  // can restore the same name.
  EXPECT_EQ(point->marker->pickName, pickName | 0x80000000u);
  EXPECT_EQ(point->enabled, 0);
  Click(IDC_LIGHT_SHOW);
  EXPECT_EQ(point->marker->pickName, pickName);
  // Five clicks so far, one redraw each: Directional, Positional, Enabled and Show twice.
  EXPECT_EQ(lightHub.invalidations, 5);

  // A directional light shows as such when selected again.
  point->w = 0.0f;
  Select(spot);
  Select(point);
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_LIGHT_DIRECTIONAL));
  // Still off from the click further up, since selecting another light and coming back changes
  // nothing in this one.
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_LIGHT_ENABLED));
}

}  // namespace
