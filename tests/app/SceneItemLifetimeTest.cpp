// A scene item deleted while a page, a sheet or a tree still shows it: every
// window lets go of it, so nothing afterwards reads it. Also the status
// read-out, which must follow the program and not only the drags, and the Pak
// File page after an archive failed to open.
#include <QApplication>
#include <QSlider>
#include <QTest>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/StatusBar.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "ui/SceneDialogTemplates.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "ui/scene/OGLScenePropSheet.h"
#include "view/OGLViewport.h"

namespace lvxtest {
namespace {

const std::string kSampleModel = LVX_SAMPLES_DIR "/rivet.md2";
// The read-out pane with nothing to show.
const std::string kBlank(25, ' ');

class SceneItemLifetimeTest : public FloatingWindowsTest {
 protected:
  // Lets the program run its idle passes and paint.
  void Settle() {
    QTest::qWait(50);
    view->OnDraw();
  }
  void ClickControl(CPropertyPage& page, int id) {
    QWidget* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->isEnabled()) << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    Settle();
  }
  // The tree item of a scene object or light, clicked.
  void SelectInTree(CObject* item) {
    COGLScenePageSelect& page = SelectPage();
    ASSERT_TRUE(frame->m_pSceneSelector->sceneSheet->SetActivePage(&page));
    for (HTREEITEM group : {page.objectsItem, page.lightsItem})
      for (HTREEITEM child = page.tree->GetChildItem(group); child;
           child = page.tree->GetNextSiblingItem(child))
        if (page.tree->GetItemData(child) == reinterpret_cast<DWORD_PTR>(item)) {
          Click(page.tree, child);
          Settle();
          return;
        }
    FAIL() << "not in the tree";
  }
  COGLScenePageShadows& ShowShadowsPage() {
    COGLScenePropSheet* sheet = frame->m_pSceneSelector->sceneSheet;
    EXPECT_TRUE(sheet->SetActivePage(&sheet->shadowsPage));
    return sheet->shadowsPage;
  }
  static std::vector<std::string> Entries(CListBox* list) {
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i) texts.push_back(list->item(i)->text().toStdString());
    return texts;
  }
  std::string Readout() {
    return frame->StatusBar().GetPaneText(frame->StatusBar().CommandToIndex(ID_INDICATOR_READOUT));
  }
  // From the menus, as a user chooses it.
  void RunCommand(unsigned id) {
    ASSERT_TRUE(ChooseCommand(frame->Window(), CommandAction(*app, id))) << id;
    Settle();
  }
};

TEST_F(SceneItemLifetimeTest, AFloorDeletedFromItsPageLeavesTheShadowsPage) {
  app->OpenDocumentFile(kSampleModel);
  OpenSceneSelector();
  WhenDialogOpens([](CDialog* dialog) {
    static_cast<CListBox*>(dialog->GetDlgItem(IDC_OBJECT_TYPE_LIST))->SetCurSel(1);  // Floor
    lvxtest::ClickControl(dialog, IDOK);
  });
  ClickControl(SelectPage(), IDC_SCENE_NEW_OBJECT);
  COGLScenePageShadows& shadows = ShowShadowsPage();
  auto* planes = shadows.GetDlgItem<CListBox>(IDC_SHADOW_PLANES);
  ASSERT_EQ(Entries(planes), std::vector<std::string>{"Floor"});

  ClickControl(frame->m_pPropertiesWnd->objectSheet->generalPage, IDC_OBJECT_DELETE);
  EXPECT_EQ(Entries(planes), std::vector<std::string>{});
  // What is left can be chosen and drawn; without a plane there is no shadow.
  ClickListEntry(*shadows.GetDlgItem<CListBox>(IDC_SHADOW_LIGHTS), "Default");
  Settle();
  EXPECT_FALSE(shadows.GetDlgItem(IDC_SHADOWS_ON)->isEnabled());
  EXPECT_FALSE(view->scene->shadowsOn);
}

TEST_F(SceneItemLifetimeTest, ALightDeletedFromItsPageLeavesTheShadowsPage) {
  app->OpenDocumentFile(kSampleModel);
  OpenSceneSelector();
  COGLLight* light = view->scene->lights.front();
  SelectInTree(light);
  COGLScenePageShadows& shadows = ShowShadowsPage();
  auto* lights = shadows.GetDlgItem<CListBox>(IDC_SHADOW_LIGHTS);
  ASSERT_EQ(Entries(lights), std::vector<std::string>{"Default"});

  ClickControl(frame->m_pPropertiesWnd->lightSheet->generalPage, IDC_LIGHT_DELETE);
  EXPECT_TRUE(view->scene->lights.empty());
  EXPECT_EQ(Entries(lights), std::vector<std::string>{});
}

