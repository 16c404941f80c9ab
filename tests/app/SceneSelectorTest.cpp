/*
 * Drives the Scene Selector window with clicks, menu commands and direct scene calls, then
 * compares three things that have to agree: the scene's lists of objects and lights, the view's
 * selectedItem, and the items and selection of the tree. A tree item carries the address of its
 * scene item as item data, which ties the tree to the scene. The Properties window is the second
 * follower of the selection, so several tests read its title or current sheet. ModelInFolder and
 * SampleArchive write the models and paks the tests open, and the last two tests turn to the Pak
 * File page.
 */
#include <QLabel>
#include <filesystem>

#include "assets/OGLPakFile.h"
#include "core/Hub.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/TabCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/UiDriver.h"
#include "ui/OGLDummyPropSheet.h"
#include "ui/SceneDialogTemplates.h"
#include "ui/object/OGLObjectPropSheet.h"

namespace lvxtest {
namespace {

using SceneSelectorTest = FloatingWindowsTest;

// A model file whose folder, and so the model's name, is folder.
std::string ModelInFolder(const std::string& folder) {
  // The file is called tris.md2 whatever the folder, so the folder is the only thing that tells
  // two of these models apart. create_directories also makes the parent "models" and accepts
  // folders that already exist, so repeated calls in one test are fine.
  const std::string dir = TempPath("models") + "/" + folder;
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/tris.md2";
  WriteWholeFile(path, TriangleModel().Build());
  return path;
}

TEST_F(SceneSelectorTest, ANewSceneShowsItsDefaultLightWithTheSceneSelected) {
  EXPECT_FALSE(IsChecked(ID_VIEW_SCENE_PROPERTIES));
  OpenSceneSelector();
  EXPECT_TRUE(IsChecked(ID_VIEW_SCENE_PROPERTIES));
  COGLScenePageSelect& page = SelectPage();
  CTreeCtrl* tree = page.tree;
  EXPECT_EQ(Children(tree, TVI_ROOT), std::vector<std::string>{"Scene"});
  EXPECT_EQ(Children(tree, page.sceneItem), (std::vector<std::string>{"Objects", "Lights"}));
  EXPECT_TRUE(CTreeCtrl::Item(page.sceneItem)->isExpanded());
  EXPECT_TRUE(Children(tree, page.objectsItem).empty());
  EXPECT_EQ(Children(tree, page.lightsItem), std::vector<std::string>{"Default"});
  // The item data has to be the light's own address, since names can repeat and could not identify
  // an item.
  EXPECT_EQ(tree->GetItemData(tree->GetChildItem(page.lightsItem)),
            reinterpret_cast<DWORD_PTR>(view->scene->lights.front()));
  // The Scene root stands for "nothing selected": it is no object or light, so there is nothing
  // for Delete to act on.
  EXPECT_EQ(tree->GetSelectedItem(), page.sceneItem);
  EXPECT_FALSE(page.deleteButton->isEnabled());
  COGLScenePropSheet* sheet = frame->m_pSceneSelector->sceneSheet;
  EXPECT_EQ(sheet->GetActiveIndex(), 0);
  std::vector<std::string> tabs;
  for (int i = 0; i < sheet->GetTabControl()->GetItemCount(); ++i)
    tabs.push_back(sheet->GetTabControl()->GetItemText(i));
  EXPECT_EQ(tabs,
            (std::vector<std::string>{"Selector", "Colors", "Textures", "Shadows", "Pak File"}));
  EXPECT_EQ(frame->m_pSceneSelector->GetWindowText(), "Scene Selector");
}

TEST_F(SceneSelectorTest, ClickingATreeItemSelectsItAndAGroupClearsTheSelection) {
  OpenSceneSelector();
  // This command toggles the window, so it is sent once; a second one would close Properties
  // again.
  Trigger(ID_VIEW_PROPERTIES);
  COGLScenePageSelect& page = SelectPage();
  COGLLight* light = view->scene->lights.front();
  Click(page.tree, page.tree->GetChildItem(page.lightsItem));
  EXPECT_EQ(view->selectedItem, light);
  EXPECT_TRUE(page.deleteButton->isEnabled());
  EXPECT_EQ(frame->m_pPropertiesWnd->GetWindowText(), "Light Properties");

  // Objects is a group and stands for no scene item. Choosing it empties the selection, and
  // Properties falls back to its dummy sheet instead of keeping the light's.
  Click(page.tree, page.objectsItem);
  EXPECT_EQ(view->selectedItem, nullptr);
  EXPECT_FALSE(page.deleteButton->isEnabled());
  EXPECT_EQ(frame->m_pPropertiesWnd->m_pCurrentSheet, frame->m_pPropertiesWnd->dummySheet);
  EXPECT_TRUE(frame->m_pPropertiesWnd->dummySheet->isVisible());
}

TEST_F(SceneSelectorTest, DeletingTheSelectedLightTakesItOutOfSceneAndTree) {
  OpenSceneSelector();
  Trigger(ID_VIEW_PROPERTIES);
  COGLScenePageSelect& page = SelectPage();
  Click(page.tree, page.tree->GetChildItem(page.lightsItem));
  Click(page.deleteButton);
  EXPECT_TRUE(view->scene->lights.empty());
  EXPECT_TRUE(Children(page.tree, page.lightsItem).empty());
  EXPECT_EQ(view->selectedItem, nullptr);
  // The tree's selection goes back to the Scene root, not to the Lights group that the deleted
  // item stood under.
  EXPECT_EQ(page.tree->GetSelectedItem(), page.sceneItem);
  EXPECT_FALSE(page.deleteButton->isEnabled());
  EXPECT_EQ(frame->m_pPropertiesWnd->m_pCurrentSheet, frame->m_pPropertiesWnd->dummySheet);
  // A tree item that could not be found would have been reported in a message, so an empty list
  // shows that scene and tree matched during the deletion.
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SceneSelectorTest, ModelsJoinTheTreeUnderTheirNameCutTo50Characters) {
  OpenSceneSelector();
  const std::string longName(60, 'n');
  app->OpenDocumentFile(ModelInFolder(longName));
  app->OpenDocumentFile(ModelInFolder("second"));
  ASSERT_EQ(view->scene->objects.size(), 2u);
  COGLScenePageSelect& page = SelectPage();
  EXPECT_EQ(Children(page.tree, page.objectsItem),
            (std::vector<std::string>{std::string(50, 'n'), "second"}));
  // The last model loaded is the selection, in the tree too.
  HTREEITEM second = ChildNamed(page.tree, page.objectsItem, "second");
  EXPECT_EQ(page.tree->GetSelectedItem(), second);
  EXPECT_EQ(view->selectedItem, view->scene->objects[1]);

  // Hidden, the Selector still follows the scene; shown again it is filled afresh.
  frame->m_pSceneSelector->close();
  COGLObject* first = view->scene->objects[0];
  // ObjectRenamed is what carries the new name to the tree, so the two lines belong together and
  // in this order.
  first->name = "renamed";
  view->scene->ObjectRenamed(first);
  EXPECT_EQ(Children(page.tree, page.objectsItem), (std::vector<std::string>{"renamed", "second"}));
  OpenSceneSelector();
  EXPECT_EQ(Children(page.tree, page.objectsItem), (std::vector<std::string>{"renamed", "second"}));
  // The limit counts characters, not bytes. Here 49 x's and two é's make 51 characters in 53
  // bytes, and the cut leaves 49 x's and one é, 50 characters in 51 bytes. A cut after 50 bytes
  // would split the first é and leave broken UTF-8.
  first->name = std::string(49, 'x') + "\xc3\xa9\xc3\xa9";
  view->scene->ObjectRenamed(first);
  EXPECT_EQ(page.tree->GetItemText(page.tree->GetChildItem(page.objectsItem)),
            std::string(49, 'x') + "\xc3\xa9");
}

TEST_F(SceneSelectorTest, ItemsMissingFromTheTreeAreReported) {
  OpenSceneSelector();
  // A light the scene does not hold; lights take GL state as they come and go.
  CActiveViewContext context;
  // Declared after the context, the light is destroyed before it, so the context still exists when
  // the light gives up its GL state.
  COGLPointLight stranger(0.0f, 0.0f, 0.0f);
  view->scene->LightRenamed(&stranger);
  // Removing an unknown light only returns false. The single message expected below comes from the
  // rename.
  EXPECT_FALSE(view->scene->RemoveLight(&stranger));
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Can't Find Light to Change name!"});
  ClearMessages();
  // The field is set directly to put the view in a state where its selection has no tree item. It
  // is cleared again right after the call, because the light lives on this function's stack and
  // the view outlives it.
  view->selectedItem = &stranger;
  view->scene->SetSelected(nullptr);
  view->selectedItem = nullptr;
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Can't Find Object!"});
  EXPECT_EQ(Children(SelectPage().tree, SelectPage().lightsItem),
            std::vector<std::string>{"Default"});
}

TEST_F(SceneSelectorTest, DoubleClickingAnItemOpensPropertiesOnIt) {
  OpenSceneSelector();
  COGLScenePageSelect& page = SelectPage();
  DoubleClick(page.tree, page.tree->GetChildItem(page.lightsItem));
  ASSERT_TRUE(frame->IsPropertiesWindowVisible());
  EXPECT_EQ(frame->m_pPropertiesWnd->GetWindowText(), "Light Properties");
}

TEST_F(SceneSelectorTest, NewLightAndNewObjectJoinTheTreeSelectedAndAPickFollows) {
  OpenSceneSelector();
  COGLScenePageSelect& page = SelectPage();
  // The answer is set up before the click, because the dialog opens and closes within it: the new
  // light is already counted on the line after the click.
  WhenDialogOpens([](CDialog* dialog) {
    static_cast<CListBox*>(dialog->GetDlgItem(IDC_LIGHT_TYPE_LIST))->SetCurSel(0);
    ClickControl(dialog, IDOK);
  });
  Click(page.GetDlgItem(IDC_SCENE_NEW_LIGHT));
  ASSERT_EQ(view->scene->lights.size(), 2u);
  // A new light goes after the existing ones, so it is the second child here and lights[1] in the
  // scene.
  HTREEITEM light = page.tree->GetNextSiblingItem(page.tree->GetChildItem(page.lightsItem));
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(page.tree->GetItemData(light), reinterpret_cast<DWORD_PTR>(view->scene->lights[1]));
  EXPECT_EQ(page.tree->GetSelectedItem(), light);
  EXPECT_TRUE(page.deleteButton->isEnabled());
  EXPECT_EQ(frame->m_pPropertiesWnd->GetWindowText(), "Light Properties");

  WhenDialogOpens([](CDialog* dialog) {
    static_cast<CListBox*>(dialog->GetDlgItem(IDC_OBJECT_TYPE_LIST))->SetCurSel(0);
    ClickControl(dialog, IDOK);
  });
  Click(page.GetDlgItem(IDC_SCENE_NEW_OBJECT));
  ASSERT_EQ(view->scene->objects.size(), 1u);
  HTREEITEM object = page.tree->GetChildItem(page.objectsItem);
  EXPECT_EQ(page.tree->GetItemData(object), reinterpret_cast<DWORD_PTR>(view->scene->objects[0]));
  EXPECT_EQ(page.tree->GetSelectedItem(), object);

  // A selection made in the view moves the tree's selection along.
  view->SetSelection(view->scene->lights[0]);
  EXPECT_EQ(page.tree->GetSelectedItem(), page.tree->GetChildItem(page.lightsItem));

  // The view's own deletion takes the item out of the tree.
  view->SetSelection(view->scene->objects[0]);
  // Deleting through the view does not pass through the page's Delete button, yet the tree must
  // drop the item and fall back to the Scene root just the same.
  view->DeleteSelection();
  EXPECT_TRUE(Children(page.tree, page.objectsItem).empty());
  EXPECT_EQ(page.tree->GetSelectedItem(), page.sceneItem);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(SceneSelectorTest, RenamingOnTheGeneralPageUpdatesTheTreeWhenTheEditLosesTheFocus) {
  COGLBox* box = AddBox("Box");
  OpenSceneSelector();
  COGLScenePageSelect& page = SelectPage();
  Click(page.tree, page.tree->GetChildItem(page.objectsItem));
  ASSERT_EQ(view->selectedItem, box);
  DoubleClick(page.tree, page.tree->GetChildItem(page.objectsItem));
  COGLProperties* properties = frame->m_pPropertiesWnd;
  ASSERT_NE(properties, nullptr);
  properties->activateWindow();
  // Qt gives a widget the keyboard focus only in the active window. Without this wait the edit
  // might never gain the focus, and so never lose it, which is the event under test.
  ASSERT_TRUE(QTest::qWaitForWindowActive(properties));
  QWidget* edit = properties->objectSheet->generalPage.GetDlgItem(IDC_OBJECT_NAME);
  edit->setFocus();
  // End puts the cursor behind the existing text and drops any selection, so the typing appends to
  // "Box" instead of replacing it.
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, " One");
  // Typing alone changes nothing outside the edit; the name is written when the focus moves to the
  // Visible control below.
  EXPECT_EQ(page.tree->GetItemText(page.tree->GetChildItem(page.objectsItem)), "Box");
  properties->objectSheet->generalPage.GetDlgItem(IDC_OBJECT_VISIBLE)->setFocus();
  EXPECT_EQ(box->name, "Box One");
  EXPECT_EQ(page.tree->GetItemText(page.tree->GetChildItem(page.objectsItem)), "Box One");
}

// An archive with a folder holding a model and a folder holding only a
// folder with one.
std::string SampleArchive(const std::string& name) {
  const Bytes model = TriangleModel().Build();
  return WriteTempFile(
      name, BuildPak({{"models/robot/tris.md2", model}, {"models/deep/inner/tris.md2", model}}));
}

TEST_F(SceneSelectorTest, OpeningAnArchiveShowsItsFoldersAndViewLoadsTheirModel) {
  app->OpenDocumentFile(SampleArchive("first.pak"));
  ASSERT_TRUE(frame->IsSceneSelectorVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->m_pSceneSelector));
  COGLScenePropSheet* sheet = frame->m_pSceneSelector->sceneSheet;
  COGLScenePagePakFile& page = PakFilePage();
  // The archive's tree is what the window shows.
  EXPECT_EQ(sheet->GetActivePage(), &page);
  // The pak lists robot before deep, but the tree shows deep first. The "models" folder above both
  // is not shown.
  EXPECT_EQ(Children(page.tree, TVI_ROOT), (std::vector<std::string>{"deep", "robot"}));
  EXPECT_FALSE(page.viewButton->isEnabled());

