// The whole program driven through one session the way a user drives it, its
// commands by their actions and its dialogs answered, with a debug log of its
// own: afterwards the log must name no OpenGL error.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTest>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "assets/OGLPakFile.h"
#include "assets/OGLTexture2D.h"
#include "core/CommandIds.h"
#include "core/GLDiagnostics.h"
#include "platform/CommandRouter.h"
#include "platform/Dialog.h"
#include "platform/GL.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PreviewView.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "platform/TabCtrl.h"
#include "platform/TreeCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/support/AppStart.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLErrorLines.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "tests/support/ZipBuilder.h"
#include "ui/OGLProperties.h"
#include "ui/SceneDialogTemplates.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPageAnim.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "ui/scene/OGLScenePropSheet.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

using lvxtest::GLErrorLines;

// Kept as a std::string rather than the bare macro so that "+" can join a file name to it, as in
// kSamples + "/rivet.md2".
const std::string kSamples = LVX_SAMPLES_DIR;

// The select tool is left out because Activate uses it for picking. The session compares the tools
// it dragged with this whole list, so a tool added here must be enabled for at least one of the
// viewports and selections tried there.
constexpr unsigned kTools[] = {ID_TOOL_MOVE,         ID_TOOL_ROTATE,         ID_TOOL_SCALE,
                               ID_TOOL_TEXTURE_MOVE, ID_TOOL_TEXTURE_ROTATE, ID_TOOL_TEXTURE_SCALE,
                               ID_TOOL_PAN,          ID_TOOL_ORBIT,          ID_TOOL_ZOOM,
                               ID_TOOL_FOV};

// A triangle whose normal indices all lie past the table of 162, so that it
// is lit by the normal worked out from its face.
lvxtest::MD2Builder PastTheTableModel() {
  // The fourth number of each vertex is its normal index. The table's own indices run from 0 to
  // 161, so 162 is the first one past it and 255 the largest a byte can hold.
  lvxtest::MD2TestFrame frame{"base", {{0, 0, 0, 162}, {0, 10, 0, 200}, {0, 0, 10, 255}}};
  // Each triple is a texture coordinate pair followed by a vertex index, here 0, 1 and 2, so the
  // one command draws the frame's single triangle.
  return lvxtest::MD2Builder().AddFrame(frame).AddCommand(
      {false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}});
}

// Its helpers act on the app, frame and view the base fixture has started, and the ones that
// change something end in Draw so that the change reaches OpenGL at once. An ASSERT inside a
// helper leaves only that helper: the failure is recorded, but the calling test goes on.
class SessionLogTest : public lvxtest::FloatingWindowsTest {
 protected:
  void SetUp() override {
    logPath = lvxtest::TempPath("session-log.txt");
    // The path is set before the base class starts the program, so that what is logged during
    // start-up lands in this file too.
    SetDebugLogPath(logPath);
    FloatingWindowsTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is asked for here
    // before view and frame are used.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(view, nullptr);
    window = frame->Window();
    Draw();
  }

  // One frame into the window, as a paint draws it, after the events so far.
  void Draw() {
    // Events come first so that pending resizes and selection updates are handled before the frame
    // is drawn from them.
    QApplication::processEvents();
    view->OnDraw();
  }

  // Runs the command through its action, which must be enabled, then draws.
  void Run(unsigned id) {
    // Finding the real action, not calling the handler, makes the command take the route a menu
    // click takes.
    QAction* action = lvxtest::CommandAction(*app, id);
    ASSERT_NE(action, nullptr) << id;
    // An action's enabled flag is only as fresh as the last update pass, so a pass is run before
    // the flag is trusted.
    frame->Commands().UpdateAll();
    ASSERT_TRUE(action->isEnabled()) << id;
    action->trigger();
    Draw();
  }

