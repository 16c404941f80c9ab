// A randomized user run: the program with the sample model, archives, a model
// without GL commands, text and both light kinds is driven through its real
// widgets by a seeded list of user actions, and after every step the windows
// must agree with the scene. Each run happens in a child process, so that a
// crash or a sanitizer report fails the run rather than the whole test
// program; a failing run is shrunk to the shortest list that still fails and
// printed for its replay.
//
//   LVX_MONKEY_SEED=7 LVX_MONKEY_LENGTH=2000  runs one seed of that length
//   LVX_MONKEY_PLAN='4.123.77,...'            replays a printed list
//   LVX_MONKEY_FILES=/a/b.pk3:/c/d.md2        adds files it may open (a replay
//                                             needs the same)
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "core/GLDiagnostics.h"
#include "platform/CommandRouter.h"
#include "platform/Dialog.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PreviewView.h"
#include "platform/StatusBar.h"
#include "platform/TreeCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "scene/OGLText.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/app/MonkeyPlan.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLErrorLines.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ShownPicture.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "tests/support/ZipBuilder.h"
#include "ui/OGLColorPicker.h"
#include "ui/OGLDummyPropSheet.h"
#include "ui/OGLProperties.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "ui/scene/OGLScenePropSheet.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace lvxtest {
namespace {

const std::string kSamples = LVX_SAMPLES_DIR;
// Also the length of a run by LVX_MONKEY_SEED when no LVX_MONKEY_LENGTH is given.
constexpr int kStepsPerSeed = 250;
// Two seeds per suite: the test command runs the suites side by side.
constexpr std::uint32_t kSeedPairs[][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};

// A step's number modulo the size picks the entry, so an ID listed twice or three times is drawn
// that much more often. Adding, removing or moving an entry changes what a printed plan replays.
constexpr unsigned kCommands[] = {
    ID_TOOL_SELECT,
    ID_TOOL_MOVE,
    ID_TOOL_ROTATE,
    ID_TOOL_SCALE,
    ID_TOOL_TEXTURE_MOVE,
    ID_TOOL_TEXTURE_ROTATE,
    ID_TOOL_TEXTURE_SCALE,
    ID_TOOL_PAN,
    ID_TOOL_ORBIT,
    ID_TOOL_ZOOM,
    ID_TOOL_FOV,
    ID_AXIS_X,
    ID_AXIS_Y,
    ID_AXIS_Z,
    ID_VIEW_ONE_VIEWPORT,
    ID_VIEW_FOUR_VIEWPORTS,
    ID_CAMERA_FRONT,
    ID_CAMERA_TOP,
    ID_CAMERA_RIGHT,
    ID_CAMERA_LEFT,
    ID_CAMERA_PERSPECTIVE,
    ID_DISPLAY_POINTS,
    ID_DISPLAY_WIREFRAME,
    ID_DISPLAY_FLAT,
    ID_DISPLAY_SHADED,
    ID_VIEWPORT_GRID,
    ID_VIEWPORT_HIGHLIGHT_SELECTED,
    ID_VIEW_MOVE_FAST,
    ID_SCENE_CLEAR,
    ID_LIGHTS_ADD,
    ID_LIGHTS_ADD,
    ID_OBJECTS_ADD,
    ID_OBJECTS_ADD,
    ID_OBJECTS_ADD,
    ID_VIEW_PROPERTIES,
    ID_VIEW_SCENE_PROPERTIES,
    ID_VIEW_COLOR_PICKER,
    ID_FILE_PRINT_PREVIEW,
    ID_FILE_SAVE_IMAGE,
    ID_MODEL_ATTACH,
};

// Answers every modal dialog that opens while it lives: a list's row chosen
// by the step, then OK; any other modal window is closed.
class DialogAnswerer {
 public:
  // A modal dialog runs its own event loop inside the call that opened it, so the answer has to
  // come from a timer that fires within that loop. The timer repeats, so dialogs that open one
  // after the other are answered in turn.
  explicit DialogAnswerer(std::uint32_t choice) {
    QObject::connect(&timer, &QTimer::timeout, [choice] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      auto* dialog = dynamic_cast<CDialog*>(modal);
      if (dialog == nullptr) {
        modal->close();
        return;
      }
      // The one choice serves each list modulo its own count: 7 selects row 1 in a list of three.
      // An empty list is passed over, which also avoids a modulo by zero.
      for (CListBox* list : dialog->findChildren<CListBox*>())
        if (list->GetCount() > 0) list->SetCurSel(static_cast<int>(choice % list->GetCount()));
      if (QWidget* ok = dialog->GetDlgItem(IDOK))
        QTest::mouseClick(ok, Qt::LeftButton, {}, QPoint(4, ok->height() / 2));
      else
        modal->close();
    });
    timer.start(10);
  }

