// Framing in the scene window: a model alone in a new scene is framed when the
// first view would show it badly, Frame Selection and Frame All fit what they
// frame into the active viewport, and the bundled sample keeps its first view.
#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/DIBitmap.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

// The picture's covered part: its share of the pixels and its bounds.
struct CCovered {
  double share = 0.0;
  int left = 0, right = -1, bottom = 0, top = -1;
  bool TouchesEdge(int width, int height) const {
    return left <= 0 || bottom <= 0 || right >= width - 1 || top >= height - 1;
  }
};

class FramingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = lvxtest::StartApp();
    view = app->ActiveView();
    ASSERT_NE(view, nullptr);
    window = app->MainFrame()->Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Blue, which the lit white models never are.
    view->scene->backgroundColor[0] = view->scene->backgroundColor[1] = 0.0f;
    view->scene->backgroundColor[2] = 1.0f;
  }

  COGLMD2* LoadTetrahedron(const char* name, float size) {
    const std::string path =
        lvxtest::WriteTempFile(name, lvxtest::TetrahedronModel(false, size).Build());
    EXPECT_TRUE(view->LoadModel(path));
    return dynamic_cast<COGLMD2*>(view->scene->objects.back());
  }

  // What Save Image would write of the scene window.
  CDIBitmap Capture() {
    EXPECT_TRUE(view->CaptureImage());
    CDIBitmap image = view->capturedImage;
    view->ReleaseImage();
    return image;
  }

  // The pixels of the capture that are neither the background nor as they
  // are in the blank capture (the orthographic views' labels).
  CCovered Covered(const CDIBitmap* blank = nullptr) {
    CCovered covered;
    const CDIBitmap image = Capture();
    int count = 0;
    covered.left = image.Width();
    covered.bottom = image.Height();
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        const std::uint8_t* bgr = image.Row(y) + 3 * x;
        if (bgr[0] == 255 && bgr[1] == 0 && bgr[2] == 0) continue;
        if (blank != nullptr && std::equal(bgr, bgr + 3, blank->Row(y) + 3 * x)) continue;
        ++count;
        covered.left = std::min(covered.left, x);
        covered.right = std::max(covered.right, x);
        covered.bottom = std::min(covered.bottom, y);
        covered.top = std::max(covered.top, y);
      }
    covered.share = static_cast<double>(count) / (image.Width() * image.Height());
    return covered;
  }

  void Choose(unsigned id) {
    lvxtest::ChooseFromMenuBar(window, "Camera", lvxtest::CommandAction(*app, id));
  }

  std::unique_ptr<COGLApp> app;
  COGLView* view = nullptr;
  QMainWindow* window = nullptr;
};

TEST_F(FramingTest, ATinyModelAloneInTheSceneIsFramedInEveryViewport) {
  LoadTetrahedron("tiny.md2", 4.0f);  // 0.2 units across
  const CCovered covered = Covered();
  EXPECT_GT(covered.share, 0.05);
  EXPECT_FALSE(covered.TouchesEdge(view->clientWidth, view->clientHeight));
  for (COGLViewport* viewport : view->viewports)
    EXPECT_NE(viewport->camera->distance, 8.0f) << viewport->camera->GetName();
  // The direction stays the first view's.
  EXPECT_EQ(static_cast<COGLViewport3D*>(view->viewports[0])->Camera().elevation, 10.0f);

  // A second model does not move the camera the user now has.
  const float distance = view->viewports[0]->camera->distance;
  LoadTetrahedron("second.md2", 400.0f);
  EXPECT_EQ(view->viewports[0]->camera->distance, distance);
}

TEST_F(FramingTest, TheSampleKeepsTheFirstView) {
  ASSERT_TRUE(view->LoadModel(LVX_SAMPLES_DIR "/rivet.md2"));
  const COGLCamera3D& camera = static_cast<COGLViewport3D*>(view->viewports[0])->Camera();
  EXPECT_EQ(camera.distance, 8.0f);
  EXPECT_EQ(camera.center.y, -1.0f);
  EXPECT_EQ(view->viewports[1]->camera->distance, 8.0f);
}

TEST_F(FramingTest, FrameSelectionAndFrameAllPutTheWholeBoxOnScreen) {
  app->MainFrame()->Commands().UpdateAll();  // as an idle pass does
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_CAMERA_FRAME_ALL)->isEnabled());
  COGLMD2* huge = LoadTetrahedron("huge.md2", 800.0f);  // 40 units across
  ASSERT_NE(huge, nullptr);
  // In front of the first view's eye, and far wider than its view.
  huge->position[0] = huge->position[1] = -20.0f;
  huge->position[2] = -60.0f;
  Choose(ID_CAMERA_PERSPECTIVE);
  ASSERT_TRUE(Covered().TouchesEdge(view->clientWidth, view->clientHeight));

  Choose(ID_CAMERA_FRAME_SELECTION);
  CCovered framed = Covered();
  EXPECT_FALSE(framed.TouchesEdge(view->clientWidth, view->clientHeight));
  EXPECT_GT(framed.share, 0.1);

  // Frame All from its key, with nothing selected and a far object beside.
  Choose(ID_CAMERA_PERSPECTIVE);
  view->SetSelection(nullptr);
  huge->position[0] = 80.0f;
  app->MainFrame()->Commands().UpdateAll();
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_CAMERA_FRAME_SELECTION)->isEnabled());
  EXPECT_TRUE(lvxtest::CommandAction(*app, ID_CAMERA_FRAME_ALL)->isEnabled());
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keyClick(window, Qt::Key_Home);
  framed = Covered();
  EXPECT_FALSE(framed.TouchesEdge(view->clientWidth, view->clientHeight));
  EXPECT_GT(framed.share, 0.05);
}

TEST_F(FramingTest, AnOrthographicViewportKeepsItsViewAndZoomsToTheBox) {
  lvxtest::ChooseFromMenuBar(window, "&View", lvxtest::CommandAction(*app, ID_VIEW_FOUR_VIEWPORTS));
  view->activeViewport = 1;
  const CDIBitmap blank = Capture();
  LoadTetrahedron("ortho.md2", 800.0f);
  view->viewports[1]->camera->SetFront();
  view->viewports[1]->camera->distance = 8.0f;
  ASSERT_TRUE(Covered(&blank).TouchesEdge(view->clientWidth, view->clientHeight));
  Choose(ID_CAMERA_FRAME_SELECTION);
  EXPECT_EQ(view->viewports[1]->camera->viewType, VIEW_FRONT);
  const CCovered framed = Covered(&blank);
  EXPECT_FALSE(framed.TouchesEdge(view->clientWidth, view->clientHeight));
  EXPECT_GT(std::max(static_cast<double>(framed.right - framed.left) / view->clientWidth,
                     static_cast<double>(framed.top - framed.bottom) / view->clientHeight),
            0.6);
}

}  // namespace
