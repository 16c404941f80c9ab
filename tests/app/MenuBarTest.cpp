#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "tests/support/AppStart.h"

namespace {

QMenu* TopMenu(COGLApp& app, const QString& title) {
  for (QAction* action : app.MainFrame()->Window()->menuBar()->actions())
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  return nullptr;
}

QStringList Texts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions())
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  return texts;
}

TEST(MenuBarTest, MenusShowTheFramesOneActionPerCommand) {
  auto app = lvxtest::StartApp();
  QStringList titles;
  for (QAction* action : app->MainFrame()->Window()->menuBar()->actions()) titles << action->text();
  EXPECT_EQ(titles, (QStringList{"&File", "Scene", "&View", "Camera", "&Tools", "&Help"}));

  QMenu* scene = TopMenu(*app, "Scene");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Texts(scene), (QStringList{"Clear", "Lights", "Objects"}));
  EXPECT_EQ(scene->actions()[0], lvxtest::CommandAction(*app, ID_SCENE_CLEAR));
  EXPECT_EQ(scene->actions()[1]->menu()->actions().value(0),
            lvxtest::CommandAction(*app, ID_LIGHTS_ADD));
  EXPECT_EQ(Texts(TopMenu(*app, "&View")),
            (QStringList{"&Toolbar", "&Status Bar", "-", "One Viewport", "Four Viewports", "-",
                         "Move Fast", "-", "Properties", "Scene Properties", "Color Picker", "-",
                         "Options"}));
  EXPECT_EQ(Texts(TopMenu(*app, "Camera")),
            (QStringList{"Perspective", "Front", "Top", "Right", "Left", "-",
                         "Frame Selection\tF", "Frame All\tHome"}));
  EXPECT_EQ(Texts(TopMenu(*app, "&Tools")).size(), 18);

  // The main frame claims the floating-window toggles; nobody claims copy.
  emit TopMenu(*app, "&View")->aboutToShow();
  EXPECT_TRUE(lvxtest::CommandAction(*app, ID_VIEW_PROPERTIES)->isEnabled());
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_VIEW_PROPERTIES)->isChecked());
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_EDIT_COPY)->isEnabled());
}

}  // namespace
