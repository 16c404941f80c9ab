#pragma once
// A real view in a shown window of 500 x 400 pixels, the active view of a hub
// that records what the view asks of the main frame, driven by synthetic
// mouse events on the view's own window.
#include <gtest/gtest.h>

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/CmdTarget.h"
#include "platform/GL.h"
#include "scene/OGLBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/TestEnvironment.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace lvxtest {

class CToolsHub : public CHub {
 public:
  explicit CToolsHub(COGLView* view) : view(view) {}
  COGLView* ActiveView() override { return view; }
  bool MakeActiveViewCurrent() override { return view->MakeCurrent(); }
  void ReleaseActiveViewCurrent() override { view->ReleaseCurrent(); }
  void SetStatusReadout(const std::string& text) override { readout = text; }
  void ShowAxisButtonImages() override { images.push_back("axes"); }
  void ShowScreenButtonImages() override { images.push_back("screen"); }
  void UpdatePropertiesWindow(COGLView*) override { ++propertiesUpdates; }

  COGLView* view;
  std::string readout;
  std::vector<std::string> images;
  int propertiesUpdates = 0;
};

class ViewToolsTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 500;
  static constexpr int kHeight = 400;

  void SetUp() override {
    ClearMessages();
    view = std::make_unique<COGLView>();
    hub = std::make_unique<CToolsHub>(view.get());
    previous = SetHub(hub.get());
    ASSERT_TRUE(view->OnCreate());
    view->OnInitialUpdate();
    recorder.ListenTo(view->scene);
    QWidget* container = view->Widget();
    container->resize(kWidth, kHeight);
    container->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(container));
    for (int i = 0; i < 100 && view->clientWidth != kWidth; ++i) QTest::qWait(10);
    ASSERT_EQ(view->clientWidth, kWidth);
    ASSERT_EQ(view->clientHeight, kHeight);
    // The "Default" light would lie under the mouse in some tests.
    view->scene->lights[0]->marker->SetPickable(false);
    ApplyCameras();
  }
  void TearDown() override {
    if (QWidget* container = view->Widget()) container->hide();
    view.reset();
    SetHub(previous);
  }

  QWindow* Window() const { return view->Surface(); }

  // Lets every camera compute its directions, as a frame of each would.
  void ApplyCameras() {
    ASSERT_TRUE(view->MakeCurrent());
    glMatrixMode(GL_MODELVIEW);
    for (COGLViewport* viewport : view->viewports) {
      glLoadIdentity();
      viewport->camera->Apply();
    }
    view->ReleaseCurrent();
  }

  COGLBox* AddBox(float x, float y, float z, float scale = 0.3f) {
    view->MakeCurrent();
    auto* box = new COGLBox();
    view->ReleaseCurrent();
    box->position[0] = x;
    box->position[1] = y;
    box->position[2] = z;
    box->SetScale(scale, scale, scale);
    view->scene->AddObject(box);
    return box;
  }

  void Command(unsigned id) { ASSERT_TRUE(view->OnCmdMsg(id, nullptr)); }
  CCmdUI Update(unsigned id) {
    CCmdUI ui(id);
    EXPECT_TRUE(view->OnCmdMsg(id, &ui));
    return ui;
  }

  // The real pointer is put where the press is first. The drag's warps back
  // to the press point then move nothing; otherwise the server reports the
  // pointer's motion without the synthetic buttons, which ends the drag as a
  // lost release would.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers keys = {}) {
    const QPoint global = Window()->mapToGlobal(at);
    if (QCursor::pos() != global) {
      QCursor::setPos(global);
      QTest::qWait(50);
    }
    QTest::mousePress(Window(), button, keys, at);
  }
  void MoveTo(QPoint at) { QTest::mouseMove(Window(), at); }
  void Release(QPoint at, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {}) {
    QTest::mouseRelease(Window(), button, keys, at);
  }
  // A press at from, one move by step, and the release there.
  void Drag(QPoint from, QPoint step, Qt::MouseButton button = Qt::LeftButton,
            Qt::KeyboardModifiers keys = {}) {
    Press(from, button, keys);
    MoveTo(from + step);
    Release(from + step, button, keys);
  }

  QPoint Centre() const { return {kWidth / 2, kHeight / 2}; }

  std::unique_ptr<COGLView> view;
  std::unique_ptr<CToolsHub> hub;
  SceneRecorder recorder;
  CHub* previous = nullptr;
};

}  // namespace lvxtest
