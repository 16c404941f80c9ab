/*
 * Starts the program afresh for each test, gives it commands through the menu bar, the command
 * router, keys and mouse clicks, and compares the view and scene with the checked and enabled
 * marks of the actions. Those marks are refreshed by an update pass, which opening a menu or
 * executing a command brings about, so a test that changes the view's fields directly needs such a
 * pass before it reads them. Dialogs block the command that opens them, so their answers are
 * registered beforehand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>
#include <utility>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "app/res/DialogTemplates.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "ui/SceneDialogTemplates.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

using lvxtest::ClickControl;
using lvxtest::WhenDialogOpens;

// The program started with its scene window, driven through its menus.
class ViewCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = lvxtest::StartApp();
    view = app->ActiveView();
    ASSERT_NE(view, nullptr);
    window = app->MainFrame()->Window();
    // Sizes and mouse positions mean something only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  // Keys go to the active window only. Other test programs share the display
  // and may take the focus, so it is checked right before each key.
  void PressInActiveWindow(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QApplication::activeWindow() != window) {
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    // The key goes to the main window and not to an action, so that Qt's own shortcut handling is
    // part of what is tested.
    QTest::keyClick(window, key, modifiers);
  }

  QAction* Action(unsigned id) { return lvxtest::CommandAction(*app, id); }
  CCommandRouter& Commands() { return app->MainFrame()->Commands(); }

  QMenu* MenuBarMenu(const QString& title) { return lvxtest::MenuBarMenu(window, title); }
  // Goes through the open menu, so the marks are brought up to date before the item is chosen.
  void ChooseFromMenuBar(const QString& title, unsigned id) {
    lvxtest::ChooseFromMenuBar(window, title, Action(id));
  }

  void FourViewports() { ChooseFromMenuBar("&View", ID_VIEW_FOUR_VIEWPORTS); }

  // Owns the program. view and window below are borrowed from it and are valid only while it
  // lives.
  std::unique_ptr<COGLApp> app;
  COGLView* view = nullptr;
  QMainWindow* window = nullptr;
};

TEST_F(ViewCommandsTest, ClearLeavesNoLightsNothingSelectedAndTheSelectTool) {
  ASSERT_EQ(view->scene->lights.size(), 1u);
  view->SetSelection(view->scene->lights[0]);
  // The tool and the axis toggle are moved off the values expected after the command, as the
  // checks would otherwise pass even if it reset nothing.
  view->toolMode = TOOL_MOVE;
  view->axisToggles[TOOL_ROTATE][1] = true;

  ChooseFromMenuBar("Scene", ID_SCENE_CLEAR);
  EXPECT_TRUE(view->scene->lights.empty());
  EXPECT_TRUE(view->scene->objects.empty());
  // The selected light has left the scene, so a selection kept here would point at an item the
  // scene no longer has.
  EXPECT_EQ(view->selectedItem, nullptr);
  EXPECT_EQ(view->toolMode, TOOL_SELECT);
  EXPECT_FALSE(view->axisToggles[TOOL_ROTATE][1]);
}

TEST_F(ViewCommandsTest, AddLightAndObjectRunTheirTypeDialogsAndSelectWhatTheyMade) {
  // Cancel adds nothing.
  WhenDialogOpens([](CDialog* dialog) { ClickControl(dialog, IDCANCEL); });
  // Execute returns true although the dialog was cancelled: it tells that the command ran, not
  // that anything was added.
  ASSERT_TRUE(Commands().Execute(ID_LIGHTS_ADD));
  EXPECT_EQ(view->scene->lights.size(), 1u);

  // An answer serves one dialog, so each command that opens one gets its own.
  WhenDialogOpens([](CDialog* dialog) {
    // Rows count from 0, so this is the second light type, checked below to be the spot light.
    static_cast<CListBox*>(dialog->GetDlgItem(IDC_LIGHT_TYPE_LIST))->SetCurSel(1);
    ClickControl(dialog, IDOK);
  });
  ASSERT_TRUE(Commands().Execute(ID_LIGHTS_ADD));
  ASSERT_EQ(view->scene->lights.size(), 2u);
  EXPECT_NE(dynamic_cast<COGLSpotLight*>(view->scene->lights[1]), nullptr);
  // The new item takes over the selection from whatever was selected before.
  EXPECT_EQ(view->selectedItem, view->scene->lights[1]);

  WhenDialogOpens([](CDialog* dialog) {
    static_cast<CListBox*>(dialog->GetDlgItem(IDC_OBJECT_TYPE_LIST))->SetCurSel(2);
    ClickControl(dialog, IDOK);
  });
  ASSERT_TRUE(Commands().Execute(ID_OBJECTS_ADD));
  ASSERT_EQ(view->scene->objects.size(), 1u);
  EXPECT_EQ(view->selectedItem, view->scene->objects[0]);
}

TEST_F(ViewCommandsTest, VisbleIsUnavailableWithOneViewportAndOneViewportShowsTheActiveAgain) {
  // Emitting the signal runs the menu's update pass without putting a popup on the screen.
  emit MenuBarMenu("&View")->aboutToShow();
  EXPECT_TRUE(Action(ID_VIEW_ONE_VIEWPORT)->isChecked());
  EXPECT_FALSE(Action(ID_VIEWPORT_VISIBLE)->isEnabled());
  // A disabled command is refused with false, and the viewport must stay visible.
  EXPECT_FALSE(Commands().Execute(ID_VIEWPORT_VISIBLE));
  EXPECT_TRUE(view->viewports[0]->visible);

  FourViewports();
  EXPECT_EQ(view->viewportCount, 4);
  EXPECT_TRUE(Action(ID_VIEW_FOUR_VIEWPORTS)->isChecked());
  EXPECT_FALSE(Action(ID_VIEW_ONE_VIEWPORT)->isChecked());
  ASSERT_TRUE(Action(ID_VIEWPORT_VISIBLE)->isEnabled());
  // Set directly, so that the command meets a viewport other than the first.
  view->activeViewport = 2;
  ASSERT_TRUE(Commands().Execute(ID_VIEWPORT_VISIBLE));
  EXPECT_FALSE(view->viewports[2]->visible);
  // Execute refreshed the mark itself, so no menu has to be opened in between.
  EXPECT_FALSE(Action(ID_VIEWPORT_VISIBLE)->isChecked());

  ChooseFromMenuBar("&View", ID_VIEW_ONE_VIEWPORT);
  EXPECT_EQ(view->viewportCount, 1);
  // Viewport 2 was hidden while four were shown. As the active one it now has to fill the window,
  // so it must be made visible again or nothing would be seen.
  EXPECT_TRUE(view->viewports[2]->visible);
  EXPECT_EQ(view->viewports[2]->width, view->clientWidth);
  EXPECT_EQ(view->viewports[2]->height, view->clientHeight);
}

TEST_F(ViewCommandsTest, ADisabledCommandIsRefusedFromItsShortcutEvenBeforeTheNextUpdatePass) {
  // The real "Visble" action, given a key for this test.
  QAction* visible = Action(ID_VIEWPORT_VISIBLE);
  visible->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+V")));
  FourViewports();
  ASSERT_TRUE(visible->isEnabled());
  PressInActiveWindow(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  // The active viewport is still the first one, so the shortcut hides that one.
  EXPECT_FALSE(view->viewports[0]->visible);

  // One viewport again, behind the update pass's back: the key is refused.
  view->viewportCount = 1;
  // The action still looks enabled, so Qt lets the key through and the command has to ask the view
  // again at that moment.
  ASSERT_TRUE(visible->isEnabled());
  PressInActiveWindow(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
  // Had the command run, the hidden viewport would have been switched back to visible.
  EXPECT_FALSE(view->viewports[0]->visible);
  // The refused attempt also brings the stale flag up to date.
  EXPECT_FALSE(visible->isEnabled());
}

TEST_F(ViewCommandsTest, ViewportTypeReplacesTheActiveViewportInItsSlot) {
  FourViewports();
  COGLViewport* old = view->viewports[0];  // the top-right one
  ASSERT_FALSE(old->IsOrtho());
  // Copied as numbers because the command replaces the viewport, after which old must not be used.
  const int rect[4] = {old->x, old->y, old->width, old->height};
  // With x and y both above 0, a replacement left at the origin cannot pass for one placed in the
  // slot.
  ASSERT_GT(old->y, 0);
  ASSERT_GT(old->x, 0);

  ASSERT_TRUE(Commands().Execute(ID_VIEWPORT_FAST_EDIT));
  COGLViewport* replaced = view->viewports[0];
  ASSERT_TRUE(replaced->IsOrtho());
  EXPECT_EQ(replaced->camera->viewType, VIEW_FRONT);
  // Wrapped in std::array so that the four values are compared, where plain arrays would compare
  // as addresses.
  EXPECT_EQ((std::array<int, 4>{replaced->x, replaced->y, replaced->width, replaced->height}),
            (std::array<int, 4>{rect[0], rect[1], rect[2], rect[3]}));
  EXPECT_TRUE(Action(ID_VIEWPORT_FAST_EDIT)->isChecked());
  EXPECT_FALSE(Action(ID_VIEWPORT_PREVIEW)->isChecked());

  // "Fast Edit" again does nothing; "Preview" brings a fresh perspective one.
  ASSERT_TRUE(Commands().Execute(ID_VIEWPORT_FAST_EDIT));
  // The same pointer shows that the viewport was kept and not replaced by an equal one.
  EXPECT_EQ(view->viewports[0], replaced);
  ASSERT_TRUE(Commands().Execute(ID_VIEWPORT_PREVIEW));
  auto* preview = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->drawMode, DRAW_SHADED);
  EXPECT_EQ(preview->x, rect[0]);

  // In one-viewport mode the new viewport fills the window at once.
  view->activeViewport = 2;
  ChooseFromMenuBar("&View", ID_VIEW_ONE_VIEWPORT);
  // The active viewport fills the window by now, and its replacement must have that size without
  // another layout. Its slot held an orthographic viewport before.
  ASSERT_TRUE(Commands().Execute(ID_VIEWPORT_PREVIEW));
  EXPECT_FALSE(view->viewports[2]->IsOrtho());
  EXPECT_EQ(view->viewports[2]->width, view->clientWidth);
  EXPECT_EQ(view->viewports[2]->height, view->clientHeight);
}

TEST_F(ViewCommandsTest, CameraCommandsFollowTheActiveViewportsKind) {
  emit MenuBarMenu("Camera")->aboutToShow();
  EXPECT_TRUE(Action(ID_CAMERA_PERSPECTIVE)->isEnabled());
  EXPECT_TRUE(Action(ID_CAMERA_PERSPECTIVE)->isChecked());

  FourViewports();
  view->activeViewport = 1;  // orthographic, "Front"
  emit MenuBarMenu("Camera")->aboutToShow();
  // The action is greyed out and the router refuses the command as well, so neither the menu nor a
  // direct call can give an orthographic viewport a perspective camera.
  EXPECT_FALSE(Action(ID_CAMERA_PERSPECTIVE)->isEnabled());
  EXPECT_FALSE(Commands().Execute(ID_CAMERA_PERSPECTIVE));
  EXPECT_TRUE(Action(ID_CAMERA_FRONT)->isChecked());

  ChooseFromMenuBar("Camera", ID_CAMERA_TOP);
  EXPECT_EQ(view->viewports[1]->camera->viewType, VIEW_TOP);
  EXPECT_TRUE(Action(ID_CAMERA_TOP)->isChecked());
  // The camera entries act as a group: with Top marked, the other four must be unmarked.
  for (unsigned other : {ID_CAMERA_FRONT, ID_CAMERA_RIGHT, ID_CAMERA_LEFT, ID_CAMERA_PERSPECTIVE})
    EXPECT_FALSE(Action(other)->isChecked()) << other;

  // The perspective camera takes the named views too, and "Perspective" back.
  view->activeViewport = 0;
  ASSERT_TRUE(Commands().Execute(ID_CAMERA_LEFT));
  EXPECT_EQ(view->viewports[0]->camera->viewType, VIEW_LEFT);
  ASSERT_TRUE(Commands().Execute(ID_CAMERA_PERSPECTIVE));
  EXPECT_EQ(view->viewports[0]->camera->viewType, VIEW_PERSPECTIVE);
}

TEST_F(ViewCommandsTest, ToggleAndDrawModeCommandsMarkTheirState) {
  auto* perspective = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  ASSERT_NE(perspective, nullptr);
  // Pairs a command with a way to read the flag it changes. std::function lets lambdas that
  // capture different things share one array.
  struct Toggle {
    unsigned id;
    std::function<bool()> state;
  };
  const Toggle toggles[] = {
      {ID_VIEW_MOVE_FAST, [&] { return view->moveFast; }},
      {ID_VIEWPORT_HIGHLIGHT_SELECTED, [&] { return view->highlightSelected; }},
      {ID_VIEWPORT_GRID, [&] { return perspective->showGrid; }},
      {ID_VIEWPORT_AXIS_MARKERS, [&] { return perspective->showAxis; }},
  };
  for (const Toggle& toggle : toggles) {
    // The test starts from whatever the flag is and expects its opposite, so it does not depend on
    // the defaults.
    const bool before = toggle.state();
    Commands().UpdateAll();
    EXPECT_EQ(Action(toggle.id)->isChecked(), before) << toggle.id;
    ASSERT_TRUE(Commands().Execute(toggle.id));
    EXPECT_EQ(toggle.state(), !before) << toggle.id;
    EXPECT_EQ(Action(toggle.id)->isChecked(), !before) << toggle.id;
  }

  // The modes are written as plain numbers, so a change to the values behind the commands is
  // noticed here.
  const std::pair<unsigned, int> modes[] = {
      {ID_DISPLAY_POINTS_FAST, 0}, {ID_DISPLAY_POINTS, 1}, {ID_DISPLAY_WIREFRAME_FAST, 32},
      {ID_DISPLAY_WIREFRAME, 33},  {ID_DISPLAY_FLAT, 65},  {ID_DISPLAY_SHADED, 129},
  };
  // Each of the six modes is chosen in turn and all six marks are compared, so exactly one may be
  // set at a time.
  for (const auto& [id, mode] : modes) {
    ASSERT_TRUE(Commands().Execute(id));
    EXPECT_EQ(perspective->drawMode, mode);
    for (const auto& [other, otherMode] : modes)
      EXPECT_EQ(Action(other)->isChecked(), other == id) << id << " " << other;
  }

  // An orthographic viewport has no axis marker nor draw mode to change.
  FourViewports();
  view->activeViewport = 3;
  // The command is accepted and returns true although this kind of viewport has nothing to change,
  // so the result alone would prove little and the marks are checked too.
  ASSERT_TRUE(Commands().Execute(ID_VIEWPORT_AXIS_MARKERS));
  ASSERT_TRUE(Commands().Execute(ID_DISPLAY_FLAT));
  EXPECT_FALSE(Action(ID_VIEWPORT_AXIS_MARKERS)->isChecked());
  EXPECT_FALSE(Action(ID_DISPLAY_FLAT)->isChecked());
  // Shaded was the last mode chosen above. It must still be there, as the command was meant for
  // viewport 3 and not for the perspective one.
  EXPECT_EQ(perspective->drawMode, DRAW_SHADED);
}

TEST_F(ViewCommandsTest, OptionsWarnOnEveryRenderingClickAndCancelKeepsTheSettings) {
  // Both settings start from known values, whatever the program read when it started.
  view->forceSoftwareRendering = false;
  view->showFrameTime = false;
  // Expectations inside the callback count for nothing if no dialog opens, so the flag proves that
  // it ran.
  bool driven = false;
  WhenDialogOpens([&driven](CDialog* dialog) {
    EXPECT_EQ(dialog->windowTitle(), "Program Options");
    // Three clicks take the box from off to on, off and on again. It ends ticked, unlike the
    // setting, so Cancel really has something to throw away.
    ClickControl(dialog, IDC_FORCE_SOFTWARE_RENDERING);
    ClickControl(dialog, IDC_FORCE_SOFTWARE_RENDERING);
    ClickControl(dialog, IDC_FORCE_SOFTWARE_RENDERING);
    ClickControl(dialog, IDC_SHOW_FRAME_TIME);
    ClickControl(dialog, IDCANCEL);
    driven = true;
  });
  // Messages gathered earlier would otherwise be counted among the warnings.
  lvxtest::ClearMessages();
  ChooseFromMenuBar("&View", ID_VIEW_OPTIONS);
  ASSERT_TRUE(driven);
  const std::string warning = "Rendering method will be changed the next time you start LVX.";
  // Three warnings for three clicks, whichever way the box went, and none for the frame time box.
  EXPECT_EQ(lvxtest::MessageTexts(), (std::vector<std::string>{warning, warning, warning}));
  EXPECT_FALSE(view->forceSoftwareRendering);
  EXPECT_FALSE(view->showFrameTime);

  // OK writes both boxes; the next run starts from them.
  WhenDialogOpens([](CDialog* dialog) {
    // The dialog fills its boxes from the view each time it opens, so the tick dropped by Cancel
    // must not come back.
    EXPECT_FALSE(static_cast<QCheckBox*>(dialog->GetDlgItem(IDC_SHOW_FRAME_TIME))->isChecked());
    ClickControl(dialog, IDC_FORCE_SOFTWARE_RENDERING);
    ClickControl(dialog, IDC_SHOW_FRAME_TIME);
    ClickControl(dialog, IDOK);
  });
  ASSERT_TRUE(Commands().Execute(ID_VIEW_OPTIONS));
  EXPECT_TRUE(view->forceSoftwareRendering);
  EXPECT_TRUE(view->showFrameTime);
  // A third dialog, opened only to see both settings read back into their boxes.
  WhenDialogOpens([](CDialog* dialog) {
    EXPECT_TRUE(static_cast<QCheckBox*>(dialog->GetDlgItem(IDC_SHOW_FRAME_TIME))->isChecked());
    EXPECT_TRUE(
        static_cast<QCheckBox*>(dialog->GetDlgItem(IDC_FORCE_SOFTWARE_RENDERING))->isChecked());
    ClickControl(dialog, IDCANCEL);
  });
  ASSERT_TRUE(Commands().Execute(ID_VIEW_OPTIONS));
}

// The items of a menu, a submenu as "Title[items]".
QString Items(QMenu* menu) {
  // Builds the text by calling itself for submenus, so a menu of Grid, a separator and Camera
  // holding Top gives "Grid,-,Camera[Top]". A shortcut written into an item's text after a tab is
  // kept.
  QStringList items;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator())
      items << QStringLiteral("-");
    else if (action->menu() != nullptr)
      items << action->text() + "[" + Items(action->menu()) + "]";
    else
      items << action->text();
  }
  return items.join(',');
}

QMenu* OpenPopup() {
  // A popup asked for by the last click or key appears only when events have run. The result is
  // null if none is open or if the popup is no menu.
  QApplication::processEvents();
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  // Popups are closed from the innermost outwards, one per turn, since one left open would catch
  // the clicks and keys that follow.
  QApplication::processEvents();
}

TEST_F(ViewCommandsTest, ContextMenusFitTheActiveViewportsKind) {
  // A right click on the view's window, released where it was pressed.
  QWindow* surface = view->Surface();
  const QPoint local(40, 30);
  // The menu's position is in screen coordinates, so the click is converted for the comparison
  // below.
  const QPoint at = surface->mapToGlobal(local);
  QTest::mouseClick(surface, Qt::RightButton, {}, local);
  QMenu* menu = OpenPopup();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(Items(menu),
            "Grid,Axis Markers,Highlight Selected,"
            "Display as[Points Fast,Points,Wireframe Fast,Wireframe,Flat,Shaded],"
            "Camera[Perspective,Front,Top,Right,Left,-,Frame Selection\tF,Frame "
            "All\tHome],Visble,Viewport Type[Preview,Fast Edit],"
            "Attach Model...,Properties");
  // The menu must open exactly where the button was pressed.
  EXPECT_EQ(menu->pos(), at);
  // The frame's own actions, so the menu shows what the menu bar shows.
  EXPECT_EQ(menu->actions().value(0), Action(ID_VIEWPORT_GRID));
  EXPECT_FALSE(Action(ID_VIEWPORT_VISIBLE)->isEnabled());
  ClosePopups();

  // The press makes the viewport under it, the bottom-left one, active first.
  FourViewports();
  // The same 40 pixels from the left, but 30 up from the bottom edge instead of 30 down from the
  // top.
  QTest::mouseClick(surface, Qt::RightButton, {}, {local.x(), surface->height() - local.y()});
  EXPECT_EQ(view->activeViewport, 2);
  menu = OpenPopup();
  ASSERT_NE(menu, nullptr);
  // Compared with the menu before, Axis Markers, Highlight Selected, the draw modes and the
  // Perspective camera are gone.
  EXPECT_EQ(Items(menu),
            "Grid,Camera[Front,Top,Right,Left,-,Frame Selection\tF,Frame "
            "All\tHome],Visble,Viewport Type[Preview,Fast Edit],"
            "Attach Model...,Properties");
  EXPECT_TRUE(Action(ID_VIEWPORT_VISIBLE)->isEnabled());

  // Chosen with the mouse: the command reaches the view through the frame.
  QAction* camera = menu->actions().value(1);
  lvxtest::ClickMenuItem(menu, camera);
  // The submenu opens with a delay, so its items can be clicked only once it shows.
  ASSERT_TRUE(QTest::qWaitFor([camera] { return camera->menu()->isVisible(); }));
  lvxtest::ClickMenuItem(camera->menu(), Action(ID_CAMERA_TOP));
  QApplication::processEvents();
  EXPECT_EQ(view->viewports[2]->camera->viewType, VIEW_TOP);
  // Choosing an item must close the submenu and the menu it came from.
  EXPECT_EQ(OpenPopup(), nullptr);
}

TEST_F(ViewCommandsTest, ContextMenuFromTheKeyboardOpensAtTheViewsCornerAndNoneAfterADrag) {
  // Keys sent straight to the view's window, or to the widget that shows it
  // when the frame holds the keyboard focus, so no other program can take them.
  QWindow* surface = view->Surface();
  // Two keys, each sent to two receivers, make four openings, and all of them must behave alike.
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
    for (bool toWidget : {false, true}) {
      if (toWidget)
        QTest::keyClick(view->Widget(), key, modifiers);
      else
        QTest::keyClick(surface, key, modifiers);
      QMenu* menu = OpenPopup();
      ASSERT_NE(menu, nullptr) << key << (toWidget ? " to the widget" : " to the window");
      // A key has no mouse position to go by, so the menu opens at a fixed point 5 pixels in from
      // the view's top-left corner.
      EXPECT_EQ(menu->pos(), surface->mapToGlobal(QPoint(5, 5))) << key;
      // Closed at each turn, so that the next key reaches the view and not the open menu.
      ClosePopups();
    }
  }

  // A right-button drag opens none, by mouse or from the keys after it.
  const QPoint from(60, 60);
  QTest::mousePress(surface, Qt::RightButton, {}, from);
  // Moving while the button is down is what turns the click into a drag. The release alone would
  // open the menu, as the test before this one shows.
  QTest::mouseMove(surface, from + QPoint(6, 0));
  QTest::mouseRelease(surface, Qt::RightButton, {}, from + QPoint(6, 0));
  EXPECT_EQ(OpenPopup(), nullptr);
  // The same key opened the menu in the loop above, so that it stays shut now is due to the drag.
  QTest::keyClick(surface, Qt::Key_Menu);
  EXPECT_EQ(OpenPopup(), nullptr);
}

}  // namespace
