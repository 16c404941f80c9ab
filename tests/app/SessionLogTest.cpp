// The whole program driven through one session the way a user drives it, its
// commands by their actions and its dialogs answered, with a debug log of its
// own: afterwards the log must name no OpenGL error.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "assets/OGLTexture2D.h"
#include "core/CommandIds.h"
#include "core/GLDiagnostics.h"
#include "platform/CommandRouter.h"
#include "platform/Dialog.h"
#include "platform/GL.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PropertyPage.h"
#include "platform/TreeCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "scene/SceneDialogTemplates.h"
#include "tests/support/AppStart.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "ui/scene/OGLScenePropSheet.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

const std::string kSamples = LVX_SAMPLES_DIR;

constexpr unsigned kTools[] = {ID_TOOL_MOVE,          ID_TOOL_ROTATE,        ID_TOOL_SCALE,
                               ID_TOOL_TEXTURE_MOVE,  ID_TOOL_TEXTURE_ROTATE, ID_TOOL_TEXTURE_SCALE,
                               ID_TOOL_PAN,           ID_TOOL_ORBIT,          ID_TOOL_ZOOM,
                               ID_TOOL_FOV};

// The lines that report an OpenGL error, or a GL call made without a context.
std::vector<std::string> GLErrorLines(const std::string& log) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    for (const char* mark : {"OpenGL Error", "had error:", "No Current Rendering Context",
                             "no rendering context"})
      if (line.find(mark) != std::string::npos) {
        found.push_back(line);
        break;
      }
  return found;
}

class SessionLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logPath = lvxtest::TempPath("session-log.txt");
    SetDebugLogPath(logPath);
    app = lvxtest::StartApp();
    view = app->ActiveView();
    ASSERT_NE(view, nullptr);
    window = app->MainFrame()->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    Draw();
  }

  // One frame into the window, as a paint draws it, after the events so far.
  void Draw() {
    QApplication::processEvents();
    view->OnDraw();
  }

  // Runs the command through its action, which must be enabled, then draws.
  void Run(unsigned id) {
    QAction* action = lvxtest::CommandAction(*app, id);
    ASSERT_NE(action, nullptr) << id;
    app->MainFrame()->Commands().UpdateAll();
    ASSERT_TRUE(action->isEnabled()) << id;
    action->trigger();
    Draw();
  }

  // Runs Scene > Lights or Objects > Add and picks the type at row.
  void AddFromTypeList(unsigned id, int listId, int row) {
    lvxtest::WhenDialogOpens([listId, row](CDialog* dialog) {
      static_cast<CListBox*>(dialog->GetDlgItem(listId))->SetCurSel(row);
      lvxtest::ClickControl(dialog, IDOK);
    });
    Run(id);
  }

  void Open(const std::string& path) {
    lvxtest::ScriptedFileDialog answer(path);
    Run(ID_FILE_OPEN);
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{}) << path;
  }

  // The Scene Selector's sheet, once its window was made.
  static COGLScenePropSheet* SceneSheet() {
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* sheet = dynamic_cast<COGLScenePropSheet*>(widget)) return sheet;
    return nullptr;
  }

  void ClickPageControl(CPropertyPage& page, int id) {
    QWidget* control = page.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->isEnabled()) << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
    Draw();
  }

  // A click of the select tool in the middle of the viewport makes it the
  // active one (and picks there).
  void Activate(int index) {
    Run(ID_TOOL_SELECT);
    const COGLViewport* viewport = view->viewports[index];
    QTest::mouseClick(view->Surface(), Qt::LeftButton, {},
                      QPoint(viewport->x + viewport->width / 2,
                             view->clientHeight - (viewport->y + viewport->height / 2)));
    Draw();
    ASSERT_EQ(view->activeViewport, index);
  }

  // A drag in the active viewport with the button, across then down.
  void Drag(Qt::MouseButton button) {
    const COGLViewport* viewport = view->viewports[view->activeViewport];
    const QPoint from(viewport->x + viewport->width / 2,
                      view->clientHeight - (viewport->y + viewport->height / 2));
    QTest::mousePress(view->Surface(), button, {}, from);
    QTest::mouseMove(view->Surface(), from + QPoint(6, 0));
    Draw();
    QTest::mouseMove(view->Surface(), from + QPoint(6, 6));
    QTest::mouseRelease(view->Surface(), button, {}, from + QPoint(6, 6));
    Draw();
  }

  // Every camera the active viewport offers, each drawn.
  void EveryCamera() {
    for (unsigned id : {ID_CAMERA_FRONT, ID_CAMERA_TOP, ID_CAMERA_RIGHT, ID_CAMERA_LEFT})
      Run(id);
    if (!view->viewports[view->activeViewport]->IsOrtho()) Run(ID_CAMERA_PERSPECTIVE);
  }

  void EveryDrawMode() {
    for (unsigned id : {ID_DISPLAY_POINTS_FAST, ID_DISPLAY_POINTS, ID_DISPLAY_WIREFRAME_FAST,
                        ID_DISPLAY_WIREFRAME, ID_DISPLAY_FLAT, ID_DISPLAY_SHADED})
      Run(id);
  }

  std::string logPath;
  std::unique_ptr<COGLApp> app;
  COGLView* view = nullptr;
  QMainWindow* window = nullptr;
};

std::vector<GLenum> queuedErrors;
unsigned NextQueuedError() {
  if (queuedErrors.empty()) return GL_NO_ERROR;
  const GLenum code = queuedErrors.front();
  queuedErrors.erase(queuedErrors.begin());
  return code;
}

