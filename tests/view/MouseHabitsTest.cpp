// What users of other 3D tools reach for: the middle button, the wheel and
// the Delete key, driven through the view's window with synthetic input.
#include <QCoreApplication>
#include <QWheelEvent>

#include "core/CommandIds.h"
#include "tests/view/ToolsFixture.h"

namespace {

using lvxtest::ViewToolsTest;

COGLCamera3D& Perspective(COGLView& view) {
  return static_cast<COGLCamera3D&>(*view.viewports[0]->camera);
}

TEST_F(ViewToolsTest, MiddleDragOrbitsInAnyToolAndKeepsTheSelection) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  COGLCamera3D& cam = Perspective(*view);
  for (unsigned tool : {ID_TOOL_SELECT, ID_TOOL_MOVE, ID_TOOL_ZOOM, ID_TOOL_PAN}) {
    SCOPED_TRACE(tool);
    Command(tool);
    cam.azimuth = 0.0f;
    cam.elevation = 10.0f;
    const float distance = cam.distance;
    const COGLVector centre = cam.center;
    Drag(Centre(), {10, 0}, Qt::MiddleButton);
    EXPECT_FLOAT_EQ(cam.azimuth, 358.0f);
    Drag(Centre(), {0, -10}, Qt::MiddleButton);
    EXPECT_FLOAT_EQ(cam.elevation, 12.0f);
    // Neither the tool's own change nor a lost selection.
    EXPECT_FLOAT_EQ(cam.distance, distance);
    EXPECT_FLOAT_EQ(cam.center.x, centre.x);
    EXPECT_FLOAT_EQ(box->position[0], 0.0f);
    EXPECT_EQ(view->scene->selected, box);
  }
  // The cursor comes back once the button is up.
  EXPECT_FALSE(view->dragging);
  EXPECT_FALSE(view->cursorCaptured);
}

TEST_F(ViewToolsTest, ShiftMiddleDragPansTheViewportUnderThePointer) {
  Command(ID_TOOL_ORBIT);
  COGLCamera3D& cam = Perspective(*view);
  ApplyCameras();
  const COGLVector before = cam.center;
  const float azimuth = cam.azimuth;
  Drag(Centre(), {10, 0}, Qt::MiddleButton, Qt::ShiftModifier);  // along dvRight, world x
  EXPECT_NEAR(cam.center.x - before.x, 0.08f, 1e-5f);
  Drag(Centre(), {0, 10}, Qt::MiddleButton, Qt::ShiftModifier);  // along -dvUp, world -y
  EXPECT_NEAR(cam.center.y - before.y, -0.08f, 1e-5f);
  EXPECT_FLOAT_EQ(cam.azimuth, azimuth);

  // With four viewports, the one under the pointer: the lower left (Top) one.
  view->viewportCount = 4;
  view->UpdateLayout();
  ApplyCameras();
  const COGLVector top = view->viewports[2]->camera->center;
  Drag({100, 300}, {10, 0}, Qt::MiddleButton, Qt::ShiftModifier);
  EXPECT_EQ(view->activeViewport, 2);
  EXPECT_NE(view->viewports[2]->camera->center.x, top.x);
}

// A notch zooms as a 120-pixel drag of the Zoom tool: by 0.96 of distance.
TEST_F(ViewToolsTest, TheWheelZoomsTheViewportUnderThePointer) {
  const auto turn = [this](QPoint at, int delta) {
    QWheelEvent wheel(at, Window()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(Window(), &wheel);
  };
  COGLCamera& perspective = *view->viewports[0]->camera;
  const float distance = perspective.distance;
  turn(Centre(), 120);
  EXPECT_NEAR(perspective.distance, distance - 0.96f, 1e-5f);
  turn(Centre(), -240);
  EXPECT_NEAR(perspective.distance, distance + 0.96f, 1e-5f);

  view->viewportCount = 4;
  view->UpdateLayout();
  Command(ID_TOOL_ZOOM);
  COGLCamera& front = *view->viewports[1]->camera;  // upper left, orthographic
  const float frontDistance = front.distance;
  turn({100, 100}, 120);
  EXPECT_EQ(view->activeViewport, 1);
  EXPECT_NEAR(front.distance, frontDistance - 0.96f, 1e-5f);
  EXPECT_EQ(hub->readout.rfind("Zoom ", 0), 0u) << hub->readout;
  // Never past the camera's target.
  for (int i = 0; i < 20; ++i) turn({100, 100}, 120);
  EXPECT_FLOAT_EQ(front.distance, 0.0f);
}

TEST_F(ViewToolsTest, DeleteDeletesTheSelectionWhenTheViewHasTheKeyboard) {
  COGLBox* kept = AddBox(1, 0, 0);
  COGLBox* box = AddBox(0, 0, 0);
  QTest::keyClick(Window(), Qt::Key_Delete);  // nothing selected: nothing goes
  EXPECT_EQ(view->scene->objects.size(), 2u);
  view->SetSelection(box);
  QTest::keyClick(Window(), Qt::Key_Delete);
  ASSERT_EQ(view->scene->objects.size(), 1u);
  EXPECT_EQ(view->scene->objects[0], kept);
  EXPECT_EQ(recorder.removed, std::vector<const void*>{box});
  EXPECT_EQ(view->scene->selected, nullptr);
}

}  // namespace
