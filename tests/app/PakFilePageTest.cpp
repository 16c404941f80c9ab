// The "Pak File" page on archives whose folders hold several models: every
// model can be reached and loaded, in a pak and in a pk3 alike.
#include <QTest>
#include <filesystem>

#include "assets/OGLPakFile.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ZipBuilder.h"

namespace lvxtest {
namespace {

enum class ArchiveKind { kPak, kPk3 };

class PakFilePageTest : public FloatingWindowsTest,
                        public ::testing::WithParamInterface<ArchiveKind> {
 protected:
  // Opens an archive whose folder "soldier" holds a folder of its own and two
  // models, body.md2 (2 frames "run") before head.md2 (3 frames "nod", with a
  // skin in the archive), and whose folder "single" holds one model.
  COGLScenePagePakFile& OpenSoldierArchive() {
    const std::vector<MD2TestVertex> triangle = {{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}};
    const Bytes body = TriangleModel().AddFrames("run", 1, 1, triangle).Build();
    const Bytes head = TriangleModel()
                           .AddFrames("nod", 1, 2, triangle)
                           .AddSkin("models/soldier/head.pcx")
                           .SetSkinSize(2, 2)
                           .Build();
    const Bytes skin = BuildPCX(2, 2, {1, 2, 3, 4}, DistinctPalette());
    const std::vector<std::pair<std::string, Bytes>> items = {
        {"models/soldier/body.md2", body},      {"models/soldier/head.pcx", skin},
        {"models/soldier/gear/tris.md2", body}, {"models/soldier/head.md2", head},
        {"models/single/tris.md2", body},
    };
    std::string path;
    if (GetParam() == ArchiveKind::kPak) {
      std::vector<PakItem> pakItems;
      for (const auto& [name, data] : items) pakItems.push_back({name, data});
      path = WriteTempFile("soldier.pak", BuildPak(pakItems));
    } else {
      std::vector<ZipItem> zipItems;
      for (const auto& [name, data] : items) zipItems.push_back({name, data});
      path = WriteTempFile("soldier.pk3", BuildZip(zipItems));
    }
    app->OpenDocumentFile(path);
    COGLScenePagePakFile& page = PakFilePage();
    frame->m_pSceneSelector->sceneSheet->SetActivePage(&page);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame->m_pSceneSelector));
    return page;
  }

  // Clicks the item, then "View"; the model it added, or null.
  COGLMD2* ViewModelOf(COGLScenePagePakFile& page, HTREEITEM item) {
    Click(page.tree, item);
    EXPECT_TRUE(page.viewButton->isEnabled());
    const std::size_t before = view->scene->objects.size();
    Click(page.viewButton);
    if (view->scene->objects.size() != before + 1) return nullptr;
    return dynamic_cast<COGLMD2*>(view->scene->objects.back());
  }

  PakEntry* Entry(const std::string& name) { return view->scene->pakFile->FindEntry(name); }
};

TEST_P(PakFilePageTest, EveryModelOfAFolderIsOfferedAfterItsFoldersAndLoadsWithItsSkin) {
  COGLScenePagePakFile& page = OpenSoldierArchive();
  ASSERT_NE(view->scene->pakFile, nullptr);
  CTreeCtrl* tree = page.tree;
  HTREEITEM soldier = ChildNamed(tree, TVI_ROOT, "soldier");
  ASSERT_NE(soldier, nullptr);
  // The folder still carries the last of its models.
  EXPECT_EQ(tree->GetItemData(soldier),
            reinterpret_cast<DWORD_PTR>(Entry("models/soldier/head.md2")));

  // Opened from the keyboard, as a user would.
  Click(tree, soldier);
  QTest::keyClick(tree, Qt::Key_Right);
  ASSERT_TRUE(CTreeCtrl::Item(soldier)->isExpanded());
  EXPECT_EQ(Children(tree, soldier), (std::vector<std::string>{"gear", "body.md2", "head.md2"}));
  HTREEITEM bodyItem = ChildNamed(tree, soldier, "body.md2");
  HTREEITEM headItem = ChildNamed(tree, soldier, "head.md2");
  EXPECT_EQ(tree->GetItemData(bodyItem),
            reinterpret_cast<DWORD_PTR>(Entry("models/soldier/body.md2")));
  EXPECT_EQ(tree->GetChildItem(bodyItem), nullptr);

  // A model chosen by its file is named after it, one by its folder after that.
  COGLMD2* body = ViewModelOf(page, bodyItem);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->name, "body");
  EXPECT_EQ(body->frameCount, 2);
  EXPECT_EQ(body->GetFrameName(1), "run");

  COGLMD2* head = ViewModelOf(page, headItem);
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->frameCount, 3);
  EXPECT_EQ(head->GetFrameName(2), "nod");
  EXPECT_EQ(head->skinsFound, std::vector<bool>{true});
  EXPECT_EQ(head->name, "head");

  // "View" on the folder loads what it loaded before: its last model.
  COGLMD2* folderModel = ViewModelOf(page, soldier);
  ASSERT_NE(folderModel, nullptr);
  EXPECT_EQ(folderModel->frameCount, 3);
  EXPECT_EQ(folderModel->name, "soldier");
}