TEST_F(SceneItemLifetimeTest, AModelDeletedFromItsSheetIsNotReadWhenAnotherModelStops) {
  app->OpenDocumentFile(kSampleModel);
  // Two frames: played slowly without looping it stops on its own soon.
  const std::vector<MD2TestVertex> triangle = {{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}};
  app->OpenDocumentFile(
      WriteTempFile("short.md2", TriangleModel().AddFrames("run", 1, 1, triangle).Build()));
  ASSERT_EQ(view->scene->objects.size(), 2u);
  auto* first = dynamic_cast<COGLMD2*>(view->scene->objects[0]);
  auto* second = dynamic_cast<COGLMD2*>(view->scene->objects[1]);
  ASSERT_TRUE(first && second);
  OpenSceneSelector();
  COGLObjectPropSheet& sheet = *frame->m_pPropertiesWnd->objectSheet;

  SelectInTree(second);
  ASSERT_TRUE(sheet.SetActivePage(&sheet.animPage));
  auto* speed = sheet.animPage.GetDlgItem<QSlider>(IDC_ANIM_SPEED);
  speed->setFocus();
  QTest::keyClick(speed, Qt::Key_Home);
  if (sheet.animPage.IsDlgButtonChecked(IDC_ANIM_LOOP)) ClickControl(sheet.animPage, IDC_ANIM_LOOP);
  ClickControl(sheet.animPage, IDC_ANIM_PLAY);
  ASSERT_TRUE(second->animating);
  ASSERT_FALSE(second->loop);

  SelectInTree(first);
  ASSERT_TRUE(sheet.SetActivePage(&sheet.animPage));
  ASSERT_TRUE(sheet.SetActivePage(&sheet.generalPage));
  ClickControl(sheet.generalPage, IDC_OBJECT_DELETE);
  ASSERT_EQ(view->scene->objects, std::vector<COGLObject*>{second});
  EXPECT_EQ(sheet.animPage.object, nullptr);
  // Its end refreshes the Play and Stop buttons of the page.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !second->animating; }, 10000));
}

TEST_F(SceneItemLifetimeTest, TheReadoutFollowsToolsSelectionClearAndAdd) {
  app->OpenDocumentFile(kSampleModel);
  COGLObject* model = view->scene->objects.front();
  model->position[0] = 1.5f;
  RunCommand(ID_TOOL_MOVE);
  EXPECT_EQ(Readout(), "X 1.500, Y 0.000, Z 0.000") << "the selection's values at once";
  RunCommand(ID_TOOL_SELECT);
  EXPECT_EQ(Readout(), kBlank) << "blank for Select";
  RunCommand(ID_TOOL_ZOOM);
  EXPECT_EQ(Readout().rfind("Zoom ", 0), 0u) << "the camera's for a camera tool: " << Readout();
  // A pick in empty space clears the selection.
  RunCommand(ID_TOOL_SELECT);
  QTest::mouseClick(view->Surface(), Qt::LeftButton, {}, QPoint(3, 3));
  Settle();
  ASSERT_EQ(view->selectedItem, nullptr);
  RunCommand(ID_TOOL_MOVE);
  EXPECT_EQ(Readout(), kBlank) << "blank with nothing selected";

  OpenSceneSelector();
  WhenDialogOpens([](CDialog* dialog) {
    static_cast<CListBox*>(dialog->GetDlgItem(IDC_LIGHT_TYPE_LIST))->SetCurSel(1);
    lvxtest::ClickControl(dialog, IDOK);
  });
  ClickControl(SelectPage(), IDC_SCENE_NEW_LIGHT);
  ASSERT_EQ(view->scene->lights.size(), 2u);
  RunCommand(ID_TOOL_ROTATE);
  const std::string spot = Readout();
  EXPECT_NE(spot, kBlank) << "the added spot light's direction";
  RunCommand(ID_SCENE_CLEAR);
  EXPECT_EQ(Readout(), kBlank) << "nothing is left after Clear";
}

// An orthographic viewport's zoom is the one its last frame applied: the frame
// after the drag changes the read-out, with no input after it.
TEST_F(SceneItemLifetimeTest, TheReadoutFollowsAZoomDragInAnOrthographicViewport) {
  app->OpenDocumentFile(kSampleModel);
  RunCommand(ID_VIEW_FOUR_VIEWPORTS);
  RunCommand(ID_TOOL_ZOOM);
  const COGLViewport* front = view->viewports[1];
  ASSERT_TRUE(front && front->IsOrtho());
  const QPoint from(front->x + front->width / 2,
                    view->clientHeight - (front->y + front->height / 2));
  QTest::mousePress(view->Surface(), Qt::LeftButton, {}, from);
  QTest::mouseMove(view->Surface(), from + QPoint(20, 0));
  QTest::mouseRelease(view->Surface(), Qt::LeftButton, {}, from + QPoint(20, 0));
  const std::string before = Readout();
  // A loaded machine may take a while to draw the frame.
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->StatusReadoutText() != before; }, 10000))
      << "the frame applied the new zoom";
  EXPECT_TRUE(QTest::qWaitFor([&] { return Readout() == view->StatusReadoutText(); }, 10000))
      << Readout() << " shown, " << view->StatusReadoutText() << " applied";
}

TEST_F(SceneItemLifetimeTest, APakThatFailsToOpenEmptiesThePakFilePage) {
  app->OpenDocumentFile(LVX_SAMPLES_DIR "/rivet.pak");
  COGLScenePagePakFile& page = PakFilePage();
  ASSERT_TRUE(frame->m_pSceneSelector->sceneSheet->SetActivePage(&page));
  HTREEITEM folder = page.tree->GetRootItem();
  while (folder != nullptr && page.tree->GetItemData(folder) == 0)
    folder = page.tree->GetChildItem(folder);
  ASSERT_NE(folder, nullptr);
  Click(page.tree, folder);
  ASSERT_TRUE(page.viewButton->isEnabled());

  ClearMessages();
  app->OpenDocumentFile(
      WriteTempFile("bad.pak", Bytes{'J', 'U', 'N', 'K', 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_NE(MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(page.tree->GetRootItem(), nullptr);
  EXPECT_FALSE(page.viewButton->isEnabled());
}

}  // namespace
}  // namespace lvxtest
