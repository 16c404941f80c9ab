/*
 * Tests the page that plays an MD2 model and sets its skin, animation, speed, loop and lighting.
 * Each test writes a small model and its skin to a temporary folder, loads it and shows it on the
 * page, then works the controls and compares them with the model's fields. The page keeps the two
 * in step both ways: SetView reads the model into the controls, and a click or choice writes to
 * the model. Frames advance only when a test calls Animate or presses Play in single-step mode, so
 * no result depends on time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "assets/SkinTextures.h"
#include "platform/GL.h"
#include "platform/SliderCtrl.h"
#include "scene/OGLMD2.h"
#include "tests/support/MD2Builder.h"
#include "tests/ui/ObjectPageFixture.h"
#include "ui/object/OGLObjectPageAnim.h"

namespace {

const std::vector<lvxtest::MD2TestVertex> kTriangle = {{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}};

class ObjectPageAnimTest : public lvxtest::ObjectPageTest<COGLObjectPageAnim> {
 protected:
  // A model of the frames "base", "walk1".."walk4" with one skin beside it.
  COGLMD2* ShowModel(lvxtest::MD2Builder builder) {
    // The pictures and the model share one folder. The model names its skin "models/m/skin.pcx",
    // yet the file is found beside the model, so it has to be written before the load.
    const std::string folder = lvxtest::TempPath("model") + "/";
    std::filesystem::create_directories(folder);
    lvxtest::WriteWholeFile(folder + "skin.pcx",
                            lvxtest::BuildPCX(2, 2, {1, 2, 3, 4}, lvxtest::DistinctPalette()));
    lvxtest::WriteWholeFile(folder + "tris.md2", builder.AddSkin("models/m/skin.pcx").Build());
    auto* model = new COGLMD2();
    model->LoadFromFile(folder + "tris.md2");
    // EXPECT and not ASSERT, because gtest's ASSERT returns without a value and cannot stand in a
    // function that returns a pointer.
    EXPECT_TRUE(model->loaded);
    return Show(model);
  }
  COGLMD2* ShowWalker() {
    return ShowModel(lvxtest::TriangleModel().AddFrames("walk", 1, 4, kTriangle));
  }

  CComboBox* Combo(int id) const { return page.GetDlgItem<CComboBox>(id); }
  CSliderCtrl* Speed() const { return page.GetDlgItem<CSliderCtrl>(IDC_ANIM_SPEED); }
  std::vector<std::string> Texts(int id) const {
    std::vector<std::string> texts;
    for (int i = 0; i < Combo(id)->GetCount(); ++i) texts.push_back(Combo(id)->GetLBText(i));
    return texts;
  }
  // Null when nothing is chosen. The check comes first because CB_ERR is not an index that can be
  // asked for its data.
  void* Chosen(int id) const {
    const int selected = Combo(id)->GetCurSel();
    return selected == CB_ERR ? nullptr : Combo(id)->GetItemDataPtr(selected);
  }
  bool Enabled(int id) const { return page.GetDlgItem(id)->isEnabled(); }
  // The key press makes the change that reaches the model; SetPos only chooses where it starts.
  void StepSpeedFrom(int position) {
    Speed()->SetPos(position);
    Speed()->setFocus();
    QTest::keyClick(Speed(), Qt::Key_Right);
  }
};

TEST_F(ObjectPageAnimTest, ShowsTheModelsAnimationsSkinsAndSpeed) {
  COGLMD2* model = ShowWalker();
  EXPECT_EQ(page.object, model);
  // Frames are grouped by their name without the number, so walk1 to walk4 make one entry. "<all>"
  // comes before the groups.
  EXPECT_EQ(Texts(IDC_ANIM_ANIMATION), (std::vector<std::string>{"<all>", "base", "walk"}));
  for (int i = 0; i < Combo(IDC_ANIM_ANIMATION)->GetCount(); ++i) {
    const auto* animation =
        static_cast<COGLMD2Animation*>(Combo(IDC_ANIM_ANIMATION)->GetItemDataPtr(i));
    // "<all>" carries an animation too, so a choice of any entry can be handled alike.
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->name, Texts(IDC_ANIM_ANIMATION)[i]);
  }
  EXPECT_EQ(Chosen(IDC_ANIM_ANIMATION), model->currentAnimation);
  ASSERT_EQ(model->skins.size(), 1u);
  EXPECT_EQ(Texts(IDC_ANIM_SKIN),
            (std::vector<std::string>{"<none>", model->skins[0]->image->name}));
  EXPECT_EQ(Chosen(IDC_ANIM_SKIN), model->skins[0].get());
  EXPECT_EQ(Speed()->GetRangeMin(), 0);
  EXPECT_EQ(Speed()->GetRangeMax(), 100);
  EXPECT_EQ(Speed()->GetPos(), 24);  // the default speed 0.125
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ANIM_LOOP));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ANIM_LIGHTING));
  EXPECT_TRUE(Enabled(IDC_ANIM_PLAY));
  EXPECT_FALSE(Enabled(IDC_ANIM_STOP));

  // A model without a skin shows "<none>"; speeds at or above 1 show at 100.
  model->texture = nullptr;
  model->speed = 1.5f;
  model->loop = false;
  model->textureMode = GL_DECAL;
  // The fields were changed directly, so the same view is set again to have the page read the
  // model afresh.
  page.SetView(&view);
  EXPECT_EQ(Combo(IDC_ANIM_SKIN)->GetCurSel(), 0);
  EXPECT_EQ(Speed()->GetPos(), 100);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_ANIM_LOOP));
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_ANIM_LIGHTING));
}

TEST_F(ObjectPageAnimTest, SpeedSliderMapsPositionsToSpeeds) {
  COGLMD2* model = ShowWalker();
  StepSpeedFrom(98);
  EXPECT_EQ(Speed()->GetPos(), 99);
  // Positions start at 0.025 and rise by 0.004: 0.025 + 99 * 0.004 = 0.421.
  EXPECT_FLOAT_EQ(model->speed, 0.421f);
  QTest::keyClick(Speed(), Qt::Key_Right);
  // The last position breaks the even steps: 100 gives 1.0, one whole frame at a time, and not
  // 0.425.
  EXPECT_EQ(model->speed, 1.0f);
  QTest::keyClick(Speed(), Qt::Key_Home);
  EXPECT_FLOAT_EQ(model->speed, 0.025f);
  // Position 24 read back is 0.025 + 24 * 0.004 = 0.121, not 0.125. The way there and back is not
  // exact, so showing a model must not write the slider's speed into it.
  EXPECT_EQ(COGLObjectPageAnim::SpeedToPosition(0.125f), 24);
  EXPECT_EQ(COGLObjectPageAnim::SpeedToPosition(0.025f), 0);
  EXPECT_EQ(COGLObjectPageAnim::SpeedToPosition(1.0f), 100);
}

TEST_F(ObjectPageAnimTest, PlayAndStopFollowTheModel) {
  COGLMD2* model = ShowWalker();
  Click(IDC_ANIM_PLAY);
  EXPECT_TRUE(model->animating);
  EXPECT_FALSE(Enabled(IDC_ANIM_PLAY));
  EXPECT_TRUE(Enabled(IDC_ANIM_STOP));
  // Moves the model on, so that Stop has something to rewind.
  model->Animate();
  model->Animate();
  model->Animate();
  Click(IDC_ANIM_STOP);
  EXPECT_FALSE(model->animating);
  EXPECT_EQ(model->framePosition, 0.0f);
  EXPECT_EQ(model->currentFrame, 0);
  EXPECT_TRUE(Enabled(IDC_ANIM_PLAY));
  EXPECT_FALSE(Enabled(IDC_ANIM_STOP));

  // A model of one frame cannot play.
  ShowModel(lvxtest::TriangleModel());
  // With a single frame there is nothing to advance to, so Play is off as well as Stop.
  EXPECT_FALSE(Enabled(IDC_ANIM_PLAY));
  EXPECT_FALSE(Enabled(IDC_ANIM_STOP));
}

TEST_F(ObjectPageAnimTest, SingleStepAdvancesOneFramePerPress) {
  COGLMD2* model = ShowWalker();
  Choose(IDC_ANIM_ANIMATION, 2);  // "walk"
  EXPECT_EQ(model->currentAnimation->name, "walk");
  Click(IDC_ANIM_PLAY);
  model->Animate();
  // Stepping stops the animation, rewinds it and gives Play back.
  Click(IDC_ANIM_SINGLE_STEP);
  EXPECT_FALSE(model->animating);
  EXPECT_EQ(model->framePosition, 0.0f);
  EXPECT_TRUE(Enabled(IDC_ANIM_PLAY));
  // Taken after the switch to single step, so the redraws of the earlier clicks do not count in
  // the three below.
  const int before = pageHub.invalidations;
  for (int press = 1; press <= 3; ++press) {
    Click(IDC_ANIM_PLAY);
    EXPECT_EQ(model->currentFrame, press);
    // In this mode Play moves one frame and does not start the animation, so it stays enabled for
    // the next press.
    EXPECT_FALSE(model->animating);
    EXPECT_TRUE(Enabled(IDC_ANIM_PLAY));
  }
  // Compared exactly: a step moves a whole frame without borrowing the speed field or leaving it
  // changed.
  EXPECT_EQ(model->speed, 0.125f);
  EXPECT_EQ(pageHub.invalidations, before + 3);
}

TEST_F(ObjectPageAnimTest, ChoosingASkinOrAnimationStopsTheModel) {
  COGLMD2* model = ShowWalker();
  COGLTexture2D* skin = model->skins[0].get();
  // Started first so that the choice has an animation to stop.
  Click(IDC_ANIM_PLAY);
  Choose(IDC_ANIM_SKIN, 0);
  EXPECT_EQ(model->texture, nullptr);
  EXPECT_FALSE(model->animating);
  EXPECT_TRUE(Enabled(IDC_ANIM_PLAY));
  Choose(IDC_ANIM_SKIN, 1);
  EXPECT_EQ(model->texture, skin);

  Click(IDC_ANIM_PLAY);
  model->Animate();
  Choose(IDC_ANIM_ANIMATION, 1);  // "base"
  EXPECT_EQ(model->currentAnimation->name, "base");
  EXPECT_EQ(model->framePosition, 0.0f);
  EXPECT_FALSE(model->animating);

  Click(IDC_ANIM_LOOP);
  EXPECT_FALSE(model->loop);
  Click(IDC_ANIM_LIGHTING);
  // GL_DECAL takes the colour from the texture and leaves out the lit surface colour, so it serves
  // as lighting off.
  EXPECT_EQ(model->textureMode, static_cast<unsigned>(GL_DECAL));
}

TEST_F(ObjectPageAnimTest, LoadSkinAddsItToTheModelOnly) {
  COGLMD2* model = ShowWalker();
  // A copy of the model shares its skin, and keeps it.
  COGLMD2 copy;
  copy.LoadFromFile(model->folder + "tris.md2");
  ASSERT_EQ(copy.skins.size(), 1u);
  // Both models hold the same texture object, so a change made to it in place would show on the
  // copy too.
  ASSERT_EQ(copy.skins[0], model->skins[0]);
  const std::string path = lvxtest::WriteTempFile(
      "red.pcx", lvxtest::BuildPCX(2, 2, {5, 5, 5, 5}, lvxtest::DistinctPalette()));
  AnswerFileDialogs(path);
  Click(IDC_ANIM_LOAD_SKIN);
  EXPECT_EQ(dialogFilters, (std::vector<std::string>{
                               "Texture Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||"}));
  ASSERT_EQ(model->skins.size(), 2u);
  COGLTexture2D* loaded = model->skins[1].get();
  EXPECT_EQ(model->texture, loaded);
  EXPECT_EQ(Chosen(IDC_ANIM_SKIN), loaded);
  EXPECT_EQ(Combo(IDC_ANIM_SKIN)->GetCount(), 3);
  // A skin belongs to its model; it is neither listed among the scene's textures nor announced as
  // one.
  EXPECT_TRUE(view.scene->textures.empty());
  EXPECT_TRUE(recorder.texturesAdded.empty());
  EXPECT_EQ(copy.skins.size(), 1u);
  EXPECT_EQ(copy.texture, copy.skins[0].get());
  EXPECT_EQ(model->skins[0], copy.skins[0]);

  for (const lvxtest::BrokenPicture& picture : lvxtest::BrokenPictures()) {
    SCOPED_TRACE(picture.fault);
    // Messages add up between rounds, and the check wants exactly one from this picture.
    lvxtest::ClearMessages();
    AnswerFileDialogs(picture.path);
    Click(IDC_ANIM_LOAD_SKIN);
    EXPECT_EQ(lvxtest::MessageTexts(), (std::vector<std::string>{"Could not load Bitmap."}));
    // A failed load has to leave skins, current texture and list as they were.
    EXPECT_EQ(model->skins.size(), 2u);
    EXPECT_EQ(model->texture, loaded);
    EXPECT_EQ(Combo(IDC_ANIM_SKIN)->GetCount(), 3);
    EXPECT_EQ(Chosen(IDC_ANIM_SKIN), loaded);
  }
}

TEST_F(ObjectPageAnimTest, LoadSkinOfAPictureLoadedBeforeSharesItsTextureApartFromTheModelsOwn) {
  COGLMD2* model = ShowWalker();
  const std::string path = lvxtest::WriteTempFile(
      "shared.pcx", lvxtest::BuildPCX(2, 2, {5, 6, 7, 8}, lvxtest::DistinctPalette()));
  // Another model loaded it as a skin before.
  std::shared_ptr<COGLTexture2D> earlier = CSkinTextures::LoadChosen(path);
  ASSERT_TRUE(earlier && earlier->textureName != 0);
  AnswerFileDialogs(path);
  Click(IDC_ANIM_LOAD_SKIN);
  ASSERT_EQ(model->skins.size(), 2u);
  // The same object, not an equal one: the picture is not uploaded twice.
  EXPECT_EQ(model->skins[1], earlier);
  EXPECT_EQ(Combo(IDC_ANIM_SKIN)->GetLBText(2), std::filesystem::path(path).stem().string());
  // Copied out because the test's own reference is dropped next. The model's reference must then
  // keep the GL texture alive.
  const GLuint name = earlier->textureName;
  earlier.reset();
  EXPECT_TRUE(glIsTexture(name));

  // The model's own skin file keeps its opacity; loaded by hand it drops it.
  AnswerFileDialogs(model->folder + "skin.pcx");
  Click(IDC_ANIM_LOAD_SKIN);
  ASSERT_EQ(model->skins.size(), 3u);
  // The same file gives two textures here, because they differ in keepAlpha. Sharing by path alone
  // would hand out the wrong one.
  EXPECT_NE(model->skins[2], model->skins[0]);
  EXPECT_TRUE(model->skins[0]->keepAlpha);
  EXPECT_FALSE(model->skins[2]->keepAlpha);
  EXPECT_EQ(model->texture, model->skins[2].get());
}

}  // namespace