TEST_P(PakFilePageTest, AFolderOfOneModelHasNoFileItem) {
  COGLScenePagePakFile& page = OpenSoldierArchive();
  CTreeCtrl* tree = page.tree;
  HTREEITEM single = ChildNamed(tree, TVI_ROOT, "single");
  ASSERT_NE(single, nullptr);
  EXPECT_NE(CTreeCtrl::Item(single)->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  EXPECT_EQ(tree->GetChildItem(single), nullptr);
  EXPECT_EQ(tree->GetItemData(single),
            reinterpret_cast<DWORD_PTR>(Entry("models/single/tris.md2")));
  HTREEITEM soldier = ChildNamed(tree, TVI_ROOT, "soldier");
  tree->Expand(soldier);
  HTREEITEM gear = ChildNamed(tree, soldier, "gear");
  ASSERT_NE(gear, nullptr);
  EXPECT_EQ(tree->GetChildItem(gear), nullptr);
}

TEST_P(PakFilePageTest, AnArchiveCutShortOrDeletedBeforeViewSaysSoAndAddsNothing) {
  COGLScenePagePakFile& page = OpenSoldierArchive();
  const std::string path = view->scene->pakFile->path;
  HTREEITEM single = ChildNamed(page.tree, TVI_ROOT, "single");
  ASSERT_NE(single, nullptr);
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  ClearMessages();
  EXPECT_EQ(ViewModelOf(page, single), nullptr);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The archive " + path + " has changed since it was opened"});
  std::filesystem::remove(path);
  ClearMessages();
  EXPECT_EQ(ViewModelOf(page, single), nullptr);
  EXPECT_EQ(MessageTexts(),
            std::vector<std::string>{"The archive " + path +
                                     " can no longer be read: No such file or directory"});
  EXPECT_TRUE(view->scene->objects.empty());
}

// The window can be made larger: the tree grows with it, the View button
// stays beside it, and the size holds when the window is shown again.
TEST_P(PakFilePageTest, TheSceneSelectorGrowsAndItsTreeWithIt) {
  COGLScenePagePakFile& page = OpenSoldierArchive();
  QWidget* selector = frame->m_pSceneSelector;
  const QSize before = selector->size();
  const QRect tree = page.tree->geometry(), button = page.viewButton->geometry();
  selector->resize(before + QSize(200, 300));
  QApplication::processEvents();
  EXPECT_EQ(page.tree->height(), tree.height() + 300);
  EXPECT_EQ(page.tree->width(), tree.width() + 200);
  EXPECT_EQ(page.viewButton->geometry(), button.translated(200, 0));
  EXPECT_EQ(page.viewButton->size(), button.size());
  // The other pages' trees grow too, the first time they are shown.
  COGLScenePropSheet* sheet = frame->m_pSceneSelector->sceneSheet;
  sheet->SetActivePage(&sheet->selectPage);
  EXPECT_EQ(sheet->selectPage.GetDlgItem(IDC_SCENE_TREE)->height(), tree.height() + 300);

  frame->HideSceneSelector();
  frame->ToggleSceneSelector();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
  EXPECT_EQ(selector->size(), before + QSize(200, 300));
  // It never gets smaller than its pages.
  selector->resize(QSize(40, 40));
  QApplication::processEvents();
  EXPECT_GE(selector->width(), before.width());
  EXPECT_GE(selector->height(), before.height());
}

INSTANTIATE_TEST_SUITE_P(Archives, PakFilePageTest,
                         ::testing::Values(ArchiveKind::kPak, ArchiveKind::kPk3),
                         [](const auto& info) {
                           return info.param == ArchiveKind::kPak ? "Pak" : "Pk3";
                         });

}  // namespace
}  // namespace lvxtest
