/*
 * Starts the real application for each test and checks the main window from outside: tool bar,
 * status bar, menus, scene sub-window, print preview and About box. Commands are run through the
 * router's Execute, through the QAction that menu and button share, or by key and mouse events.
 * Enabled states, check marks and status panes are often read only after Commands().UpdateAll() or
 * app->OnIdle(0), which do here what the running program does when idle. Tests that need a model
 * selected restart the application with the sample file and fetch their pointers again.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/AboutDlg.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "app/res/ToolBarImages.h"
#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/CommandRouter.h"
#include "platform/PreviewView.h"
#include "platform/ProgressCtrl.h"
#include "platform/StatusBar.h"
#include "platform/ToolBar.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/TestEnvironment.h"
#include "view/OGLView.h"
#include "view/ViewportHost.h"

namespace {

// Fixture that owns one running application per test. Only app owns anything; frame and window are
// plain pointers fetched from it in SetUp. A test that resets app must fetch frame again before
// using it, and window too if it needs it.
class MainFrameTest : public ::testing::Test {
 protected:
  // The wait matters because visibility, geometry and drawing can only be checked on a window that
  // is on screen. A failed ASSERT here makes GoogleTest skip the test body, so the tests may take
  // these pointers as set.
  void SetUp() override {
    app = lvxtest::StartApp();
    frame = app->MainFrame();
    window = frame->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }

  QAction* Action(unsigned id) { return lvxtest::CommandAction(*app, id); }
  // Looks a pane up by its command id, so callers do not depend on pane order. The message pane is
  // read as index 0 directly instead.
  std::string Pane(unsigned id) {
    return frame->StatusBar().GetPaneText(frame->StatusBar().CommandToIndex(id));
  }
  // Gives null when the action has no widget on the bar or the widget is no QToolButton.
  QToolButton* Button(unsigned id) {
    return qobject_cast<QToolButton*>(frame->ToolBar()->Bar()->widgetForAction(Action(id)));
  }
  // value(0) gives null for an empty list, where at(0) would assert.
  QMdiSubWindow* SceneWindow() { return frame->MdiArea()->subWindowList().value(0); }

  std::unique_ptr<COGLApp> app;
  CMainFrame* frame = nullptr;
  QMainWindow* window = nullptr;
};

TEST_F(MainFrameTest, WindowsCarryTheProgramsIconAndDesktopEntry) {
  const QList<QSize> sizes = window->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(48, 48)));
  EXPECT_TRUE(sizes.contains(QSize(256, 256)));
  // Equal cache keys mean both icons share the same data, which is stricter than looking alike.
  EXPECT_EQ(SceneWindow()->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  EXPECT_EQ(QGuiApplication::desktopFileName(), "lumivex");
}

TEST_F(MainFrameTest, ToolBarKeepsSeventeenButtonsInResourceOrder) {
  const CToolBar& bar = *frame->ToolBar();
  std::vector<unsigned> ids;
  for (int i = 0; i < bar.GetCount(); ++i) ids.push_back(bar.GetItemID(i));
  // Zeros are the entries without a command. Leaving them out gives the seventeen buttons; the
  // three at the end follow the axis buttons.
  const std::vector<unsigned> expected = {ID_SCENE_CLEAR,
                                          ID_FILE_OPEN,
                                          ID_FILE_SAVE,
                                          0,
                                          ID_TOOL_SELECT,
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
                                          ID_AXIS_Z,
                                          0,
                                          0,
                                          0};
  EXPECT_EQ(ids, expected);
  // Images are counted over buttons only. The FOV button is entry 16 of the list above, three
  // zeros come before it, and 16 - 3 gives image 13.
  EXPECT_EQ(bar.GetItemImage(bar.CommandToIndex(ID_TOOL_FOV)), 13);
  EXPECT_EQ(bar.Bar()->allowedAreas(), Qt::AllToolBarAreas);
  EXPECT_EQ(window->toolBarArea(bar.Bar()), Qt::TopToolBarArea);
  // The buttons are the menus' actions, with the tool tips of the string table.
  EXPECT_EQ(Button(ID_TOOL_TEXTURE_SCALE)->defaultAction(), Action(ID_TOOL_TEXTURE_SCALE));
  EXPECT_EQ(Action(ID_TOOL_TEXTURE_SCALE)->toolTip(), "ScaleTexture");
  EXPECT_EQ(Action(ID_TOOL_SELECT)->statusTip(), "Select an Obejct");
}

// A screen reader flips a tool button through its accessible "Toggle" action,
// not with a click: the tool must change all the same.
TEST_F(MainFrameTest, AnAccessibleToggleOfAToolButtonRunsItsCommand) {
  // Brings enabled and checked states up to date first, since the button has to be enabled for the
  // toggle to count.
  frame->Commands().UpdateAll();
  // Guards the starting point: if Orbit were already chosen, the toggle below would prove nothing.
  ASSERT_EQ(app->ActiveView()->toolMode, TOOL_SELECT);
  QAccessibleInterface* orbit = QAccessible::queryAccessibleInterface(Button(ID_TOOL_ORBIT));
  ASSERT_NE(orbit, nullptr);
  ASSERT_NE(orbit->actionInterface(), nullptr);
  ASSERT_TRUE(Button(ID_TOOL_ORBIT)->isEnabled());
  ASSERT_TRUE(
      orbit->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
  orbit->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(app->ActiveView()->toolMode, TOOL_ORBIT);
  frame->Commands().UpdateAll();
  EXPECT_TRUE(Button(ID_TOOL_ORBIT)->isChecked());
  // The same state as a screen reader gets it, which must agree with the button's own check mark.
  EXPECT_TRUE(orbit->state().checkable && orbit->state().checked);
  EXPECT_FALSE(Button(ID_TOOL_SELECT)->isChecked());
  // Toggling the chosen tool again keeps it, as a click on it does.
  orbit->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  // A bare toggle of a checked button would uncheck it, so both the mode and the mark are looked
  // at again after an update.
  frame->Commands().UpdateAll();
  EXPECT_EQ(app->ActiveView()->toolMode, TOOL_ORBIT);
  EXPECT_TRUE(Button(ID_TOOL_ORBIT)->isChecked());
}

TEST_F(MainFrameTest, ImagesAreSharpAtTwiceTheSizeAndDistinct) {
  const QImage one = ToolBarStrip(1), two = ToolBarStrip(2);
  // 22 images side by side, each 16 by 15 pixels, and 32 by 30 in the double-size strip.
  EXPECT_EQ(one.size(), QSize(16 * 22, 15));
  EXPECT_EQ(two.size(), QSize(32 * 22, 30));
  for (int a = 0; a < kToolBarImageCount; ++a)
    for (int b = a + 1; b < kToolBarImageCount; ++b)
      EXPECT_NE(one.copy(a * 16, 0, 16, 15), one.copy(b * 16, 0, 16, 15)) << a << " " << b;
  // The disk's one-pixel outline at x = 2.5 covers whole pixels at both
  // sizes, not a blur over two.
  for (const auto& [image, scale] : {std::pair{&one, 1}, std::pair{&two, 2}})
    for (int x = 2 * scale; x < 3 * scale; ++x) {
      SCOPED_TRACE(scale);
      // The disk is the third image, index 2. At scale 1 this reads only x = 2 * 16 + 2 = 34 in
      // row 7; at scale 2 it reads x = 68 and 69 in row 14. Each must be fully opaque black, as a
      // blurred edge would give grey.
      EXPECT_EQ(image->pixel(2 * 16 * scale + x, 7 * scale), qRgba(0, 0, 0, 255));
    }
  const QIcon icon = ToolBarImage(4);
  // Asking for 16 by 15 at a device pixel ratio of 2 must yield 32 by 30 real pixels, so the icon
  // has to carry the large image as well.
  EXPECT_EQ(icon.pixmap(QSize(16, 15), 2.0).size(), QSize(32, 30));
  // Valid indexes run from 0 to 21; one past the end gives a null icon.
  EXPECT_TRUE(ToolBarImage(22).isNull());
}

TEST_F(MainFrameTest, AxisButtonsSwitchBetweenTheirTwoImageSets) {
  // Ends the first application before the second starts. Assigning straight away would build the
  // new one while the old one still lives.
  app.reset();
  app = lvxtest::StartApp({LVX_SAMPLES_DIR "/rivet.md2"});  // selected: every tool works
  frame = app->MainFrame();
  const CToolBar& bar = *frame->ToolBar();
  // Reads the three image numbers afresh at each call, so the same lambda serves after every tool
  // change.
  auto images = [&] {
    return std::vector<int>{bar.GetItemImage(bar.CommandToIndex(ID_AXIS_X)),
                            bar.GetItemImage(bar.CommandToIndex(ID_AXIS_Y)),
                            bar.GetItemImage(bar.CommandToIndex(ID_AXIS_Z))};
  };
  const std::vector<int> axes = {14, 15, 16}, screen = {17, 18, 19};
  EXPECT_TRUE(frame->AxisImagesShown());
  EXPECT_EQ(images(), axes);
  // The rendered pixels are kept as well as the image numbers, to prove that the action's icon
  // really changes and not just the bar's record of it.
  const QImage axisX = Action(ID_AXIS_X)->icon().pixmap(QSize(16, 15)).toImage();
  ASSERT_TRUE(frame->Commands().Execute(ID_TOOL_MOVE));
  EXPECT_EQ(images(), screen);
  EXPECT_NE(Action(ID_AXIS_X)->icon().pixmap(QSize(16, 15)).toImage(), axisX);
  ASSERT_TRUE(frame->Commands().Execute(ID_TOOL_PAN));
  // Pan shows the screen set too, so going from Move to Pan changes nothing; Rotate below brings
  // the axis set back.
  EXPECT_EQ(images(), screen);
  EXPECT_FALSE(frame->AxisImagesShown());
  ASSERT_TRUE(frame->Commands().Execute(ID_TOOL_ROTATE));
  EXPECT_EQ(images(), axes);
  EXPECT_EQ(Action(ID_AXIS_X)->icon().pixmap(QSize(16, 15)).toImage(), axisX);
}

TEST_F(MainFrameTest, StatusBarShowsReadyPromptsModeAndReadout) {
  EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Ready");
  QToolButton* open = Button(ID_FILE_OPEN);
  ASSERT_NE(open, nullptr);
  // The pointer entering and leaving the button, sent to it directly: other
  // test programs' windows may lie under the real pointer.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), open->mapToGlobal(QPointF(2, 2)));
  // sendEvent delivers before it returns, so the prompt can be read on the next line without
  // waiting.
  QCoreApplication::sendEvent(open, &enter);
  EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Open a Model or Pak File");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(open, &leave);
  EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Ready");

  // The panes are as wide as the strings that size them, mode before read-out.
  QLabel* mode = frame->StatusBar().Pane(1);
  QLabel* readout = frame->StatusBar().Pane(2);
  // The trailing spaces belong to the sizing string and count towards the width. The pane may be
  // wider, for instance by its margins, but not narrower.
  EXPECT_GE(mode->width(), mode->fontMetrics().horizontalAdvance("Texture Rotate                "));
  EXPECT_LT(mode->x(), readout->x());
  ASSERT_TRUE(frame->Commands().Execute(ID_TOOL_ORBIT));
  // The mode pane is read after an idle step, while the read-out below must show at once.
  app->OnIdle(0);
  EXPECT_EQ(Pane(ID_INDICATOR_MODE), "Orbit");
  Hub().SetStatusReadout("X 1.000,  Y 2.000,    Z 3.000");
  EXPECT_EQ(Pane(ID_INDICATOR_READOUT), "X 1.000,  Y 2.000,    Z 3.000");
  EXPECT_EQ(ModePaneText(0), "Move");
  EXPECT_EQ(ModePaneText(10), "FOV");
  // 11 is the first number past FOV and gives an empty text.
  EXPECT_EQ(ModePaneText(11), "");
}

// The sample's walk has six frames (8 to 13); each lasts eight idle steps.
TEST_F(MainFrameTest, TheMessagePaneShowsThePlayingModelsAnimationAndFrame) {
  app.reset();
  app = lvxtest::StartApp({LVX_SAMPLES_DIR "/rivet.md2"});
  frame = app->MainFrame();
  COGLView* view = app->ActiveView();
  auto* model = dynamic_cast<COGLMD2*>(view->scene->selected);
  ASSERT_NE(model, nullptr);
  // Found by name, so the test does not depend on the order of the model's animations.
  const auto walk = std::find_if(model->animations.begin(), model->animations.end(),
                                 [](const auto& a) { return a->name == "walk"; });
  ASSERT_NE(walk, model->animations.end());
  // The model keeps ownership of the animation; SetAnimation is only handed a plain pointer to it.
  model->SetAnimation(walk->get());
  model->animating = true;
  std::vector<std::string> shown;
  // 48 steps are 6 frames of 8 steps, one full round. The text changes on steps 8, 16, 24, 32, 40
  // and 48, and the last change is the wrap back to frame 1.
  for (int step = 0; step < 48; ++step) {
    app->OnIdle(0);
    // Stores a text only when it differs from the one before, so eight equal steps become one
    // entry and a skipped or repeated frame would show in the list.
    if (shown.empty() || shown.back() != frame->StatusBar().GetPaneText(0))
      shown.push_back(frame->StatusBar().GetPaneText(0));
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"walk 1/6", "walk 2/6", "walk 3/6", "walk 4/6",
                                             "walk 5/6", "walk 6/6", "walk 1/6"}));
  // A prompt over it stays until the pointer leaves.
  frame->OnStatusTip("Open a Model or Pak File");
  // The model is still playing, so this idle step would overwrite the prompt if prompts did not
  // come first.
  app->OnIdle(0);
  EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Open a Model or Pak File");
  // An empty tip is what Qt sends when the pointer leaves a widget or menu entry.
  frame->OnStatusTip("");
  app->OnIdle(0);
  // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
  // frame number open.
  EXPECT_EQ(frame->StatusBar().GetPaneText(0).rfind("walk ", 0), 0u);
  // Nothing once it is not selected, or stopped.
  view->SetSelection(nullptr);
  app->OnIdle(0);
  EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Ready");
  view->SetSelection(model);
  app->OnIdle(0);
  EXPECT_EQ(frame->StatusBar().GetPaneText(0).rfind("walk ", 0), 0u);
  // The model stays selected here, so this checks the stopped case apart from the unselected one
  // above.
  model->animating = false;
  app->OnIdle(0);
  EXPECT_EQ(frame->StatusBar().GetPaneText(0), "Ready");
}

TEST_F(MainFrameTest, ProgressBarCoversTheRightHalfOfTheMessagePane) {
  frame->BeginProgress(5, "Loading...");
  ASSERT_NE(frame->m_pProgressCtrl, nullptr);
  QProgressBar* bar = frame->m_pProgressCtrl->Bar();
  QLabel* message = frame->StatusBar().Pane(0);
  EXPECT_EQ(message->text(), "Loading...");
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->parentWidget(), message);
  // The geometry is relative to the message pane, the bar's parent. Subtracting the half rather
  // than halving twice keeps odd widths exact: a pane 201 wide gives a bar from 100 that is 101
  // wide, ending at the pane's edge.
  EXPECT_EQ(bar->geometry(), QRect(message->width() / 2, 0, message->width() - message->width() / 2,
                                   message->height()));
  EXPECT_EQ(bar->maximum(), 5);
  Hub().StepProgress();
  EXPECT_EQ(bar->value(), 1);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  frame->EndProgress();
  // The control is gone from the frame now, so bar must not be used below this point.
  EXPECT_EQ(frame->m_pProgressCtrl, nullptr);
  // Every override cursor set must be restored, or the wait cursor would stay over the whole
  // application.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(message->text(), "Ready");
}

TEST_F(MainFrameTest, SaveStaysDisabledAndUnclaimedKeysDoNothing) {
  frame->Commands().UpdateAll();
  for (unsigned id : {ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_EDIT_UNDO, ID_EDIT_CUT, ID_EDIT_COPY,
                      ID_EDIT_PASTE, ID_NEXT_PANE, ID_PREV_PANE})
    EXPECT_FALSE(Action(id)->isEnabled()) << id;
  // The router itself refuses a disabled command and reports it with false, so a caller that
  // bypasses the menu gets no further.
  EXPECT_FALSE(frame->Commands().Execute(ID_FILE_SAVE));
  for (unsigned id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW,
                      ID_FILE_SAVE_IMAGE, ID_FILE_PRINT_SETUP, ID_APP_ABOUT, ID_APP_EXIT})
    EXPECT_TRUE(Action(id)->isEnabled()) << id;
  // Ctrl+S reaches the disabled action and nothing else happens.
  int triggered = 0;
  QObject::connect(Action(ID_FILE_SAVE), &QAction::triggered, [&] { ++triggered; });
  QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(triggered, 0);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(MainFrameTest, ViewMenuTogglesTheBarsWithCheckMarks) {
  frame->Commands().UpdateAll();
  EXPECT_TRUE(Action(ID_VIEW_TOOLBAR)->isChecked());
  EXPECT_TRUE(Action(ID_VIEW_STATUS_BAR)->isChecked());
  // Triggered as a menu click would do it. The mark is read without an UpdateAll in between, so it
  // has to be right at once.
  Action(ID_VIEW_TOOLBAR)->trigger();
  EXPECT_FALSE(frame->ToolBar()->Bar()->isVisible());
  EXPECT_FALSE(Action(ID_VIEW_TOOLBAR)->isChecked());
  Action(ID_VIEW_STATUS_BAR)->trigger();
  EXPECT_FALSE(window->statusBar()->isVisible());
  Action(ID_VIEW_TOOLBAR)->trigger();
  Action(ID_VIEW_STATUS_BAR)->trigger();
  EXPECT_TRUE(frame->ToolBar()->Bar()->isVisible());
  EXPECT_TRUE(window->statusBar()->isVisible());
  // The frame's context menu names the bar by its title.
  std::unique_ptr<QMenu> context(window->createPopupMenu());
  // createPopupMenu passes ownership to the caller and returns null when the window has no tool
  // bar or dock widget to list.
  ASSERT_NE(context, nullptr);
  QStringList entries;
  for (QAction* action : context->actions()) entries << action->text();
  EXPECT_EQ(entries, QStringList{"Toolbar"});
}

TEST_F(MainFrameTest, SceneWindowCannotBeClosedAndMinimisedDisablesExport) {
  QMdiSubWindow* scene = SceneWindow();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->pos(), QPoint(0, 0));
  EXPECT_EQ(scene->size(), QSize(649, 527));
  EXPECT_FALSE(scene->windowFlags() & Qt::WindowCloseButtonHint);
  QStringList entries;
  // The ampersands mark keyboard mnemonics and could split a word, as in "C&lose", which would
  // hide it from the searches below.
  for (QAction* action : scene->systemMenu()->actions()) entries << action->text().remove('&');
  for (const QString& entry : entries) {
    EXPECT_FALSE(entry.contains("Close")) << entry.toStdString();
    EXPECT_FALSE(entry.contains("Next")) << entry.toStdString();
  }
  // Counts every action in the menu, separators included, since those are actions with an empty
  // text.
  EXPECT_EQ(entries.size(), 5);
  scene->close();
  EXPECT_TRUE(scene->isVisible());
  // The caption's close box is there (Qt draws one with every system menu)
  // but is no close box to the mouse.
  QStyleOptionTitleBar caption;
  // Rebuilds by hand the option a title bar is drawn from, so the style can be asked where the
  // close box lies and what a click there would hit.
  caption.initFrom(scene);
  caption.rect = QRect(0, 0, scene->width(),
                       scene->style()->pixelMetric(QStyle::PM_TitleBarHeight, &caption, scene));
  caption.subControls = QStyle::SC_All;
  caption.titleBarFlags = scene->windowFlags();
  const QRect box = scene->style()->subControlRect(QStyle::CC_TitleBar, &caption,
                                                   QStyle::SC_TitleBarCloseButton, scene);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NE(
      scene->style()->hitTestComplexControl(QStyle::CC_TitleBar, &caption, box.center(), scene),
      QStyle::SC_TitleBarCloseButton);
  // The sub-window has a style of its own, so the changed hit test does not reach the rest of the
  // window.
  EXPECT_NE(scene->style(), window->style());

  scene->showMinimized();
  // Minimising alone is not relied on to change the actions; their states are read after an
  // update.
  frame->Commands().UpdateAll();
  for (unsigned id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_SAVE_IMAGE})
    EXPECT_FALSE(Action(id)->isEnabled()) << id;
  EXPECT_FALSE(frame->Commands().Execute(ID_FILE_PRINT));
  scene->showNormal();
  frame->Commands().UpdateAll();
  for (unsigned id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_SAVE_IMAGE})
    EXPECT_TRUE(Action(id)->isEnabled()) << id;
}

TEST_F(MainFrameTest, AMaximisedSceneWindowKeepsItsCloseBoxGreyedInTheMenuBar) {
  QMdiSubWindow* scene = SceneWindow();
  scene->showMaximized();
  // Qt moves a maximised sub-window's buttons into the right corner of the menu bar.
  QWidget* controls = window->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(controls, nullptr);
  ASSERT_TRUE(controls->isVisible());
  QStyleOptionComplex option;
  option.initFrom(controls);
  // The style lays out only the boxes named here, so all three are needed for the close box to
  // land in its real place.
  option.subControls =
      QStyle::SC_MdiMinButton | QStyle::SC_MdiNormalButton | QStyle::SC_MdiCloseButton;
  option.activeSubControls = QStyle::SC_None;
  QStyle* style = controls->style();
  const QRect box =
      style->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiCloseButton, controls);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_NE(style->hitTestComplexControl(QStyle::CC_MdiControls, &option, box.center(), controls),
            QStyle::SC_MdiCloseButton);
  // Drawn as the disabled box, not as the enabled one beside the others.
  const QImage drawn = controls->grab().toImage().copy(box);
  // Reference picture: the same controls drawn by the main window's ordinary style, on the same
  // background colour.
  QImage enabled(controls->size(), QImage::Format_ARGB32_Premultiplied);
  enabled.fill(controls->palette().color(QPalette::Window));
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&enabled);
    window->style()->drawComplexControl(QStyle::CC_MdiControls, &option, &painter, controls);
  }
  // Images of different formats compare unequal whatever they show, so both are converted first
  // and only the pixels decide.
  EXPECT_NE(drawn.convertToFormat(QImage::Format_RGB32),
            enabled.copy(box).convertToFormat(QImage::Format_RGB32));
  QTest::mouseClick(controls, Qt::LeftButton, Qt::NoModifier, box.center());
  EXPECT_TRUE(scene->isVisible());
  scene->showNormal();
}

TEST_F(MainFrameTest, PrintPreviewHidesTheFrameAndClosingEndsItFirst) {
  // Both tool windows are children of the main window but live on the stack. They are destroyed
  // when the test body ends, before the fixture releases the application, so the parent never
  // deletes them.
  QWidget floating(window, Qt::Tool);  // a floating window that is open
  floating.show();
  // Never shown, so that the end of the preview can be seen to reopen only what it had hidden.
  QWidget closedWindow(window, Qt::Tool);
  ASSERT_TRUE(frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
  EXPECT_TRUE(floating.isHidden());
  CPreviewView* preview = frame->PreviewView();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_FALSE(frame->MdiArea()->isVisible());
  EXPECT_FALSE(window->menuBar()->isVisible());
  EXPECT_FALSE(frame->ToolBar()->Bar()->isVisible());
  EXPECT_TRUE(window->statusBar()->isVisible());
  EXPECT_TRUE(Action(ID_FILE_OPEN)->shortcuts().isEmpty());  // the frame's keys rest
  EXPECT_NE(app->ActiveView()->previewState, nullptr);

  window->close();
  EXPECT_EQ(frame->PreviewView(), nullptr);
  EXPECT_EQ(app->ActiveView()->previewState, nullptr);
  EXPECT_TRUE(app->ActiveView()->capturedImage.IsEmpty());
  // isHidden asks only for the widget's own flag, whereas isVisible would also be false for a
  // child of a closed window.
  EXPECT_FALSE(window->menuBar()->isHidden());
  EXPECT_FALSE(frame->ToolBar()->Bar()->isHidden());
  EXPECT_FALSE(frame->MdiArea()->isHidden());
  EXPECT_EQ(Action(ID_FILE_OPEN)->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_FALSE(floating.isHidden());
  EXPECT_TRUE(closedWindow.isHidden());
}

TEST_F(MainFrameTest, AMaximisedSceneWindowComesBackAsItWasAfterThePreview) {
  QMdiSubWindow* scene = SceneWindow();
  scene->showMaximized();
  const QString caption = window->windowTitle();
  ASSERT_TRUE(caption.endsWith(" - [Scene]")) << caption.toStdString();
  const QRect filled = scene->geometry();
  // Leaves the preview once by Escape and once by its Close button; both ways must restore the
  // same state.
  for (bool escape : {true, false}) {
    ASSERT_TRUE(frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
    ASSERT_NE(frame->PreviewView(), nullptr);
    if (escape) {
      // Shortcuts act only in the active window, so the key is sent after activation.
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      QTest::keyClick(window, Qt::Key_Escape);
    } else {
      auto* close = frame->PreviewView()->findChild<QPushButton*>("previewClose");
      ASSERT_NE(close, nullptr);
      QTest::mouseClick(close, Qt::LeftButton);
    }
    ASSERT_EQ(frame->PreviewView(), nullptr);
    EXPECT_TRUE(scene->isMaximized()) << escape;
    EXPECT_EQ(scene->geometry(), filled) << escape;
    EXPECT_EQ(window->windowTitle(), caption) << escape;
    QWidget* controls = window->menuBar()->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(controls, nullptr);
    EXPECT_TRUE(controls->isVisible()) << escape;
    QWidget* systemMenu = window->menuBar()->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(systemMenu, nullptr);
    EXPECT_TRUE(systemMenu->isVisible()) << escape;
  }
  scene->showNormal();
}

TEST_F(MainFrameTest, APreviewOfOnePageOffersNoOtherPage) {
  ASSERT_TRUE(frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
  CPreviewView* preview = frame->PreviewView();
  ASSERT_NE(preview, nullptr);
  auto* next = preview->findChild<QPushButton*>("previewNext");
  auto* prev = preview->findChild<QPushButton*>("previewPrev");
  auto* print = preview->findChild<QPushButton*>("previewPrint");
  ASSERT_TRUE(next && prev && print);
  // The page count is filled in while events run, so it is waited for rather than read at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return preview->Pages()->pageCount() == 1; }))
      << preview->Pages()->pageCount();
  EXPECT_FALSE(next->isEnabled());
  EXPECT_FALSE(prev->isEnabled());
  EXPECT_TRUE(print->isEnabled());
  QTest::keyClick(preview, Qt::Key_PageDown);
  // Pages count from 1, so Page Down on the only page leaves the number at 1.
  EXPECT_EQ(preview->Pages()->currentPage(), 1);
}

TEST_F(MainFrameTest, TheProgramEndsSafelyWhilePrintPreviewShows) {
  ASSERT_TRUE(frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
  ASSERT_NE(frame->PreviewView(), nullptr);
  app.reset();  // the scene window goes first; nothing may reach its released view
  // frame and window belonged to the released application and are dead here, so only Qt's own
  // state is asked.
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST_F(MainFrameTest, EscapeEndsThePreview) {
  ASSERT_TRUE(frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
  ASSERT_NE(frame->PreviewView(), nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_EQ(frame->PreviewView(), nullptr);
  EXPECT_TRUE(window->menuBar()->isVisible());
}

TEST_F(MainFrameTest, TheViewsSeparatorsFollowTheDesktopColours) {
  const QPalette before = QApplication::palette();
  QPalette changed = before;
  changed.setColor(QPalette::Button, QColor(255, 0, 0));
  QApplication::setPalette(changed);
  QCoreApplication::processEvents();  // the change reaches the windows as a posted event
  const float* face = app->ActiveView()->separatorFace;
  // face points at the view's live colour, which changes again when the palette is restored, so
  // the values are copied first.
  const std::vector<float> seen(face, face + 3);
  // Restored before any check, because a failed ASSERT leaves the test at once and the palette is
  // shared by the whole application.
  QApplication::setPalette(before);
  ASSERT_EQ(seen.size(), 3u);
  // Pure red (255, 0, 0) becomes 1, 0, 0 in the view's 0 to 1 range.
  EXPECT_NEAR(seen[0], 1.0f, 1e-5f);
  EXPECT_NEAR(seen[1], 0.0f, 1e-5f);
  EXPECT_NEAR(seen[2], 0.0f, 1e-5f);
}

TEST_F(MainFrameTest, AboutBoxShowsTheViewsOpenGLStrings) {
  CAboutDlg about(window);
  about.Open();
  // A missing or different control gives an empty string, so the checks fail with a message
  // instead of crashing.
  auto text = [&](int id) {
    auto* label = qobject_cast<QLabel*>(about.GetDlgItem(id));
    return label ? label->text().toStdString() : std::string();
  };
  EXPECT_EQ(about.windowTitle(), "About LVX");
  EXPECT_EQ(text(1142).rfind("Version:\t\t", 0), 0u) << text(1142);
  EXPECT_EQ(text(1143).rfind("Vendor:\t\t", 0), 0u) << text(1143);
  EXPECT_EQ(text(1144).rfind("Renderer:\t", 0), 0u) << text(1144);
  // The bare label with its line end has 11 characters, so anything longer carries a version text.
  EXPECT_GT(text(1142).size(), std::string("Version:\t\t\n").size());
  // The strings come from the view's OpenGL context; a count of 0 shows that it was released again
  // after they were read.
  EXPECT_EQ(app->ActiveView()->CurrentCount(), 0);
  // Closing the main window while the box is open leaves nothing current.
  window->close();
  about.close();
  EXPECT_EQ(app->ActiveView()->CurrentCount(), 0);
}

}  // namespace