 private:
  QTimer timer;
};

// The child's side: the program driven through one plan.
class MonkeySession : public FloatingWindowsTest {
 protected:
  // The log path is set before the base set-up, so that what is logged while the program starts
  // goes to the same file.
  void SetUp() override {
    SetDebugLogPath(TempPath("monkey-log.txt"));
    FloatingWindowsTest::SetUp();
    // A fatal failure in the base set-up returns from that function only; without this check the
    // lines below would go on with a program that may not be there.
    ASSERT_FALSE(HasFatalFailure());
    const std::string skin = "models/mixed/skin.png";
    // Steps pick from this list by number modulo its size, so its order and length are part of
    // what a plan means: 8 picks listed.md2 among these five files, but mixed.pk3 once a sixth is
    // added.
    openable = {
        kSamples + "/rivet.md2",
        kSamples + "/rivet.pak",
        WriteTempFile("mixed.pk3",
                      BuildZip({{"models/mixed/skinned.md2", TriangleModel().AddSkin(skin).Build()},
                                {skin, EncodePicture(8, 8, PatternPixel, "png")},
                                {"models/mixed/listed.md2", TriangleListModel().Build()}})),
        WriteTempFile("listed.md2", TriangleListModel().Build()),
        WriteTempFile("bad.pak", Bytes{'J', 'U', 'N', 'K', 0, 0, 0, 0, 0, 0, 0, 0}),
    };
    // Files of the machine's own, such as a game's archives, for a run by hand.
    if (const char* more = std::getenv("LVX_MONKEY_FILES")) {
      std::istringstream paths(more);
      for (std::string path; std::getline(paths, path, ':');)
        if (!path.empty()) openable.push_back(path);
    }
    picture = WriteTempFile("picture.bmp", BuildBMP(16, 8, PatternPixel));
    // The run starts with a model in the scene, so that the first steps already have something to
    // select, drag and edit.
    app->OpenDocumentFile(openable[0]);
    Settle();
  }

