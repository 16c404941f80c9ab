// The Skin/Animation page's attachments: the body's tags with what each
// carries, Attach Model... from the models beside it, Detach, Show Weapon.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>

#include "assets/OGLPakFile.h"
#include "assets/OGLTexture2D.h"
#include "platform/ListBox.h"
#include "scene/OGLMD2.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TagBuilder.h"
#include "tests/support/ZipBuilder.h"
#include "tests/ui/ObjectPageFixture.h"
#include "ui/object/AttachModelDlg.h"
#include "ui/object/OGLObjectPageAnim.h"

namespace {

// The triangle model brings one frame and the rest are "run" frames: Model(3) has the base and
// run1 to run2, and Model(1) adds none.
lvxtest::Bytes Model(int frames) {
  return lvxtest::TriangleModel()
      .AddFrames("run", 1, frames - 1, {{}, {10, 0, 0, 0}, {0, 10, 0, 0}})
      .Build();
}

// Works with a body whose parts hang on it as attachments. A test builds the body from a folder or
// an archive, assembles it and shows it, after which the page lists the body's tags, each with the
// part it carries.
class ObjectPageAttachTest : public lvxtest::ObjectPageTest<COGLObjectPageAnim> {
 protected:
  // Writes all the files to one folder and loads the one named by body. Assemble looks for the
  // parts beside the body, so the files must be there first, and it runs before Show so that the
  // page lists the finished model.
  COGLMD2* ShowAssembled(const std::vector<std::pair<std::string, lvxtest::Bytes>>& files,
                         const std::string& body) {
    const std::string folder = lvxtest::TempPath("attach") + "/";
    std::filesystem::create_directories(folder);
    for (const auto& [name, bytes] : files) lvxtest::WriteWholeFile(folder + name, bytes);
    auto* model = new COGLMD2();
    model->LoadFromFile(folder + body);
    EXPECT_TRUE(model->loaded);
    model->Assemble(true);
    return Show(model);
  }
  // An entry reads "tag: part" for a tag that carries something and just "tag" for a free one.
  std::vector<std::string> Tags() const {
    std::vector<std::string> texts;
    auto* combo = page.GetDlgItem<CComboBox>(IDC_ANIM_TAG);
    for (int i = 0; i < combo->GetCount(); ++i) texts.push_back(combo->GetLBText(i));
    return texts;
  }
  // Clicks Attach Model... and picks the dialog's first model, noting what it offered.
  void AttachFirstOffered() {
    // The click below opens a modal dialog and does not return until it closes. So the answer is
    // queued beforehand and runs inside the dialog's own event loop.
    QTimer::singleShot(0, [this] {
      auto* dialog = dynamic_cast<CAttachModelDlg*>(QApplication::activeModalWidget());
      // Inside the lambda a failed ASSERT leaves only the lambda. The dialog would then stay open
      // and hold up the click.
      ASSERT_NE(dialog, nullptr);
      auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_ATTACH_MODEL_LIST));
      for (int i = 0; i < list->GetCount(); ++i)
        offered.push_back(list->item(i)->text().toStdString());
      // Return accepts the entry that the dialog has chosen on opening, the first one.
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    Click(IDC_ANIM_ATTACH);
  }
  bool Enabled(int id) const { return page.GetDlgItem(id)->isEnabled(); }