// The check below must see the lines the program's own checks write. Mesa
// keeps a single error flag, so the codes come from a queue here.
TEST_F(SessionLogTest, TheErrorLinesOfBothChecksAreFound) {
  const GLErrorSource previous = SetGLErrorSource(&NextQueuedError);
  queuedErrors = {GL_INVALID_ENUM};
  ASSERT_TRUE(view->MakeCurrent());
  CheckGLErrors("probe");
  view->ReleaseCurrent();
  queuedErrors = {GL_INVALID_OPERATION};
  CheckGLError("probe");
  SetGLErrorSource(previous);
  EXPECT_EQ(GLErrorLines(lvxtest::ReadDebugLog()),
            (std::vector<std::string>{"probe Received an OpenGL Error 'invalid enumerant'",
                                      "probe had error: #(1282) invalid operation"}));
}

TEST_F(SessionLogTest, EveryViewModeToolObjectAndBackgroundLeavesNoOpenGLErrorInTheLog) {
  ASSERT_EQ(DebugLogPath(), logPath);
  COGLScene* scene = view->scene;
  const std::string picture =
      lvxtest::WriteTempFile("picture.bmp", lvxtest::BuildBMP(64, 48, lvxtest::PatternPixel));
  {
    SCOPED_TRACE("opening the sample model and archive");
    Open(kSamples + "/rivet.md2");
    ASSERT_EQ(scene->objects.size(), 1u);
    Open(kSamples + "/rivet.pak");
    ASSERT_NE(scene->pakFile, nullptr);
  }
  {
    SCOPED_TRACE("the archive's model shown from the Scene Selector");
    if (SceneSheet() == nullptr) Run(ID_VIEW_SCENE_PROPERTIES);
    COGLScenePropSheet* sheet = SceneSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->pakFilePage));
    auto* tree = sheet->pakFilePage.GetDlgItem<CTreeCtrl>(IDC_PAK_TREE);
    ASSERT_NE(tree, nullptr);
    HTREEITEM model = tree->GetRootItem();
    while (model != nullptr && tree->GetItemData(model) == 0) model = tree->GetChildItem(model);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(tree->SelectItem(model));
    QWidget* show = sheet->pakFilePage.GetDlgItem(IDC_PAK_VIEW);
    ASSERT_TRUE(show->isEnabled());
    QTest::mouseClick(show, Qt::LeftButton, {}, QPoint(6, 6));
    Draw();
    ASSERT_EQ(scene->objects.size(), 2u);
    Run(ID_VIEW_PROPERTIES);
    Run(ID_VIEW_COLOR_PICKER);
  }
  {
    SCOPED_TRACE("one viewport: every draw mode and camera");
    Run(ID_VIEW_ONE_VIEWPORT);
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
    for (unsigned id : {ID_VIEWPORT_GRID, ID_VIEWPORT_AXIS_MARKERS, ID_VIEWPORT_HIGHLIGHT_SELECTED,
                        ID_VIEW_MOVE_FAST})
      Run(id);
  }
  {
    SCOPED_TRACE("each light and object type added");
    for (int row = 0; row < 2; ++row) AddFromTypeList(ID_LIGHTS_ADD, IDC_LIGHT_TYPE_LIST, row);
    for (int row = 0; row < 4; ++row) AddFromTypeList(ID_OBJECTS_ADD, IDC_OBJECT_TYPE_LIST, row);
    EXPECT_EQ(scene->lights.size(), 3u);
    // The Properties window shows each kind's sheet as the selection moves.
    for (COGLLight* light : scene->lights) {
      view->SetSelection(light);
      Draw();
    }
    EXPECT_EQ(scene->objects.size(), 6u);
  }
  {
    SCOPED_TRACE("every tool dragged, in a perspective and an orthographic viewport");
    // The texture tools move a shape's texture; the plane gets one.
    auto* texture = new COGLTexture2D();
    scene->AddTexture(texture);
    ASSERT_TRUE(view->MakeCurrent());
    texture->LoadFromFile(picture);
    view->ReleaseCurrent();
    scene->objects[2]->texture = texture;
    std::set<unsigned> dragged;
    for (int index : {0, 1}) {
      Activate(index);
      for (COGLObject* selected : {scene->objects[0], scene->objects[2]}) {
        view->SetSelection(selected);
        for (unsigned tool : kTools) {
          app->MainFrame()->Commands().UpdateAll();
          if (!lvxtest::CommandAction(*app, tool)->isEnabled()) continue;
          Run(tool);
          Drag(Qt::LeftButton);
          Drag(Qt::RightButton);
          dragged.insert(tool);
        }
      }
      // Each axis off and on again, under a tool that has all three.
      Run(ID_TOOL_ROTATE);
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
      lvxtest::ScriptedFileDialog answer(picture);
      ClickPageControl(page, IDC_BACKGROUND_LOAD);
    }
    ASSERT_TRUE(scene->backgroundImageLoaded);
    for (int mode : {IDC_BACKGROUND_ZOOM, IDC_BACKGROUND_STRETCH, IDC_BACKGROUND_TEXTURE}) {
      ClickPageControl(page, mode);
      Draw();
    }
    EXPECT_EQ(scene->backgroundImageMode, BG_TEXTURE);
  }
  {
    SCOPED_TRACE("the picture saved");
    const std::string picture = lvxtest::TempPath("session.bmp");
    lvxtest::ScriptedFileDialog answer(picture);
    Run(ID_FILE_SAVE_IMAGE);
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{});
    EXPECT_GT(lvxtest::ReadWholeFile(picture).size(), 54u);
  }
  {
    SCOPED_TRACE("closing the program");
    lvxtest::CommandAction(*app, ID_APP_EXIT)->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
  }
  EXPECT_EQ(GLErrorLines(lvxtest::ReadDebugLog()), std::vector<std::string>{});
}

}  // namespace