  // The events so far and what follows them, frames drawn by the program.
  void Settle() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // The popups are closed before this because an open one grabs the mouse and would take the
    // clicks of the next step. The wait then lets timers fire and the repaints they ask for
    // happen.
    QApplication::processEvents();
    QTest::qWait(20);
  }

  // The numbers of a step are reduced modulo whatever there is to choose from at that moment, so a
  // step can still be run after shrinking has dropped the ones before it. The answerer lives until
  // the end of the function, Settle included, so a dialog that opens late is answered too.
  void RunStep(const MonkeyStep& step) {
    DialogAnswerer answer(step.b);
    switch (step.action) {
      case MonkeyAction::kCommand: {
        // Save Image gets a picture file; Attach Model one of the models.
        const unsigned id = kCommands[step.a % std::size(kCommands)];
        // The scripted answer must be in place before the command runs, since the file dialog
        // opens within it. Here b serves twice: it picks the file and, through the answerer, the
        // row of a list.
        ScriptedFileDialog dialog(id == ID_FILE_SAVE_IMAGE ? TempPath("monkey-picture.bmp")
                                                           : openable[step.b % openable.size()]);
        Command(id);
        break;
      }
      case MonkeyAction::kOpen: {
        // Here a picks the file, which leaves b to the answerer for the row if the opening asks
        // with a list.
        ScriptedFileDialog dialog(openable[step.a % openable.size()]);
        Command(ID_FILE_OPEN);
        break;
      }
      case MonkeyAction::kDrag:
        Drag(step.a, step.b);
        break;
      case MonkeyAction::kClick:
        // The lower bound of 1 keeps the modulo defined while the view has no size.
        QTest::mouseClick(view->Surface(), Qt::LeftButton, {},
                          QPoint(static_cast<int>(step.a % std::max(1, view->clientWidth)),
                                 static_cast<int>(step.b % std::max(1, view->clientHeight))));
        break;
      case MonkeyAction::kWidget: {
        // A load button gets the picture, a model or a cancelled dialog.
        const std::optional<std::string> answers[] = {picture, openable[0], std::nullopt};
        // UseWidget chooses with the unshifted number, so the answer is taken from the bits above
        // the lowest eight: b = 0x201 gives 2, the cancelled dialog.
        ScriptedFileDialog dialog(answers[(step.b >> 8) % 3]);
        UseWidget(step.a, step.b);
        break;
      }
      case MonkeyAction::kWait:
        QTest::qWait(static_cast<int>(step.b % 400));
        break;
      case MonkeyAction::kCount:
        // Neither the generator nor the parser yields kCount; the case completes the switch.
        break;
    }
    Settle();
  }

  void Command(unsigned id) {
    // A command without an action, or one for which ChooseCommand returns false, makes the step do
    // nothing instead of failing the run. Plans are random and shrinking removes steps, so a
    // command may well come when it cannot be chosen.
    QAction* action = CommandAction(*app, id);
    if (action == nullptr) return;
    if (!ChooseCommand(frame->Window(), action)) return;
    if (id != ID_FILE_PRINT_PREVIEW) return;
    // The preview is laid out, then closed with its button.
    CPreviewView* preview = frame->PreviewView();
    if (preview == nullptr) return;
    (void)QTest::qWaitFor([&] { return preview->Pages()->pageCount() == 1; }, 5000);
    // The result of the wait is not used: after five seconds the preview is closed whatever its
    // page count.
    if (auto* close = preview->findChild<QPushButton*>("previewClose"))
      QTest::mouseClick(close, Qt::LeftButton);
  }

  void Drag(std::uint32_t where, std::uint32_t how) {
    // Modulo the number of viewports in use, so the drag starts in one that the present layout
    // has.
    const COGLViewport* viewport = view->viewports[where % std::max(1, view->viewportCount)];
    if (viewport == nullptr) return;
    // A viewport's y counts from the bottom, as in OpenGL, and a widget's from the top. With a
    // client height of 600, a viewport at y 300 that is 300 high has its centre at 600 - 450 =
    // 150.
    const QPoint from(viewport->x + viewport->width / 2,
                      view->clientHeight - (viewport->y + viewport->height / 2));
    // The lowest bit picks the button and the bits above it the motion: how = 41 is a right drag
    // by 20 - 14 = 6 across and 0 - 15 = -15 down, that is, upwards.
    const Qt::MouseButton button = (how & 1) ? Qt::RightButton : Qt::LeftButton;
    // Always some motion: a right click without it opens the context menu.
    const QPoint by(static_cast<int>((how >> 1) % 31) - 15 + 1,
                    static_cast<int>((how >> 6) % 31) - 15);
    QTest::mousePress(view->Surface(), button, {}, from);
    // The move is made in two parts, so that the tool sees the pointer under way and not just its
    // end point.
    QTest::mouseMove(view->Surface(), from + by / 2);
    QTest::mouseMove(view->Surface(), from + by);
    QTest::mouseRelease(view->Surface(), button, {}, from + by);
  }

  // The controls a user can reach in the visible floating windows.
  std::vector<QWidget*> ReachableControls() const {
    // Collected anew for each step, since an earlier one may have opened, closed or rebuilt a
    // window. The order is that of findChildren, so an index finds the same control in a replay
    // that built the same windows.
    std::vector<QWidget*> controls;
    for (QWidget* window : std::initializer_list<QWidget*>{
             frame->m_pPropertiesWnd, frame->m_pSceneSelector, frame->m_pColorPicker}) {
      if (window == nullptr || !window->isVisible()) continue;
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A widget counts as visible only if its parents are too, which leaves out controls on
        // pages that are not in front.
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QSlider*>(widget) ||
            qobject_cast<QListWidget*>(widget) || qobject_cast<QTreeWidget*>(widget) ||
            qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget) ||
            qobject_cast<QLineEdit*>(widget))
          controls.push_back(widget);
      }
    }
    return controls;
  }

  void UseWidget(std::uint32_t which, std::uint32_t how) {
    // Input events are sent rather than setters called, so the program's handlers run as they do
    // for a user. The list is not empty past the next check, which the modulo needs.
    const std::vector<QWidget*> controls = ReachableControls();
    if (controls.empty()) return;
    QWidget* widget = controls[which % controls.size()];
    if (auto* slider = qobject_cast<QSlider*>(widget)) {
      constexpr Qt::Key kKeys[] = {Qt::Key_Home,     Qt::Key_End,  Qt::Key_PageUp,
                                   Qt::Key_PageDown, Qt::Key_Left, Qt::Key_Right};
      // One key per step: how = 8 gives index 2, Page Up. Home and End take the slider to its
      // limits at once.
      slider->setFocus();
      QTest::keyClick(slider, kKeys[how % std::size(kKeys)]);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      std::vector<QTreeWidgetItem*> items;
      // The iterator's NotHidden flag does not leave out the children of a collapsed item, so the
      // parent's state is tested as well.
      for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NotHidden); *it; ++it)
        if ((*it)->parent() == nullptr || (*it)->parent()->isExpanded()) items.push_back(*it);
      if (items.empty()) return;
      QTreeWidgetItem* item = items[how % items.size()];
      // The rectangle below is in viewport coordinates; without scrolling first, the item could
      // lie outside the visible part and the click would miss it.
      tree->scrollToItem(item);
      const QPoint at = tree->visualItemRect(item).center();
      // One value in four of these bits gives a double click: how = 64 does (4 % 4 is 0), how = 16
      // does not.
      if ((how >> 4) % 4 == 0)
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
      else
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
      // An empty list has no row to click, and the modulo below would divide by zero.
      if (list->count() == 0) return;
      QListWidgetItem* item = list->item(static_cast<int>(how % list->count()));
      list->scrollToItem(item);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      combo->setFocus();
      // Arrow keys change the row of a closed combo box without opening its list, which would be a
      // popup that Settle closes again.
      QTest::keyClick(combo, (how & 1) ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      if (tabs->count() == 0) return;
      QTest::mouseClick(tabs, Qt::LeftButton, {},
                        tabs->tabRect(static_cast<int>(how % tabs->count())).center());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      edit->setFocus();
      // A letter or a digit, so that a field for numbers gets both kinds of input.
      QTest::keyClicks(edit, (how & 1) ? "a" : "7");
      // A QLineEdit emits editingFinished when it loses the focus or Enter is pressed, not while
      // text is typed, so leaving the field is part of the edit.
      edit->clearFocus();
    } else {
      // Buttons are the one kind from ReachableControls left for this branch. The click goes near
      // the left edge, where a check box or radio button has its mark; the middle of a wide one
      // may lie past its label.
      QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
    }
  }

  // A running animation changes the picture with time alone, so two pictures taken one after the
  // other may differ without a fault.
  bool Animating() const {
    for (const COGLObject* object : view->scene->objects)
      if (auto* model = dynamic_cast<const COGLMD2*>(object); model && model->animating)
        return true;
    return false;
  }

  // What is wrong with the windows now, or nothing.
  std::string Fault() {
    // The checks go from the picture through the selection and the windows to the log, and the
    // first one that does not hold gives the text, so a run reports a single fault.
    COGLScene* scene = view->scene;
    // What the view shows is what it would draw now (a frame drawn here also
    // gives the sanitizers every drawing path).
    const bool comparable = frame->PreviewView() == nullptr && !Animating() &&
                            !view->showFrameTime && view->Surface()->isExposed();
    // Taken before the draw below. Taken after it, both pictures would show the new frame, and a
    // repaint the program had missed would go unnoticed.
    const QImage shown = comparable ? ShownPicture(*view) : QImage();
    view->OnDraw();
    if (comparable && !SamePicture(ShownPicture(*view), shown))
      return "the view shows a picture of before";
    // The sets hold addresses, and live compares them without reading through the pointer, because
    // an item that left the scene may already be deleted. Null counts as live: it means that
    // nothing is held.
    const std::set<const CObject*> objects(scene->objects.begin(), scene->objects.end());
    const std::set<const CObject*> lights(scene->lights.begin(), scene->lights.end());
    auto live = [&](const CObject* item) {
      return item == nullptr || objects.count(item) > 0 || lights.count(item) > 0;
    };
    // This comes before the Properties check, whose dynamic_cast reads through the selection.
    if (!live(view->selectedItem)) return "the view selects an item that left the scene";

    if (frame->IsSceneSelectorVisible()) {
      COGLScenePageSelect& page = SelectPage();
      // Without a window the page has no tree to compare.
      if (page.GetSafeHwnd()) {
        // Compared as sets, so the order of the rows plays no part, but an item missing from the
        // tree is found as well as one left over.
        if (TreeItems(page, page.objectsItem) != objects)
          return "the Selector tree's objects differ from the scene's";
        if (TreeItems(page, page.lightsItem) != lights)
          return "the Selector tree's lights differ from the scene's";
      }
    }
    // Unlike the trees, these lists are checked while the Selector is hidden too.
    if (frame->m_pSceneSelector && frame->m_pSceneSelector->sceneSheet->shadowsPage.GetSafeHwnd()) {
      COGLScenePageShadows& shadows = frame->m_pSceneSelector->sceneSheet->shadowsPage;
      for (int id : {IDC_SHADOW_PLANES, IDC_SHADOW_LIGHTS}) {
        auto* list = shadows.GetDlgItem<CListBox>(id);
        for (int i = 0; i < list->GetCount(); ++i) {
          const auto* item = reinterpret_cast<const CObject*>(list->GetItemData(i));
          // A row has to stand for an item, so null, which live accepts, is a fault here.
          if (item == nullptr || !live(item))
            return "the Shadows page lists an item that left the scene";
        }
      }
    }
    if (COGLProperties* properties = frame->m_pPropertiesWnd) {
      COGLObjectPropSheet& o = *properties->objectSheet;
      COGLLightPropSheet& l = *properties->lightSheet;
      // The pages of both sheets are checked, whichever sheet is in front and even while the
      // window is hidden. The name goes into the message, so a fault tells which page kept its
      // pointer.
      const std::pair<const char*, const CObject*> held[] = {{"General", o.generalPage.object},
                                                             {"Material", o.materialPage.object},
                                                             {"Texture", o.texturePage.object},
                                                             {"Text", o.textPage.object},
                                                             {"Skin/Animation", o.animPage.object},
                                                             {"light General", l.generalPage.light},
                                                             {"Spot", l.spotPage.light}};
      for (const auto& [page, item] : held)
        if (!live(item))
          return std::string("the ") + page + " page holds an item that left the scene";
      if (properties->isVisible()) {
        const CObject* selection = view->selectedItem;
        // Nothing selected calls for the dummy sheet and a COGLObject for the object sheet. What
        // remains is an item of the scene that is no object, hence a light.
        CPropertySheet* expected = properties->lightSheet;
        if (selection == nullptr)
          expected = properties->dummySheet;
        else if (dynamic_cast<const COGLObject*>(selection))
          expected = properties->objectSheet;
        if (properties->m_pCurrentSheet != expected || !expected->isVisible())
          return "the Properties window does not show the selection's sheet";
      }
    }
    if (frame->PreviewView() == nullptr) {
      // The read-out is written by the idle update and may lag behind the step, so it gets up to a
      // second to reach the text worked out here.
      const std::string expected = view->StatusReadoutText();
      if (!QTest::qWaitFor([&] { return Readout() == expected; }, 1000))
        return "the read-out shows \"" + Readout() + "\", the idle update writes \"" + expected +
               "\"";
    }
    // Last of the checks, so that an error logged by the draw above is charged to this step and
    // not to the next one.
    if (const std::vector<std::string> errors = GLErrorLines(ReadDebugLog()); !errors.empty())
      return "the log has an OpenGL error: " + errors.front();
    return "";
  }

  std::set<const CObject*> TreeItems(const COGLScenePageSelect& page, HTREEITEM group) const {
    // Reads the direct children of the group; the data of each row is the pointer to its scene
    // item.
    std::set<const CObject*> items;
    for (HTREEITEM child = page.tree->GetChildItem(group); child;
         child = page.tree->GetNextSiblingItem(child))
      items.insert(reinterpret_cast<const CObject*>(page.tree->GetItemData(child)));
    return items;
  }

  std::string Readout() const {
    return frame->StatusBar().GetPaneText(frame->StatusBar().CommandToIndex(ID_INDICATOR_READOUT));
  }

  // Entry 0 is the model opened in SetUp and one of the answers a load button gets.
  std::vector<std::string> openable;
  std::string picture;
};