  std::vector<std::string> offered;
};

TEST_F(ObjectPageAttachTest, ListsTheTagsAttachesAWeaponToTheHandAndDetachesIt) {
  // Each tag gets this placement three times in the tag file, once for each of the body's three
  // frames.
  const lvxtest::TagPlacement id = lvxtest::kIdentityTag;
  const std::string archive = lvxtest::WriteTempFile(
      "soldiers.pk3",
      lvxtest::BuildZip(
          {{"models/soldier/body.md2", Model(3)},
           {"models/soldier/body.tag",
            lvxtest::BuildTagFile({{"tag_head", {id, id, id}}, {"tag_rweapon", {id, id, id}}})},
           {"models/soldier/head01.md2", Model(3)},
           {"models/soldier/armour.md2", Model(1)},
           {"models/weapons/rifle/rifle.md2", Model(1)}}));
  ASSERT_TRUE(view.scene->LoadPakFile(archive));
  // Borrowed from the scene, which holds the archive.
  COGLPakFile* pak = view.scene->pakFile.get();
  auto* body = new COGLMD2();
  body->LoadFromPak(pak, pak->FindEntry("models/soldier/body.md2"));
  ASSERT_TRUE(body->loaded);
  // Assembling puts the head on its tag but leaves the hand free, as the list below shows.
  body->Assemble(true);
  Show(body);
  EXPECT_EQ(Tags(), (std::vector<std::string>{"tag_head: head01", "tag_rweapon"}));
  EXPECT_TRUE(Enabled(IDC_ANIM_DETACH));  // the head's entry is chosen first
  EXPECT_FALSE(Enabled(IDC_ANIM_SHOW_WEAPON));

  Choose(IDC_ANIM_TAG, 1);
  // The hand is still empty, so there is nothing to take off.
  EXPECT_FALSE(Enabled(IDC_ANIM_DETACH));
  // Weapons first, wherever they lie in the archive; then the body's folder.
  AttachFirstOffered();
  // Weapons are named by their full path in the archive, models of the body's folder by file name
  // alone. The body itself is not offered.
  EXPECT_EQ(offered, (std::vector<std::string>{"models/weapons/rifle/rifle.md2", "armour.md2",
                                               "head01.md2"}));
  EXPECT_EQ(Tags(), (std::vector<std::string>{"tag_head: head01", "tag_rweapon: rifle"}));
  ASSERT_EQ(body->attachments.size(), 2u);
  // The attachment goes to the tag chosen on the page, entry 1, and not to the first tag.
  EXPECT_EQ(body->attachments[1]->tag, 1);

  Click(IDC_ANIM_DETACH);
  // The tag stays in the list and only loses its part; the head is untouched.
  EXPECT_EQ(Tags(), (std::vector<std::string>{"tag_head: head01", "tag_rweapon"}));
  EXPECT_EQ(body->attachments.size(), 1u);
}

TEST_F(ObjectPageAttachTest, ThePartOnTheChosenTagHasItsOwnSkinList) {
  const lvxtest::TagPlacement id = lvxtest::kIdentityTag;
  // All three pictures have the same bytes, so the entries and textures differ only by file.
  const lvxtest::Bytes pcx = lvxtest::BuildPCX(2, 2, {1, 2, 3, 4}, lvxtest::DistinctPalette());
  COGLMD2* body = ShowAssembled(
      {{"body.md2", lvxtest::TriangleModel().AddSkin("models/s/body.pcx").Build()},
       {"body.tag", lvxtest::BuildTagFile({{"tag_head", {id}}, {"tag_rweapon", {id}}})},
       {"head01.md2", lvxtest::TriangleModel()
                          .AddSkin("models/s/face_a.pcx")
                          .AddSkin("models/s/face_b.pcx")
                          .Build()},
       {"body.pcx", pcx},
       {"face_a.pcx", pcx},
       {"face_b.pcx", pcx}},
      "body.md2");
  ASSERT_EQ(body->attachments.size(), 1u);
  COGLMD2* head = body->attachments[0]->model.get();
  ASSERT_EQ(head->skins.size(), 2u);
  auto* skins = page.GetDlgItem<CComboBox>(IDC_ANIM_PART_SKIN);
  std::vector<std::string> texts;
  for (int i = 0; i < skins->GetCount(); ++i) texts.push_back(skins->GetLBText(i));
  EXPECT_EQ(texts, (std::vector<std::string>{"<none>", "face_a", "face_b"}));
  EXPECT_EQ(skins->GetCurSel(), 1);

  COGLTexture2D* bodySkin = body->texture;
  Choose(IDC_ANIM_PART_SKIN, 2);
  EXPECT_EQ(head->texture, head->skins[1].get());
  EXPECT_EQ(body->texture, bodySkin);  // the body keeps its own

  Choose(IDC_ANIM_TAG, 1);  // nothing on the hand: no part, no skins
  EXPECT_FALSE(Enabled(IDC_ANIM_PART_SKIN));
  // The list is emptied, not merely disabled, so no skin of the head can be chosen for the empty
  // hand.
  EXPECT_EQ(skins->GetCount(), 0);
  Choose(IDC_ANIM_TAG, 0);
  EXPECT_TRUE(Enabled(IDC_ANIM_PART_SKIN));
  // The list was empty in between, so the choice has to be found again from the texture the head
  // wears.
  EXPECT_EQ(skins->GetCurSel(), 2);
}

TEST_F(ObjectPageAttachTest, ShowWeaponHidesAndShowsAPlayersWeapon) {
  COGLMD2* player = ShowAssembled({{"tris.md2", Model(3)}, {"weapon.md2", Model(3)}}, "tris.md2");
  // No tag file is written here; the weapon beside the player gets an entry called "weapon".
  EXPECT_EQ(Tags(), std::vector<std::string>{"weapon: weapon"});
  ASSERT_EQ(player->attachments.size(), 1u);
  ASSERT_TRUE(Enabled(IDC_ANIM_SHOW_WEAPON));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_ANIM_SHOW_WEAPON));
  Click(IDC_ANIM_SHOW_WEAPON);
  // Hiding only clears a flag on the attachment, which is why the next click can show the same
  // weapon again.
  EXPECT_FALSE(player->attachments[0]->shown);
  Click(IDC_ANIM_SHOW_WEAPON);
  EXPECT_TRUE(player->attachments[0]->shown);
}

TEST_F(ObjectPageAttachTest, APlayerAloneInItsFolderHasNothingToAttach) {
  COGLMD2* player = ShowAssembled({{"tris.md2", Model(3)}}, "tris.md2");
  // The entry is there even with nothing on it.
  EXPECT_EQ(Tags(), std::vector<std::string>{"weapon"});
  // No answer is queued for a dialog in this test, so an attach dialog opened here would wait
  // without end.
  lvxtest::ClearMessages();
  Click(IDC_ANIM_ATTACH);  // says so instead of offering an empty list
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"There is no other model beside this one to attach."});
  EXPECT_TRUE(player->attachments.empty());
}

}  // namespace
