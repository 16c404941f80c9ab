#include <QApplication>
#include <QLabel>

#include "platform/TabCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "ui/OGLDummyPropSheet.h"

namespace lvxtest {
namespace {

TEST_F(FloatingWindowsTest, PropertiesTogglesAndShowsNoSelectionWithoutATab) {
  EXPECT_TRUE(CommandAction(*app, ID_VIEW_PROPERTIES)->isEnabled());
  EXPECT_FALSE(IsChecked(ID_VIEW_PROPERTIES));
  Trigger(ID_VIEW_PROPERTIES);
  COGLProperties* properties = frame->m_pPropertiesWnd;
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(properties));
  EXPECT_TRUE(IsChecked(ID_VIEW_PROPERTIES));
  EXPECT_EQ(properties->GetWindowText(), "Properties");
  EXPECT_TRUE(properties->isWindow());
  EXPECT_EQ(properties->windowType(), Qt::Tool);
  EXPECT_EQ(properties->parentWidget(), frame->Window());

  COGLDummyPropSheet* dummy = properties->dummySheet;
  EXPECT_EQ(properties->m_pCurrentSheet, dummy);
  EXPECT_EQ(dummy->GetTabControl()->GetItemCount(), 0);
  auto* text = dummy->page.GetSafeHwnd()->findChild<QLabel*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "No selection");
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(properties->size(), dummy->size());

  Trigger(ID_VIEW_PROPERTIES);
  EXPECT_FALSE(properties->isVisible());
  EXPECT_FALSE(IsChecked(ID_VIEW_PROPERTIES));
  EXPECT_EQ(frame->m_pPropertiesWnd, properties);
}

TEST_F(FloatingWindowsTest, WindowsStackAtTheTopRightInTheOrderTheyWereMade) {
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  COGLSceneSelector* selector = frame->m_pSceneSelector;
  COGLProperties* properties = frame->m_pPropertiesWnd;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(properties));
  const QRect freeArea = frame->GetFreeAreaRect();
  const QRect first = selector->GetWindowRect();
  const QRect second = properties->GetWindowRect();
  // Right-aligned a few pixels inside the frame, from the top of the area
  // below the bars downwards.
  EXPECT_NEAR(first.top(), freeArea.top(), 4);
  EXPECT_NEAR(first.right(), frame->Window()->frameGeometry().right(), 8);
  EXPECT_EQ(first.right(), second.right());
  EXPECT_EQ(second.top(), first.bottom() + 1);

  // The close box only hides; reopened, a window keeps its place, and a
  // hidden window still counts for the stacking.
  properties->close();
  selector->close();
  EXPECT_FALSE(IsChecked(ID_VIEW_SCENE_PROPERTIES));
  EXPECT_EQ(frame->m_pSceneSelector, selector);
  selector->move(first.topLeft() + QPoint(-40, 30));
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  EXPECT_EQ(selector->GetWindowRect().topLeft(), first.topLeft() + QPoint(-40, 30));
  EXPECT_EQ(properties->GetWindowRect(), second);
}

TEST_F(FloatingWindowsTest, PropertiesCaptionFollowsTheKindOfSelection) {
  Trigger(ID_VIEW_PROPERTIES);
  COGLProperties* properties = frame->m_pPropertiesWnd;
  COGLLight* light = view->scene->lights.front();
  view->SetSelection(light->marker.get());
  EXPECT_EQ(properties->GetWindowText(), "Object Properties");
  view->SetSelection(nullptr);
  // Nothing selected keeps the caption while "No selection" shows.
  EXPECT_EQ(properties->GetWindowText(), "Object Properties");
  EXPECT_EQ(properties->m_pCurrentSheet, properties->dummySheet);
  view->SetSelection(light);
  EXPECT_EQ(properties->GetWindowText(), "Light Properties");
}

TEST_F(FloatingWindowsTest, ExitWithEveryWindowOpenEndsCleanly) {
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  SelectPage().tree->SelectItem(SelectPage().tree->GetChildItem(SelectPage().lightsItem));
  ASSERT_NE(view->selectedItem, nullptr);
  QApplication::closeAllWindows();
  EXPECT_FALSE(frame->Window()->isVisible());
  app.reset();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
}  // namespace lvxtest