// The child's test: runs the plan named by the environment, one step after the
// other, and stops at the first fault. Skipped unless a plan is given.
TEST_F(MonkeySession, ReplaysThePlanItIsGiven) {
  std::string text;
  // The plan file goes before LVX_MONKEY_PLAN. Only its first line is read, which is all that
  // RunInChild writes.
  if (const char* file = std::getenv("LVX_MONKEY_PLAN_FILE")) {
    std::ifstream in(file);
    std::getline(in, text);
  } else if (const char* plan = std::getenv("LVX_MONKEY_PLAN")) {
    text = plan;
  } else {
    GTEST_SKIP() << "no plan given";
  }
  const std::optional<MonkeyPlan> plan = ParseMonkeyPlan(text);
  ASSERT_TRUE(plan.has_value()) << "not a plan: " << text;
  for (std::size_t i = 0; i < plan->size(); ++i) {
    // The parent learns from this how far a crashed run came.
    std::fprintf(stderr, "MONKEY-STEP %zu\n", i);
    // The line has to be out before the step begins; lost in a crash, it would make the parent cut
    // the plan one step too early.
    std::fflush(stderr);
    RunStep((*plan)[i]);
    if (const std::string fault = Fault(); !fault.empty()) {
      // RunInChild looks for this prefix. FAIL then leaves the test, so no step runs on a state
      // already found wrong.
      std::fprintf(stderr, "MONKEY-FAULT %zu %s\n", i, fault.c_str());
      FAIL() << "after step " << i << ": " << fault;
    }
  }
}

