/*
 * Starts the application and checks the main window's menu bar: the titles and their order, the
 * entries of several menus, and that menu entries are the very action objects the commands use.
 * TopMenu finds a menu by its title and Texts flattens it into a list of strings to compare. The
 * last checks look at the enabled and checked state of commands after a menu is told that it is
 * about to open.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <iterator>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "tests/support/AppStart.h"

namespace {

// The title must match exactly, ampersand included: "&View" finds the menu and "View" does not.
// Returns null when no top-level entry with a menu has that text.
QMenu* TopMenu(COGLApp& app, const QString& title) {
  for (QAction* action : app.MainFrame()->Window()->menuBar()->actions())
    if (action->menu() != nullptr && action->text() == title) return action->menu();
  return nullptr;
}

// A separator becomes "-", so one comparison covers both the grouping and the order. A submenu
// shows up as its title only.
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
  // This compares pointers, not texts: a copy of the action with the same text would fail.
  EXPECT_EQ(scene->actions()[0], lvxtest::CommandAction(*app, ID_SCENE_CLEAR));
  // value(0) gives null for an empty submenu where actions()[0] would be out of range.
  EXPECT_EQ(scene->actions()[1]->menu()->actions().value(0),
            lvxtest::CommandAction(*app, ID_LIGHTS_ADD));
  EXPECT_EQ(Texts(TopMenu(*app, "&View")),
            (QStringList{"&Toolbar", "&Status Bar", "-", "One Viewport", "Four Viewports", "-",
                         "Move Fast", "-", "Properties", "Scene Properties", "Color Picker", "-",
                         "Options"}));
  EXPECT_EQ(Texts(TopMenu(*app, "Camera")),
            (QStringList{"Perspective", "Front", "Top", "Right", "Left", "-", "Frame Selection\tF",
                         "Frame All\tHome"}));
  // The Tools menu: each entry the command's own action, in this order; 0 is
  // a separator.
  const unsigned tools[] = {ID_TOOL_SELECT,
                            0,
                            ID_TOOL_MOVE,
                            ID_TOOL_ROTATE,
                            ID_TOOL_SCALE,
                            0,
                            ID_TOOL_TEXTURE_MOVE,
                            ID_TOOL_TEXTURE_ROTATE,
                            ID_TOOL_TEXTURE_SCALE,
                            0,
                            ID_TOOL_PAN,
                            ID_TOOL_ORBIT,
                            ID_TOOL_ZOOM,
                            ID_TOOL_FOV,
                            0,
                            ID_AXIS_X,
                            ID_AXIS_Y,
                            ID_AXIS_Z};
  QMenu* toolsMenu = TopMenu(*app, "&Tools");
  ASSERT_NE(toolsMenu, nullptr);
  const QList<QAction*> entries = toolsMenu->actions();
  // The loop indexes entries by the table's positions, so a different length has to end the test
  // here.
  ASSERT_EQ(entries.size(), static_cast<qsizetype>(std::size(tools)));
  for (std::size_t i = 0; i < std::size(tools); ++i) {
    if (tools[i] == 0)
      EXPECT_TRUE(entries[i]->isSeparator()) << i;
    else
      EXPECT_EQ(entries[i], lvxtest::CommandAction(*app, tools[i])) << i;
  }
  EXPECT_EQ(entries.front()->text(), lvxtest::CommandAction(*app, ID_TOOL_SELECT)->text());

  // The main frame claims the floating-window toggles; nobody claims copy.
  emit TopMenu(*app, "&View")->aboutToShow();
  // The signal is emitted by hand, in place of a user opening the menu, before the states are
  // read.
  EXPECT_TRUE(lvxtest::CommandAction(*app, ID_VIEW_PROPERTIES)->isEnabled());
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_VIEW_PROPERTIES)->isChecked());
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_EDIT_COPY)->isEnabled());
}

}  // namespace