  HTREEITEM deep = ChildNamed(page.tree, TVI_ROOT, "deep");
  HTREEITEM inner = page.tree->GetChildItem(deep);
  // A child of a closed folder has no place on screen, so inner can be clicked only once deep is
  // open.
  page.tree->expandAll();
  Click(page.tree, inner);
  EXPECT_TRUE(page.viewButton->isEnabled());
  // The button follows the item chosen last: deep holds a folder but no model of its own, so View
  // goes grey again after inner had enabled it.
  Click(page.tree, deep);
  EXPECT_FALSE(page.viewButton->isEnabled());
  Click(page.tree, ChildNamed(page.tree, TVI_ROOT, "robot"));
  ASSERT_TRUE(page.viewButton->isEnabled());
  Click(page.viewButton);
  ASSERT_EQ(view->scene->objects.size(), 1u);
  EXPECT_EQ(view->selectedItem, view->scene->objects[0]);

  // A second archive, with the Selector shown on another page, comes up on
  // the Pak File page with its own tree.
  sheet->SetActivePage(&sheet->selectPage);
  app->OpenDocumentFile(
      WriteTempFile("second.pak", BuildPak({{"models/other/tris.md2", TriangleModel().Build()}})));
  EXPECT_EQ(sheet->GetActivePage(), &page);
  EXPECT_EQ(Children(page.tree, TVI_ROOT), std::vector<std::string>{"other"});
  // The choice made in the first archive must not carry over, or View would be enabled with no
  // folder chosen in the new tree.
  EXPECT_FALSE(page.viewButton->isEnabled());
}

TEST_F(SceneSelectorTest, AFolderTreeOfAnArchiveThatFailedToOpenLoadsNothing) {
  app->OpenDocumentFile(SampleArchive("good.pak"));
  COGLScenePagePakFile& page = PakFilePage();
  frame->m_pSceneSelector->sceneSheet->SetActivePage(&page);
  Click(page.tree, ChildNamed(page.tree, TVI_ROOT, "robot"));
  ASSERT_TRUE(page.viewButton->isEnabled());
  // The scene lets go of its archive for the broken one, the tree stays.
  app->OpenDocumentFile(WriteTempFile("broken.pak", {'P', 'A', 'C', 'X', 0, 0, 0, 0}));
  // The file starts with PACX where a pak has PACK, and its 8 bytes are fewer than the 12 of a pak
  // header, so it cannot be opened. The good archive is gone by then too, so the click on View has
  // no archive to load from and must leave the scene empty.
  ASSERT_EQ(view->scene->pakFile, nullptr);
  Click(page.viewButton);
  EXPECT_TRUE(view->scene->objects.empty());
}

}  // namespace
}  // namespace lvxtest