// The verdict comes from how the child ended, the step and the fault from its output. So fault may
// be empty in a failed run, as when a crash prints no line that is recognised.
struct ChildRun {
  bool failed = false;
  std::size_t lastStep = 0;  // the last step the child began
  std::string fault;         // the first line that tells what went wrong
  std::string output;
};

// Runs the plan in a child process of this test program.
ChildRun RunInChild(const MonkeyPlan& plan) {
  const std::string planFile = TempPath("monkey-plan.txt");
  // The unnamed stream is closed at the end of this statement, so the file is complete before the
  // child starts.
  std::ofstream(planFile) << FormatMonkeyPlan(plan) << '\n';
  QProcess child;
  // The child inherits the rest of the environment, LVX_MONKEY_FILES included, and so builds the
  // same list of files to open.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("LVX_MONKEY_PLAN");
  environment.insert("LVX_MONKEY_PLAN_FILE", QString::fromStdString(planFile));
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  // On Linux this path leads to the running program itself. The filter limits the child to the
  // session test; without it the child would run the seeded tests and start children of its own.
  child.start("/proc/self/exe", {"--gtest_filter=MonkeySession.ReplaysThePlanItIsGiven"});
  ChildRun run;
  // Four minutes, and more for a long plan asked for by hand: twice the tenth
  // of a second a step may take under the sanitizers.
  const int seconds = std::max(240, static_cast<int>(plan.size()) / 5);
  if (!child.waitForFinished(seconds * 1000)) {
    child.kill();
    // The second wait lets the killed process end, so that its exit status is known below; a
    // killed child counts as crashed and therefore as failed.
    child.waitForFinished();
    run.output = "(the run did not end within " + std::to_string(seconds) + " seconds)\n";
  }
  run.output += child.readAll().toStdString();
  run.failed = child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0;
  // Each step line overwrites the one before, which leaves the last step begun, while fault keeps
  // its first match. The step prefix is 12 characters long, hence substr(12). SUMMARY and runtime
  // error lines are those of the sanitizers.
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("MONKEY-STEP ", 0) == 0)
      run.lastStep = std::stoul(line.substr(12));
    else if (run.fault.empty() &&
             (line.rfind("MONKEY-FAULT ", 0) == 0 || line.find("SUMMARY: ") != std::string::npos ||
              line.find("runtime error:") != std::string::npos))
      run.fault = line;
  return run;
}