  // Runs Scene > Lights or Objects > Add and picks the type at row.
  void AddFromTypeList(unsigned id, int listId, int row) {
    // The answer is registered before Run, because the dialog opens and is closed again while the
    // action is still being triggered. The row counts from 0.
    lvxtest::WhenDialogOpens([listId, row](CDialog* dialog) {
      static_cast<CListBox*>(dialog->GetDlgItem(listId))->SetCurSel(row);
      lvxtest::ClickControl(dialog, IDOK);
    });
    Run(id);
  }

  void Open(const std::string& path) {
    // The scripted answer has to stay alive until the command has asked for its file, so it is a
    // local that outlasts Run.
    lvxtest::ScriptedFileDialog answer(path);
    Run(ID_FILE_OPEN);
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{}) << path;
  }

  // The Scene Selector's sheet, once its window was made.
  static COGLScenePropSheet* SceneSheet() {
    // The sheet is found among all widgets by its type, so it is found whether or not its window
    // is showing. Callers that use the result without a check rely on the session having opened
    // the Scene Selector earlier.
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* sheet = dynamic_cast<COGLScenePropSheet*>(widget)) return sheet;
    return nullptr;
  }

  void ClickPageControl(CPropertyPage& page, int id) {
    // The click lands 6 pixels from the left edge at half height. A check box or radio button
    // reacts over its mark and label only, and in a wide control these can end before the middle.
    QWidget* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->isEnabled()) << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    Draw();
  }

  // The middle of the viewport in the view window's coordinates.
  QPoint Centre(int index) const {
    // Viewport y counts up from the bottom, as in OpenGL, while Qt counts down from the top, so
    // the height is flipped. With a client height of 600, a viewport at y 300 that is 300 high has
    // its middle 450 from the bottom, which gives y 150 here.
    const COGLViewport* viewport = view->viewports[index];
    return QPoint(viewport->x + viewport->width / 2,
                  view->clientHeight - (viewport->y + viewport->height / 2));
  }

  // A click of the select tool in the middle of the viewport makes it the
  // active one (and picks there).
  void Activate(int index) {
    // Another tool left over from an earlier step would treat the press as its own, so the select
    // tool is chosen first. The click also picks, so callers that need a certain selection set it
    // after this call.
    Run(ID_TOOL_SELECT);
    QTest::mouseClick(view->Surface(), Qt::LeftButton, {}, Centre(index));
    Draw();
    ASSERT_EQ(view->activeViewport, index);
  }

  // A drag in the active viewport with the button, across then down.
  void Drag(Qt::MouseButton button) {
    // The drag ends 6 pixels right of and 6 below its start, with one frame drawn while the button
    // is still down. The motion matters for the right button too, since a right click without
    // motion opens the context menu, which would take the input that follows.
    const QPoint from = Centre(view->activeViewport);
    QTest::mousePress(view->Surface(), button, {}, from);
    QTest::mouseMove(view->Surface(), from + QPoint(6, 0));
    Draw();
    QTest::mouseMove(view->Surface(), from + QPoint(6, 6));
    QTest::mouseRelease(view->Surface(), button, {}, from + QPoint(6, 6));
    Draw();
  }

  // Every camera the active viewport offers, each drawn.
  void EveryCamera() {
    // The perspective command is disabled in an orthographic viewport, where Run would fail on it.
    // A perspective viewport therefore ends on its perspective camera and an orthographic one on
    // the left view.
    for (unsigned id : {ID_CAMERA_FRONT, ID_CAMERA_TOP, ID_CAMERA_RIGHT, ID_CAMERA_LEFT}) Run(id);
    if (!view->viewports[view->activeViewport]->IsOrtho()) Run(ID_CAMERA_PERSPECTIVE);
  }

  void EveryDrawMode() {
    // Shaded comes last, so the viewport is left in that mode for the steps that follow.
    for (unsigned id : {ID_DISPLAY_POINTS_FAST, ID_DISPLAY_POINTS, ID_DISPLAY_WIREFRAME_FAST,
                        ID_DISPLAY_WIREFRAME, ID_DISPLAY_FLAT, ID_DISPLAY_SHADED})
      Run(id);
  }

  // Ctrl+Tab, pressed where the focus is in the sheet's window, steps
  // through every page and round to the one it started on.
  void StepThroughPages(CPropertySheet& sheet) {
    // The sheet sits inside a floating window, and it is that window which must be active for the
    // keys to arrive.
    QWidget* owner = sheet.window();
    owner->activateWindow();
    // A tool window counts as active with its frame; the keys need its own.
    ASSERT_TRUE(QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }));
    // The focus starts on the tab control, so that the first key press has a known receiver inside
    // the sheet.
    sheet.GetTabControl()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), sheet.GetTabControl());
    const int count = sheet.GetPageCount();
    const int first = sheet.GetActiveIndex();
    // With 3 pages and page 1 active at the start, the steps must show pages 2, 0 and 1. The last
    // step has step equal to count and so lands on the first page again.
    for (int step = 1; step <= count; ++step) {
      // The focused widget is asked for anew at each step, because changing the page can move the
      // focus.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
      Draw();
      ASSERT_EQ(sheet.GetActiveIndex(), (first + step) % count) << step;
    }
  }

  // Every floating window is showing.
  void ExpectFloatingWindowsShown() {
    // EXPECT rather than ASSERT, so that one hidden window does not keep the other two from being
    // reported.
    EXPECT_TRUE(frame->IsPropertiesWindowVisible());
    EXPECT_TRUE(frame->IsSceneSelectorVisible());
    EXPECT_TRUE(frame->IsColorPickerVisible());
  }

  std::string logPath;
  // Borrowed from the frame in SetUp, so it must not be used once app has been reset.
  QMainWindow* window = nullptr;
};

