/*
 * Drives the texture page with real clicks against a scene, then checks the object, the scene's
 * textures and the redraws asked for. A test fills the scene through AddSceneTexture, prepares a
 * box and hands it to Show, after which the page works on that object. Entries and Selected read
 * the list back through its item data, so a wrong pointer behind a right name is noticed. The
 * redraw count, the recorded texture arrivals and the file dialog's answers live in the shared
 * fixture, so some tests clear them before the step they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "platform/GL.h"
#include "platform/ListBox.h"
#include "scene/OGLBox.h"
#include "tests/ui/ObjectPageFixture.h"
#include "ui/object/OGLObjectPageTexture.h"

namespace {

class ObjectPageTextureTest : public lvxtest::ObjectPageTest<COGLObjectPageTexture> {
 protected:
  // A scene texture made from a small BMP named after name.
  COGLTexture2D* AddSceneTexture(const std::string& name) {
    // The unique_ptr owns the texture only until the scene has it.
    auto texture = std::make_unique<COGLTexture2D>();
    EXPECT_EQ(texture->LoadFromFile(lvxtest::WriteTempFile(
                  name + ".bmp", lvxtest::BuildBMP(4, 4, lvxtest::PatternPixel))),
              1);
    // Set before AddTexture, so that a list filled on the texture's arrival already sees the name
    // the tests compare with.
    texture->image->name = name;
    view.scene->AddTexture(texture.get());
    // The scene lists the texture by now. Without the release it would be deleted on return while
    // still in use.
    return texture.release();
  }

  CListBox* List() const { return page.GetDlgItem<CListBox>(IDC_TEXTURE_LIST); }

  // Entry texts with whether the entry's item data is the scene texture of
  // that name.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < List()->GetCount(); ++i) {
      const auto* texture = reinterpret_cast<const COGLTexture2D*>(List()->GetItemData(i));
      // A "!" marks an entry whose item data is null or belongs to another texture: "wood" then
      // reads "wood!" and no longer equals the expected name.
      entries.push_back(
          List()->item(i)->text().toStdString() +
          (texture && texture->image->name == List()->item(i)->text().toStdString() ? "" : "!"));
    }
    return entries;
  }

  COGLTexture2D* Selected() const {
    const int selected = List()->GetCurSel();
    return selected == LB_ERR ? nullptr
                              : reinterpret_cast<COGLTexture2D*>(List()->GetItemData(selected));
  }

  // The Use Texture box is left out on purpose: it has to stay usable while the others are off,
  // since it is what turns them on again.
  void ExpectTextureControlsEnabled(bool enabled) {
    for (int id : {IDC_TEXTURE_LIST, IDC_TEXTURE_RESET, IDC_TEXTURE_LIGHTING, IDC_TEXTURE_LOAD})
      EXPECT_EQ(page.GetDlgItem(id)->isEnabled(), enabled) << id;
  }

  void ExpectTransformReset(const COGLObject& object) {
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_EQ(object.textureRotation[axis], 0.0f) << axis;
      EXPECT_EQ(object.textureScale[axis], 1.0f) << axis;
      EXPECT_EQ(object.texturePosition[axis], 0.0f) << axis;
    }
  }

  // Gives every axis a value of its own, none of them the reset value: rotation 30, 31, 32, scale
  // 2, 3, 4 and position 0.5, 1.5, 2.5. A reset that skips one axis is therefore caught.
  static void MoveTexture(COGLObject& object) {
    for (int axis = 0; axis < 3; ++axis) {
      object.textureRotation[axis] = 30.0f + axis;
      object.textureScale[axis] = 2.0f + axis;
      object.texturePosition[axis] = 0.5f + axis;
    }
  }
};

TEST_F(ObjectPageTextureTest, ShowsTheSceneTexturesInNameOrderWithTheObjectsOneChosen) {
  // Names whose order changes with case: by character code "Marble" would
  // come before "brick".
  AddSceneTexture("wood");
  COGLTexture2D* brick = AddSceneTexture("brick");
  AddSceneTexture("Marble");
  auto* box = new COGLBox();
  box->texture = brick;
  // GL_DECAL shows as an unticked Lighting box. The plain box further down keeps its initial mode
  // and shows a ticked one.
  box->textureMode = GL_DECAL;
  Show(box);
  EXPECT_EQ(page.object, box);
  EXPECT_EQ(Entries(), (std::vector<std::string>{"brick", "Marble", "wood"}));
  EXPECT_EQ(Selected(), brick);
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_TEXTURE_USE));
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_TEXTURE_LIGHTING));
  ExpectTextureControlsEnabled(true);

  // An untextured object: nothing chosen, the texture controls off.
  auto* plain = Show(new COGLBox());
  EXPECT_EQ(page.object, plain);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_TEXTURE_USE));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_TEXTURE_LIGHTING));
  ExpectTextureControlsEnabled(false);

  // Textures the scene takes and lets go of elsewhere keep the list in name order.
  AddSceneTexture("cloth");
  // The first box gives up the texture before the scene removes it, so no object is left pointing
  // at it. The page is not shown again, so the list has to follow the scene by itself.
  box->texture = nullptr;
  ASSERT_TRUE(view.scene->RemoveTexture(brick));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"cloth", "Marble", "wood"}));
}

TEST_F(ObjectPageTextureTest, UncheckingUseTextureRemovesTheTextureAndResetsItsTransform) {
  COGLTexture2D* wood = AddSceneTexture("wood");
  auto* box = new COGLBox();
  box->texture = wood;
  MoveTexture(*box);
  Show(box);

  Click(IDC_TEXTURE_USE);
  EXPECT_EQ(box->texture, nullptr);
  ExpectTransformReset(*box);
  ExpectTextureControlsEnabled(false);
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_EQ(pageHub.invalidations, 1);

  // Checking it again enables the controls; the object gets a texture only
  // when an entry is chosen.
  Click(IDC_TEXTURE_USE);
  ExpectTextureControlsEnabled(true);
  EXPECT_EQ(box->texture, nullptr);
  // Ticking the box counts as a redraw request too, although the object still has no texture.
  EXPECT_EQ(pageHub.invalidations, 2);
  // The item's rectangle is in viewport coordinates, and a Qt item view takes its mouse events
  // there, so the click goes to the viewport and not to the list widget.
  const QRect entry = List()->visualItemRect(List()->item(0));
  QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
  EXPECT_EQ(box->texture, wood);
  EXPECT_EQ(pageHub.invalidations, 3);
}

TEST_F(ObjectPageTextureTest, ResetMatrixAndLightingChangeTheObjectAtOnce) {
  auto* box = new COGLBox();
  box->texture = AddSceneTexture("wood");
  MoveTexture(*box);
  Show(box);
  Click(IDC_TEXTURE_RESET);
  ExpectTransformReset(*box);
  // Reset touches the transform only; the texture stays on the object.
  EXPECT_EQ(box->texture, view.scene->textures[0]);
  Click(IDC_TEXTURE_LIGHTING);
  EXPECT_EQ(box->textureMode, static_cast<unsigned>(GL_DECAL));
  Click(IDC_TEXTURE_LIGHTING);
  EXPECT_EQ(box->textureMode, static_cast<unsigned>(GL_MODULATE));
  // One redraw for each of the three clicks.
  EXPECT_EQ(pageHub.invalidations, 3);
}

TEST_F(ObjectPageTextureTest, LoadAddsThePictureToTheSceneAndGivesItToTheObject) {
  auto* box = new COGLBox();
  box->texture = AddSceneTexture("wood");
  Show(box);
  // Drops what was recorded while the scene was set up, so that only the loaded picture can appear
  // below.
  recorder.texturesAdded.clear();
  AnswerFileDialogs(
      lvxtest::WriteTempFile("stone.bmp", lvxtest::BuildBMP(8, 8, lvxtest::PatternPixel)));
  Click(IDC_TEXTURE_LOAD);
  ASSERT_EQ(dialogFilters.size(), 1u);
  EXPECT_EQ(dialogFilters[0], "Texture Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||");
  EXPECT_TRUE(dialogOpen);
  EXPECT_EQ(dialogExtension, "");
  // Tests the one bit, so other flags may be set beside it.
  EXPECT_TRUE(dialogFlags & OFN_HIDEREADONLY);

  ASSERT_EQ(view.scene->textures.size(), 2u);
  COGLTexture2D* stone = view.scene->textures[1];
  // GL never generates the name 0, so a nonzero name shows that a texture object was created.
  EXPECT_NE(stone->textureName, 0u);
  EXPECT_EQ(box->texture, stone);
  EXPECT_EQ(Selected(), stone);
  EXPECT_EQ(List()->GetCount(), 2);
  EXPECT_EQ(recorder.texturesAdded, (std::vector<COGLTexture2D*>{stone}));
  EXPECT_TRUE(lvxtest::MessageTexts().empty());

  // Cancelling changes nothing.
  AnswerFileDialogs("");
  Click(IDC_TEXTURE_LOAD);
  EXPECT_EQ(view.scene->textures.size(), 2u);
  EXPECT_EQ(box->texture, stone);
}

TEST_F(ObjectPageTextureTest, APictureThatDoesNotLoadShowsItsMessageAndChangesNothing) {
  COGLTexture2D* wood = AddSceneTexture("wood");
  auto* box = new COGLBox();
  box->texture = wood;
  Show(box);
  recorder.texturesAdded.clear();
  // Messages and redraws are cleared for each picture so that every fault is judged alone, while
  // the scene carries over: a texture wrongly added by one round would also show in the next.
  for (const lvxtest::BrokenPicture& picture : lvxtest::BrokenPictures()) {
    SCOPED_TRACE(picture.fault);
    lvxtest::ClearMessages();
    pageHub.invalidations = 0;
    AnswerFileDialogs(picture.path);
    Click(IDC_TEXTURE_LOAD);
    EXPECT_EQ(lvxtest::MessageTexts(), (std::vector<std::string>{"Could not load Bitmap."}));
    EXPECT_EQ(view.scene->textures, (std::vector<COGLTexture2D*>{wood}));
    EXPECT_EQ(box->texture, wood);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"wood"}));
    EXPECT_EQ(Selected(), wood);
    EXPECT_TRUE(recorder.texturesAdded.empty());
    EXPECT_EQ(pageHub.invalidations, 0);
  }
}

}  // namespace