// Runs the plan; on failure shrinks it and fails with the seed, the shortest
// list found and the output of its run.
void ExpectPlanPasses(const std::string& origin, const MonkeyPlan& plan) {
  const ChildRun first = RunInChild(plan);
  if (!first.failed) return;
  // Nothing after the step that failed is needed.
  MonkeyPlan shortest(plan.begin(),
                      plan.begin() + static_cast<long>(std::min(plan.size(), first.lastStep + 1)));
  ChildRun last = first;
  // Each try is a child run, so 60 bounds the time spent here; the list reached by then is used.
  // Any failure of a candidate counts, so the shortened list may end in another fault than the
  // first run did.
  shortest = ShrinkMonkeyPlan(
      shortest,
      [&](const MonkeyPlan& candidate) {
        ChildRun run = RunInChild(candidate);
        if (run.failed) last = std::move(run);
        return last.failed && run.failed;
      },
      60);
  // Run once more for the output to print and to see whether the failure repeats. One that depends
  // on timing may pass this time, and the message then says so.
  const ChildRun confirmed = RunInChild(shortest);
  // Steps count from 0, so a run that ended in step 11 is reported as failed after 12 actions, and
  // 12 steps went into the shrinking.
  ADD_FAILURE() << origin << " failed after " << first.lastStep + 1 << " of " << plan.size()
                << " actions (" << (first.fault.empty() ? "the run ended abnormally" : first.fault)
                << "); the shortest list that still fails has " << shortest.size() << " actions"
                << (confirmed.failed ? "" : " (it passed when run once more)")
                << ":\n  LVX_MONKEY_PLAN='" << FormatMonkeyPlan(shortest) << "'\nIts run:\n"
                << confirmed.output;
}