// The error source is handed over as a plain function that carries no state, so its queue lives at
// namespace level.
std::vector<GLenum> queuedErrors;
unsigned NextQueuedError() {
  // An empty queue answers GL_NO_ERROR, which ends a check that keeps reading until no error is
  // left. Codes come out in the order they were queued.
  if (queuedErrors.empty()) return GL_NO_ERROR;
  const GLenum code = queuedErrors.front();
  queuedErrors.erase(queuedErrors.begin());
  return code;
}

// The check below must see the lines the program's own checks write. Mesa
// keeps a single error flag, so the codes come from a queue here.
TEST_F(SessionLogTest, TheErrorLinesOfBothChecksAreFound) {
  // The earlier source is kept and put back below, as later checks in the same process would
  // otherwise read this queue instead of OpenGL.
  const GLErrorSource previous = SetGLErrorSource(&NextQueuedError);
  queuedErrors = {GL_INVALID_ENUM};
  ASSERT_TRUE(view->MakeCurrent());
  CheckGLErrors("probe");
  view->ReleaseCurrent();
  // Each check gets a code of its own, so the two expected lines differ in their error as well as
  // in their wording.
  queuedErrors = {GL_INVALID_OPERATION};
  CheckGLError("probe");
  SetGLErrorSource(previous);
  // The lines must come in the order of the two calls. 1282 is GL_INVALID_OPERATION, 0x0502,
  // written in decimal.
  EXPECT_EQ(GLErrorLines(lvxtest::ReadDebugLog()),
            (std::vector<std::string>{"probe Received an OpenGL Error 'invalid enumerant'",
                                      "probe had error: #(1282) invalid operation"}));
}

