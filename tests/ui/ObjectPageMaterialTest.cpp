/*
 * Checks how the material page turns its preset list, two sliders and four colour buttons into a
 * box's material, and how it reads that material back. Changes go from a control to the box and
 * from there to the hub as a redraw request, which the tests count. The shown preset is found
 * again from the box's values, so much of the checking is a round trip: apply, reselect, compare.
 * Both sliders store scaled integers: shininess is (1280 - position) / 10 and alpha is 1 -
 * position / 1000.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/SliderCtrl.h"
#include "scene/MaterialPreset.h"
#include "scene/OGLBox.h"
#include "scene/OGLLight.h"
#include "tests/ui/ObjectPageFixture.h"
#include "ui/ColorButton.h"
#include "ui/object/OGLObjectPageMaterial.h"

namespace {

class ObjectPageMaterialTest : public lvxtest::ObjectPageTest<COGLObjectPageMaterial> {
 protected:
  CComboBox* Presets() const { return page.GetDlgItem<CComboBox>(IDC_MATERIAL_PRESET); }
  CSliderCtrl* Slider(int id) const { return page.GetDlgItem<CSliderCtrl>(id); }
  int Position(int id) const { return Slider(id)->GetPos(); }
  // The preset index the combo shows, or -1.
  int ShownPreset() const {
    // The list is sorted by name, so an entry's position says nothing about the preset; its table
    // index is in the item data.
    const int selected = Presets()->GetCurSel();
    return selected == CB_ERR ? -1 : static_cast<int>(Presets()->GetItemData(selected));
  }
  void ChoosePreset(const std::string& name) {
    const int entry = Presets()->FindStringExact(name);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(entry, CB_ERR) << name;
    Choose(IDC_MATERIAL_PRESET, entry);
  }
  // Moves a slider one step with the keyboard from the given position.
  void Step(int id, int from, Qt::Key key) {
    // The key adds the last step, so the slider ends next to from: 499 with Key_Right gives 500.
    Slider(id)->SetPos(from);
    Slider(id)->setFocus();
    QTest::keyClick(Slider(id), key);
  }
  // Loads the page without an object in between, so what it shows afterwards comes from the object
  // and not from controls left as they were.
  void Reselect(COGLObject* object) {
    view.SetSelection(nullptr);
    page.SetView(&view);
    view.SetSelection(object);
    page.SetView(&view);
  }
  // Compares exactly, as preset colours should arrive unrounded. Alpha is passed apart because a
  // preset's colours are compared by three components only.
  static void ExpectColor(const float* color, const float* rgb, float alpha) {
    EXPECT_EQ(color[0], rgb[0]);
    EXPECT_EQ(color[1], rgb[1]);
    EXPECT_EQ(color[2], rgb[2]);
    EXPECT_EQ(color[3], alpha);
  }
};

TEST_F(ObjectPageMaterialTest, ANewBoxShowsNoPresetAndTheSliderEnds) {
  Show(new COGLBox());
  ASSERT_EQ(Presets()->GetCount(), kMaterialPresetCount);
  EXPECT_TRUE(Presets()->IsSorted());
  // Sorted by name, each entry carrying its table index.
  for (int i = 0; i < Presets()->GetCount(); ++i) {
    const auto index = Presets()->GetItemData(i);
    // Must hold before index is used on the table below.
    ASSERT_LT(index, static_cast<std::uintptr_t>(kMaterialPresetCount));
    EXPECT_EQ(Presets()->GetLBText(i), kMaterialPresets[index].name);
    if (i > 0) {
      // Strictly less, so two presets of the same name would fail here as well.
      EXPECT_LT(Presets()->GetLBText(i - 1), Presets()->GetLBText(i));
    }
  }
  EXPECT_EQ(Presets()->GetLBText(0), "black");
  EXPECT_EQ(ShownPreset(), -1);
  EXPECT_EQ(Slider(IDC_MATERIAL_SHININESS)->GetRangeMax(), 1280);
  EXPECT_EQ(Slider(IDC_MATERIAL_SHININESS)->GetTicFreq(), 128);
  EXPECT_EQ(Slider(IDC_MATERIAL_TRANSPARENCY)->GetRangeMax(), 1000);
  EXPECT_EQ(Slider(IDC_MATERIAL_TRANSPARENCY)->GetTicFreq(), 100);
  // Shininess runs backwards: a new box has 0, which is the right end. Transparency 0 is the left
  // end, fully opaque.
  EXPECT_EQ(Position(IDC_MATERIAL_SHININESS), 1280);
  EXPECT_EQ(Position(IDC_MATERIAL_TRANSPARENCY), 0);
}

TEST_F(ObjectPageMaterialTest, GoldGivesItsMaterialAndIsShownAgainAfterReselecting) {
  COGLBox* box = Show(new COGLBox());
  // Gives the box a glow that the preset has to remove; otherwise the check for black emission
  // would prove nothing.
  box->emission[0] = 0.3f;
  pageHub.invalidations = 0;
  ChoosePreset("gold");
  // Table index 10, not the entry's place in the sorted list.
  const MaterialPreset& gold = kMaterialPresets[10];
  ExpectColor(box->ambient, gold.ambient, 1.0f);
  ExpectColor(box->diffuse, gold.diffuse, 1.0f);
  ExpectColor(box->specular, gold.specular, 1.0f);
  constexpr float kBlack[3] = {0.0f, 0.0f, 0.0f};
  ExpectColor(box->emission, kBlack, 1.0f);
  EXPECT_FLOAT_EQ(box->shininess, 51.2f);
  // 1280 - 51.2 * 10 = 768.
  EXPECT_EQ(Position(IDC_MATERIAL_SHININESS), 768);
  EXPECT_GE(pageHub.invalidations, 1);
  // The picker lets go of whatever colour it was editing.
  ASSERT_FALSE(pageHub.pickerTargets.empty());
  EXPECT_EQ(pageHub.pickerTargets.back().caption, "");
  EXPECT_EQ(pageHub.pickerTargets.back().button, nullptr);

  Reselect(box);
  EXPECT_EQ(Presets()->GetLBText(Presets()->GetCurSel()), "gold");
  EXPECT_EQ(Position(IDC_MATERIAL_SHININESS), 768);
}

TEST_F(ObjectPageMaterialTest, EveryPresetIsRecognisedOnceApplied) {
  COGLBox* box = Show(new COGLBox());
  // Each preset must be distinguishable by its material alone: if two table rows held the same
  // values, one of them would be shown under the other's index.
  for (int i = 0; i < kMaterialPresetCount; ++i) {
    ChoosePreset(kMaterialPresets[i].name);
    Reselect(box);
    EXPECT_EQ(ShownPreset(), i) << kMaterialPresets[i].name;
    // The cast cuts off the fraction just as the page has to. A preset shininess of 0.4 gives 0.4
    // * 128 * 10 = 512, so position 768.
    EXPECT_EQ(Position(IDC_MATERIAL_SHININESS),
              1280 - static_cast<int>(kMaterialPresets[i].shininess * 128.0f * 10.0f))
        << kMaterialPresets[i].name;
  }
}

TEST_F(ObjectPageMaterialTest, TransparencyGoesToAllFourAlphasAndHidesThePreset) {
  COGLBox* box = Show(new COGLBox());
  ChoosePreset("jade");
  // Ends at 500, so alpha is 1 - 500 / 1000 = 0.5.
  Step(IDC_MATERIAL_TRANSPARENCY, 499, Qt::Key_Right);
  EXPECT_EQ(Position(IDC_MATERIAL_TRANSPARENCY), 500);
  for (const float* color : {box->ambient, box->diffuse, box->specular, box->emission})
    EXPECT_EQ(color[3], 0.5f);
  EXPECT_TRUE(box->transparent);
  // Not re-evaluated while dragging, but gone once the page is loaded again.
  EXPECT_EQ(ShownPreset(), 1);
  // The reload compares the material afresh, and an alpha of 0.5 matches no preset.
  Reselect(box);
  EXPECT_EQ(ShownPreset(), -1);
  EXPECT_EQ(Position(IDC_MATERIAL_TRANSPARENCY), 500);

  // Back at the left end the object is opaque again.
  QTest::keyClick(Slider(IDC_MATERIAL_TRANSPARENCY), Qt::Key_Home);
  EXPECT_EQ(box->diffuse[3], 1.0f);
  EXPECT_FALSE(box->transparent);
  // With alpha back at 1 the jade values match again, so the slider has not altered the colours.
  Reselect(box);
  EXPECT_EQ(ShownPreset(), 1);
}

TEST_F(ObjectPageMaterialTest, APresetMakesATransparentObjectOpaqueAgain) {
  COGLBox* box = Show(new COGLBox());
  // Position 300, an alpha of 0.7.
  Step(IDC_MATERIAL_TRANSPARENCY, 299, Qt::Key_Right);
  ASSERT_TRUE(box->transparent);
  ChoosePreset("ruby");
  EXPECT_FALSE(box->transparent);
  EXPECT_EQ(box->diffuse[3], 1.0f);
  // The slider has to follow the preset, or it would show a transparency the box no longer has.
  EXPECT_EQ(Position(IDC_MATERIAL_TRANSPARENCY), 0);
}

TEST_F(ObjectPageMaterialTest, OneShininessStepClearsThePresetAndTheStepBackFindsIt) {
  COGLBox* box = Show(new COGLBox());
  ChoosePreset("gold");
  pageHub.invalidations = 0;
  Step(IDC_MATERIAL_SHININESS, 768, Qt::Key_Right);
  EXPECT_EQ(Position(IDC_MATERIAL_SHININESS), 769);
  // (1280 - 769) / 10 = 51.1: a step to the right lowers shininess.
  EXPECT_FLOAT_EQ(box->shininess, 51.1f);
  // Shininess looks for the preset at once, unlike transparency, which waits for a reload.
  EXPECT_EQ(ShownPreset(), -1);
  EXPECT_EQ(pageHub.invalidations, 1);
  // Back at 768 the value computed from the slider must match gold's 51.2 again, although it was
  // not copied from the table.
  QTest::keyClick(Slider(IDC_MATERIAL_SHININESS), Qt::Key_Left);
  EXPECT_EQ(ShownPreset(), 10);
  // The left end is the largest shininess.
  QTest::keyClick(Slider(IDC_MATERIAL_SHININESS), Qt::Key_Home);
  EXPECT_EQ(box->shininess, 128.0f);
}

TEST_F(ObjectPageMaterialTest, EachPickButtonHandsItsColourToThePickerUnderTheObjectsName) {
  COGLBox* box = Show(new COGLBox());
  // Set after the page was loaded, so the captions must be built from the name at the time of the
  // click.
  box->name = "Crate 2";
  const struct {
    int id;
    float* color;
    const char* caption;
  } buttons[] = {
      {IDC_MATERIAL_AMBIENT, box->ambient, "Crate 2 Ambient"},
      {IDC_MATERIAL_DIFFUSE, box->diffuse, "Crate 2 Diffuse"},
      {IDC_MATERIAL_SPECULAR, box->specular, "Crate 2 Specular"},
      {IDC_MATERIAL_EMISSION, box->emission, "Crate 2 Emission"},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.caption);
    auto* button = page.GetDlgItem<CColorButton>(b.id);
    ASSERT_NE(button, nullptr);
    // Compares addresses: the button works on the box's own array, so a picked colour needs no
    // copying back.
    EXPECT_EQ(button->GetColor(), b.color);
    EXPECT_EQ(button->GetView(), &view);
    pageHub.pickerTargets.clear();
    Click(b.id);
    ASSERT_EQ(pageHub.pickerTargets.size(), 1u);
    EXPECT_EQ(pageHub.pickerTargets[0].caption, b.caption);
    EXPECT_EQ(pageHub.pickerTargets[0].button, static_cast<void*>(button));
  }
}

TEST_F(ObjectPageMaterialTest, WithALightSelectedNothingChanges) {
  COGLBox* box = Show(new COGLBox());
  auto* light = new COGLPointLight(0.0f, 1.0f, 3.0f);
  view.scene->AddLight(light);
  // The box stays in the scene but is no longer selected, and a light is no object for this page.
  view.SetSelection(light);
  page.SetView(&view);
  EXPECT_EQ(page.object, nullptr);
  pageHub.invalidations = 0;
  pageHub.pickerTargets.clear();
  // The controls still answer the user, so each handler has to cope with a null object by itself.
  ChoosePreset("gold");
  Step(IDC_MATERIAL_TRANSPARENCY, 499, Qt::Key_Right);
  Click(IDC_MATERIAL_DIFFUSE);
  EXPECT_TRUE(pageHub.pickerTargets.empty());
  EXPECT_EQ(box->shininess, 0.0f);
  EXPECT_EQ(box->diffuse[3], 1.0f);
  EXPECT_EQ(pageHub.invalidations, 0);
}

}  // namespace