// The parameter is the seed. The fixture starts no program of its own; that happens in the
// children.
class MonkeyTest : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyTest, ARandomUserRunKeepsEveryWindowInStepWithTheScene) {
  const std::uint32_t seed = GetParam();
  ExpectPlanPasses("seed " + std::to_string(seed), GenerateMonkeyPlan(seed, kStepsPerSeed));
}

// ValuesIn takes one inner array, so each suite has two tests and can be picked by its prefix,
// such as Seeds3And4.
INSTANTIATE_TEST_SUITE_P(Seeds1And2, MonkeyTest, ::testing::ValuesIn(kSeedPairs[0]));
INSTANTIATE_TEST_SUITE_P(Seeds3And4, MonkeyTest, ::testing::ValuesIn(kSeedPairs[1]));
INSTANTIATE_TEST_SUITE_P(Seeds5And6, MonkeyTest, ::testing::ValuesIn(kSeedPairs[2]));
INSTANTIATE_TEST_SUITE_P(Seeds7And8, MonkeyTest, ::testing::ValuesIn(kSeedPairs[3]));

TEST(MonkeyOnRequest, RunsTheSeedAndLengthOfTheEnvironment) {
  const char* seed = std::getenv("LVX_MONKEY_SEED");
  if (seed == nullptr) GTEST_SKIP() << "LVX_MONKEY_SEED not set";
  const char* length = std::getenv("LVX_MONKEY_LENGTH");
  // Without a length, a seed from 1 to 8 repeats the plan of its regular test.
  const int steps = length ? std::atoi(length) : kStepsPerSeed;
  ExpectPlanPasses(
      std::string("seed ") + seed,
      GenerateMonkeyPlan(static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)), steps));
}

TEST(MonkeyPlan, ASeedAlwaysGivesTheSamePlanAndItsTextReadsBack) {
  const MonkeyPlan plan = GenerateMonkeyPlan(42, 50);
  EXPECT_EQ(GenerateMonkeyPlan(42, 50), plan);
  EXPECT_NE(GenerateMonkeyPlan(43, 50), plan);
  EXPECT_EQ(ParseMonkeyPlan(FormatMonkeyPlan(plan)), plan);
  // In turn: a field missing, an action past the last one, a character left over, an empty item, a
  // negative action, and a number above 32 bits.
  for (const char* bad : {"1.2", "9.1.1", "1.2.3x", "1.2.3,,", "-1.0.0", "1.99999999999.0"})
    EXPECT_EQ(ParseMonkeyPlan(bad), std::nullopt) << bad;
}

TEST(MonkeyPlan, ShrinkingKeepsOnlyTheStepsTheFailureNeeds) {
  MonkeyPlan plan = GenerateMonkeyPlan(5, 40);
  const MonkeyStep a = plan[7], b = plan[31];
  // Fails while both steps are there, in their order.
  auto fails = [&](const MonkeyPlan& candidate) {
    // The search for b starts after a, so a candidate with the two swapped does not count as
    // failing.
    const auto first = std::find(candidate.begin(), candidate.end(), a);
    return first != candidate.end() && std::find(first + 1, candidate.end(), b) != candidate.end();
  };
  // The tries suffice here, so the result depends on fails alone. Chunks of 20 remove nothing;
  // those of 10, 5, 2 and 1 leave 20, 10, 4 and then 2 steps, the ones from places 7 and 31.
  EXPECT_EQ(ShrinkMonkeyPlan(plan, fails, 1000), (MonkeyPlan{a, b}));
  EXPECT_EQ(ShrinkMonkeyPlan(plan, fails, 0), plan) << "no tries, no change";
}

}  // namespace
}  // namespace lvxtest