// The steps build on each other and cannot be reordered freely. The object list grows through
// them: 0 is the opened model, 1 comes from the first archive, 2 to 4 from the zip, 5 from the
// drop and 6 to 9 are the added shapes. A failed ASSERT in the body ends the whole session, as the
// later steps count on what the earlier ones left.
TEST_F(SessionLogTest, EveryViewModeToolObjectAndBackgroundLeavesNoOpenGLErrorInTheLog) {
  // If the log went elsewhere, the final check would find no error lines in it whatever had
  // happened.
  ASSERT_EQ(DebugLogPath(), logPath);
  COGLScene* scene = view->scene;
  // Set once the models are in, just before the shapes are added. It is 6 then, and the tool step
  // uses it to find the first shape.
  std::size_t firstShape = 0;
  const std::string picture =
      lvxtest::WriteTempFile("picture.bmp", lvxtest::BuildBMP(64, 48, lvxtest::PatternPixel));
  {
    // Each step names itself, so a failure inside a shared helper such as Run tells which part of
    // the session it came from.
    SCOPED_TRACE("opening the sample model and archive");
    Open(kSamples + "/rivet.md2");
    ASSERT_EQ(scene->objects.size(), 1u);
    Open(kSamples + "/rivet.pak");
    ASSERT_NE(scene->pakFile, nullptr);
  }
  {
    SCOPED_TRACE("the archive's model shown from the Scene Selector");
    // The command toggles the window, so it is run only when no sheet has been made yet.
    if (SceneSheet() == nullptr) Run(ID_VIEW_SCENE_PROPERTIES);
    COGLScenePropSheet* sheet = SceneSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->pakFilePage));
    auto* tree = sheet->pakFilePage.GetDlgItem<CTreeCtrl>(IDC_PAK_TREE);
    ASSERT_NE(tree, nullptr);
    // The walk goes down through first children until an item carries data, which folders do not.
    // It ends in null if the first branch holds no such item.
    HTREEITEM model = tree->GetRootItem();
    while (model != nullptr && tree->GetItemData(model) == 0) model = tree->GetChildItem(model);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(tree->SelectItem(model));
    QWidget* show = sheet->pakFilePage.GetDlgItem(IDC_PAK_VIEW);
    ASSERT_TRUE(show->isEnabled());
    QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(6, 6));
    Draw();
    ASSERT_EQ(scene->objects.size(), 2u);
    // Together with the Scene Selector this has all three floating windows showing, which the step
    // that hides them takes for granted.
    Run(ID_VIEW_PROPERTIES);
    Run(ID_VIEW_COLOR_PICKER);
  }
  {
    SCOPED_TRACE("a zip archive's folder of models, each viewed from its own item");
    // The same path names the skin inside the models and its entry in the zip, which is how each
    // model finds its texture in the archive.
    const std::string skin = "models/mixed/skin.png";
    const std::string pk3 = lvxtest::WriteTempFile(
        "session.pk3",
        lvxtest::BuildZip(
            {{"models/mixed/skinned.md2", lvxtest::TriangleModel().AddSkin(skin).Build()},
             {skin, lvxtest::EncodePicture(8, 8, lvxtest::PatternPixel, "png")},
             {"models/mixed/listed.md2", lvxtest::TriangleListModel().AddSkin(skin).Build()},
             {"models/mixed/bent.md2", PastTheTableModel().AddSkin(skin).Build()}}));
    Open(pk3);
    ASSERT_NE(scene->pakFile, nullptr);
    // The first archive already left pakFile set, so only the path shows that the new one has
    // taken its place.
    ASSERT_EQ(scene->pakFile->path, pk3);
    COGLScenePagePakFile& page = PakFilePage();
    ASSERT_TRUE(SceneSheet()->SetActivePage(&page));
    HTREEITEM folder = ChildNamed(page.tree, TVI_ROOT, "mixed");
    ASSERT_NE(folder, nullptr);
    Click(page.tree, folder);
    // The Right key unfolds the folder, so that its files have visible rows to click.
    QTest::keyClick(page.tree, Qt::Key_Right);
    const std::vector<std::string> files = {"skinned.md2", "listed.md2", "bent.md2"};
    // The models are listed in the order of their zip entries, not by name, and the PNG between
    // them is not listed.
    ASSERT_EQ(Children(page.tree, folder), files);
    for (const std::string& file : files) {
      Click(page.tree, ChildNamed(page.tree, folder, file));
      ASSERT_TRUE(page.viewButton->isEnabled()) << file;
      Click(page.viewButton);
      Draw();
      EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{}) << file;
    }
    // Two objects from before and one for each of the three files.
    ASSERT_EQ(scene->objects.size(), 5u);
    // Each one wears the PNG skin from the archive.
    for (std::size_t i = 2; i < 5; ++i) EXPECT_NE(scene->objects[i]->texture, nullptr) << i;
  }
  {
    SCOPED_TRACE("the sample model dropped on the scene window");
    ASSERT_TRUE(lvxtest::Drop(frame->MdiArea()->subWindowList().value(0),
                              lvxtest::LocalUrls({kSamples + "/rivet.md2"})));
    Draw();
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{});
    ASSERT_EQ(scene->objects.size(), 6u);
  }
  {
    SCOPED_TRACE("the sample model played from its Skin/Animation page");
    auto* model = dynamic_cast<COGLMD2*>(scene->objects[0]);
    ASSERT_NE(model, nullptr);
    // The selection decides which sheet the Properties window shows. The Draw after it lets the
    // window follow before objectSheet is used.
    view->SetSelection(model);
    Draw();
    COGLObjectPropSheet& sheet = *frame->m_pPropertiesWnd->objectSheet;
    ASSERT_TRUE(sheet.SetActivePage(&sheet.animPage));
    ClickPageControl(sheet.animPage, IDC_ANIM_PLAY);
    ASSERT_TRUE(model->animating);
    // The program moves it on when idle; it plays on for the rest of the session.
    EXPECT_TRUE(QTest::qWaitFor([&] {
      // Drawing at each poll renders the frames passed on the way, not just the last one.
      Draw();
      return model->currentFrame > 1;
    }));
  }
  {
    SCOPED_TRACE("the floating windows hidden and shown again");
    // Each command runs twice, first hiding its window and then showing it, so the windows end as
    // they began.
    for (unsigned id : {ID_VIEW_PROPERTIES, ID_VIEW_SCENE_PROPERTIES, ID_VIEW_COLOR_PICKER}) {
      Run(id);
      EXPECT_FALSE(IsChecked(id)) << id;
      Run(id);
      EXPECT_TRUE(IsChecked(id)) << id;
    }
    ExpectFloatingWindowsShown();
  }
  {
    SCOPED_TRACE("one viewport: every draw mode and camera");
    Run(ID_VIEW_ONE_VIEWPORT);
    {
      SCOPED_TRACE("wireframe chosen from the viewport's context menu");
      // A right click without motion opens it.
      QTest::mouseClick(view->Surface(), Qt::RightButton, {}, Centre(0));
      // The menu becomes the active popup only once the event loop has run.
      QApplication::processEvents();
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(menu, nullptr);
      // The entry is found by its text without the mnemonic mark. text() returns a copy, so
      // removing the "&" leaves the menu itself as it was.
      QAction* displayAs = nullptr;
      for (QAction* item : menu->actions())
        if (item->menu() != nullptr && item->text().remove('&') == "Display as") displayAs = item;
      ASSERT_NE(displayAs, nullptr);
      lvxtest::ClickMenuItem(menu, displayAs);
      // A submenu opens after a short delay, and a click on its items before that would miss them.
      ASSERT_TRUE(QTest::qWaitFor([displayAs] { return displayAs->menu()->isVisible(); }));
      lvxtest::ClickMenuItem(displayAs->menu(), lvxtest::CommandAction(*app, ID_DISPLAY_WIREFRAME));
      Draw();
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
      // The cast relies on viewport 0 being the perspective one, as draw modes belong to that
      // kind.
      EXPECT_EQ(static_cast<COGLViewport3D*>(view->viewports[0])->drawMode, DRAW_WIREFRAME);
    }
    EveryDrawMode();
    EveryCamera();
  }
  {
    SCOPED_TRACE("four viewports: each one's cameras, the perspective one's draw modes");
    Run(ID_VIEW_FOUR_VIEWPORTS);
    for (int i = 0; i < 4; ++i) {
      Activate(i);
      EveryCamera();
      if (!view->viewports[i]->IsOrtho()) EveryDrawMode();
    }
    // These are toggles run once each, so the rest of the session is drawn with each of them the
    // other way round from before.
    for (unsigned id : {ID_VIEWPORT_GRID, ID_VIEWPORT_AXIS_MARKERS, ID_VIEWPORT_HIGHLIGHT_SELECTED,
                        ID_VIEW_MOVE_FAST})
      Run(id);
  }
  {
    SCOPED_TRACE("the scene window maximised and restored, its viewports laid out anew");
    QMdiSubWindow* sceneWindow = frame->MdiArea()->subWindowList().value(0);
    ASSERT_NE(sceneWindow, nullptr);
    // The layout follows the window's resize through the event loop, so the old width is kept to
    // tell when each change has arrived.
    const int width = view->clientWidth;
    sceneWindow->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->clientWidth > width; }));
    Draw();
    sceneWindow->showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->clientWidth == width; }));
    Draw();
  }
  {
    SCOPED_TRACE("each light and object type added");
    firstShape = scene->objects.size();
    // Two light types join the light the scene started with, which makes the 3 expected below.
    for (int row = 0; row < 2; ++row) AddFromTypeList(ID_LIGHTS_ADD, IDC_LIGHT_TYPE_LIST, row);
    for (int row = 0; row < 4; ++row) AddFromTypeList(ID_OBJECTS_ADD, IDC_OBJECT_TYPE_LIST, row);
    EXPECT_EQ(scene->lights.size(), 3u);
    // The Properties window shows each kind's sheet as the selection moves.
    for (COGLLight* light : scene->lights) {
      view->SetSelection(light);
      Draw();
    }
    ASSERT_EQ(scene->objects.size(), firstShape + 4);
  }
  {
    SCOPED_TRACE("the property sheets' pages stepped through with Ctrl+Tab");
    // The light and object sheets need a matching selection to be shown, whereas the scene's sheet
    // does not.
    StepThroughPages(*SceneSheet());
    view->SetSelection(scene->lights.back());
    Draw();
    StepThroughPages(*frame->m_pPropertiesWnd->lightSheet);
    for (COGLObject* object : scene->objects) {
      view->SetSelection(object);
      Draw();
      StepThroughPages(*frame->m_pPropertiesWnd->objectSheet);
    }
  }
  {
    SCOPED_TRACE("every tool dragged, in a perspective and an orthographic viewport");
    // The texture tools move a shape's texture; the plane gets one.
    auto* texture = new COGLTexture2D();
    scene->AddTexture(texture);
    // Loading creates an OpenGL texture, which needs the view's context to be current.
    ASSERT_TRUE(view->MakeCurrent());
    texture->LoadFromFile(picture);
    view->ReleaseCurrent();
    COGLObject* plane = scene->objects[firstShape];  // the first type in the list
    plane->texture = texture;
    // Collected over two viewports and two selections, since a tool may be disabled in some of
    // these four cases. The check at the end fails if one was disabled in all of them.
    std::set<unsigned> dragged;
    for (int index : {0, 1}) {
      Activate(index);
      for (COGLObject* selected : {scene->objects[0], plane}) {
        view->SetSelection(selected);
        for (unsigned tool : kTools) {
          // The new selection can change which tools are enabled, so the flags are refreshed
          // before one is used to skip a tool.
          frame->Commands().UpdateAll();
          if (!lvxtest::CommandAction(*app, tool)->isEnabled()) continue;
          Run(tool);
          Drag(Qt::LeftButton);
          Drag(Qt::RightButton);
          dragged.insert(tool);
        }
      }
      // Each axis off and on again, under a tool that has all three.
      Run(ID_TOOL_ROTATE);
      // After three commands each axis has been switched once, and after six each is back where it
      // started.
      for (unsigned axis : {ID_AXIS_X, ID_AXIS_Y, ID_AXIS_Z, ID_AXIS_X, ID_AXIS_Y, ID_AXIS_Z})
        Run(axis);
    }
    EXPECT_EQ(dragged, std::set<unsigned>(std::begin(kTools), std::end(kTools)));
  }
  {
    SCOPED_TRACE("a shadow of the model cast by the default light on the floor");
    COGLScenePropSheet* sheet = SceneSheet();
    ASSERT_TRUE(sheet->SetActivePage(&sheet->shadowsPage));
    COGLScenePageShadows& page = sheet->shadowsPage;
    // Both the plane and the light are picked before shadows are switched on, so that there is a
    // pair to draw.
    lvxtest::ClickListEntry(*page.GetDlgItem<CListBox>(IDC_SHADOW_PLANES), "Floor");
    lvxtest::ClickListEntry(*page.GetDlgItem<CListBox>(IDC_SHADOW_LIGHTS), "Default");
    ClickPageControl(page, IDC_SHADOWS_ON);
    ASSERT_TRUE(scene->shadowsOn);
    Draw();
  }
  {
    SCOPED_TRACE("a background image in each mode");
    COGLScenePropSheet* sheet = SceneSheet();
    ASSERT_TRUE(sheet->SetActivePage(&sheet->colorsPage));
    COGLScenePageMain& page = sheet->colorsPage;
    {
      // The inner block ends the scripted answer with the one load it is meant for.
      lvxtest::ScriptedFileDialog answer(picture);
      ClickPageControl(page, IDC_BACKGROUND_LOAD);
    }
    ASSERT_TRUE(scene->backgroundImageLoaded);
    // The texture mode comes last and so is the one found in the scene afterwards.
    for (int mode : {IDC_BACKGROUND_ZOOM, IDC_BACKGROUND_STRETCH, IDC_BACKGROUND_TEXTURE}) {
      ClickPageControl(page, mode);
      Draw();
    }
    EXPECT_EQ(scene->backgroundImageMode, BG_TEXTURE);
  }
  {
    SCOPED_TRACE("print preview opened and closed");
    Run(ID_FILE_PRINT_PREVIEW);
    CPreviewView* preview = frame->PreviewView();
    ASSERT_NE(preview, nullptr);
    // The page is drawn from the view's picture once the preview lays it out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview->Pages()->pageCount() == 1; }));
    // The button is found by its object name, so a change to that name must be made here as well.
    auto* close = preview->findChild<QPushButton*>("previewClose");
    ASSERT_NE(close, nullptr);
    Click(close);
    Draw();
    EXPECT_EQ(frame->PreviewView(), nullptr);
    EXPECT_TRUE(frame->MdiArea()->isVisible());
  }
  {
    SCOPED_TRACE("the picture saved");
    // This path hides the outer picture on purpose of scope: the saved file gets a name of its own
    // and the background's source file is not written over.
    const std::string picture = lvxtest::TempPath("session.bmp");
    lvxtest::ScriptedFileDialog answer(picture);
    Run(ID_FILE_SAVE_IMAGE);
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{});
    // A BMP begins with a 14-byte file header and a 40-byte info header, 54 bytes together, so
    // anything beyond that is picture data.
    EXPECT_GT(lvxtest::ReadWholeFile(picture).size(), 54u);
  }
  {
    SCOPED_TRACE("closing the program with every window open");
    ExpectFloatingWindowsShown();
    // Triggered directly and not through Run, which would go on to draw in a view that is closing.
    lvxtest::CommandAction(*app, ID_APP_EXIT)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    // What the program frees as it ends goes through GL too.
    app.reset();
  }
  // The log is read only after app is gone, so errors logged while the program was freed count
  // too.
  EXPECT_EQ(GLErrorLines(lvxtest::ReadDebugLog()), std::vector<std::string>{});
}

}  // namespace
