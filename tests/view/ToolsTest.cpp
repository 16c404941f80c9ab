// Mouse tools driven through the view's window with synthetic mouse events.
#include <array>

#include "assets/OGLTexture2D.h"
#include "scene/OGLLight.h"
#include "tests/view/ToolsFixture.h"

namespace {

using lvxtest::ViewToolsTest;

std::array<float, 3> Position(const COGLObject* object) {
  return {object->position[0], object->position[1], object->position[2]};
}

// Compares the two points one axis at a time, so a failure names the case and the axis that is
// off. The tolerance of 1e-5 is far below one pixel of a move drag, which is worth 0.01, so it
// absorbs float rounding without hiding a wrong step.
void ExpectNear(const std::array<float, 3>& actual, const std::array<float, 3>& expected,
                const std::string& what) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5f) << what << ", axis " << i;
}

// A drag step moves the object 0.01 per pixel along the longer of its two components: (7, 3) gives
// 0.07 on x and nothing on z. A tie such as (4, 4) keeps both directions. A component beyond ten
// pixels counts as ten, so (30, 0) gives 0.1 instead of 0.3.
TEST_F(ViewToolsTest, MoveKeepsTheDominantDirectionAndAtMostTenPixels) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  const COGLCamera& cam = *view->viewports[0]->camera;
  // The perspective camera looks along -z from slightly above.
  ASSERT_EQ((std::array<float, 3>{cam.dvRight.x, cam.dvRight.y, cam.dvRight.z}),
            (std::array<float, 3>{1, 0, 0}));
  // The table below expects vertical mouse motion to come out purely on z, which holds only while
  // this vector is exactly (0, 0, 1). Hence the assertion: with another orientation every expected
  // value would be meaningless.
  ASSERT_EQ((std::array<float, 3>{cam.dvFace.x, cam.dvFace.y, cam.dvFace.z}),
            (std::array<float, 3>{0, 0, 1}));
  struct Case {
    QPoint step;
    std::array<float, 3> moved;
  };
  for (const Case& c : {Case{{7, 3}, {0.07f, 0, 0}}, Case{{4, 4}, {0.04f, 0, 0.04f}},
                        Case{{30, 0}, {0.1f, 0, 0}}, Case{{0, -30}, {0, 0, -0.1f}}}) {
    // Each case starts from the origin again, otherwise the drags would add up and only the first
    // row would match.
    box->position[0] = box->position[1] = box->position[2] = 0.0f;
    Drag(Centre(), c.step);
    ExpectNear(Position(box), c.moved,
               "step " + std::to_string(c.step.x()) + "," + std::to_string(c.step.y()));
  }
}

// Which world axes a drag changes depends on the viewport and on the button. In the perspective
// viewport the right button lifts and lowers the object, while each orthographic viewport moves it
// in the plane it shows. Window y grows downwards, so a step of +5 lowers y by 0.05 in Front.
TEST_F(ViewToolsTest, MovedObjectFollowsTheMouseInEveryKindOfViewport) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  struct Case {
    int viewport;
    Qt::MouseButton button;
    QPoint step;
    std::array<float, 3> moved;
  };
  const Case cases[] = {
      {0, Qt::RightButton, {0, 5}, {0, -0.05f, 0}},  // right button: up and down
      {0, Qt::RightButton, {5, 0}, {0, 0, 0}},       // and nothing else
      {1, Qt::LeftButton, {5, 0}, {0.05f, 0, 0}},    // Front: right is +x
      {1, Qt::LeftButton, {0, 5}, {0, -0.05f, 0}},   // down is -y
      {2, Qt::LeftButton, {0, 5}, {0, 0, 0.05f}},    // Top: down is +z
  };
  for (const Case& c : cases) {
    view->activeViewport = c.viewport;
    // The active viewport was changed by writing the field, which lays nothing out by itself, so
    // the layout is brought up to date before the drag.
    view->UpdateLayout();
    box->position[0] = box->position[1] = box->position[2] = 0.0f;
    Drag(Centre(), c.step, c.button);
    ExpectNear(Position(box), c.moved, std::string("viewport ") + std::to_string(c.viewport));
  }
}

// Axis toggles are stored per tool, indexed first by tool and then by axis. Switching x off for
// Move must block the horizontal drag completely instead of sending it to another axis, while the
// vertical drag still gives 8 * 0.01 = 0.08 on z.
TEST_F(ViewToolsTest, AnAxisSwitchedOffIsNoLongerMoved) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  Command(ID_AXIS_X);
  EXPECT_EQ((std::array<bool, 3>{view->axisToggles[TOOL_MOVE][0], view->axisToggles[TOOL_MOVE][1],
                                 view->axisToggles[TOOL_MOVE][2]}),
            (std::array<bool, 3>{false, true, true}));
  Drag(Centre(), {8, 0});
  ExpectNear(Position(box), {0, 0, 0}, "horizontal");
  Drag(Centre(), {0, 8});
  ExpectNear(Position(box), {0, 0, 0.08f}, "vertical");
}

// One pixel of horizontal drag turns the object by one degree, and the result is kept within one
// full turn: 355 + 10 = 365 becomes 5, and 0 - 10 becomes 350.
TEST_F(ViewToolsTest, RotateWrapsAndWorksAboutOneAxisAtATime) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  Command(ID_TOOL_ROTATE);
  box->rotation[0] = 355.0f;
  Drag(Centre(), {10, 0});
  EXPECT_FLOAT_EQ(box->rotation[0], 5.0f);
  Drag(Centre(), {2, 10});  // mostly vertical: no turn
  EXPECT_FLOAT_EQ(box->rotation[0], 5.0f);

  const auto rotateAxes = [&] {
    return std::array<bool, 3>{view->axisToggles[TOOL_ROTATE][0], view->axisToggles[TOOL_ROTATE][1],
                               view->axisToggles[TOOL_ROTATE][2]};
  };
  // For Rotate the axis commands choose one axis and clear the other two, unlike the independent
  // toggles of Move.
  Command(ID_AXIS_Y);
  EXPECT_EQ(rotateAxes(), (std::array<bool, 3>{false, true, false}));
  // Choosing the current axis a second time must leave it on, so Rotate is never without an axis.
  Command(ID_AXIS_Y);
  EXPECT_EQ(rotateAxes(), (std::array<bool, 3>{false, true, false}));
  Drag(Centre(), {-10, 0});
  // The angle about x keeps its earlier 5 degrees, since only the chosen y axis may turn now.
  EXPECT_FLOAT_EQ(box->rotation[0], 5.0f);
  EXPECT_FLOAT_EQ(box->rotation[1], 350.0f);
}

TEST_F(ViewToolsTest, RotatingASpotLightTurnsItsBeam) {
  // The light is constructed while the view's context is current. Each MakeCurrent needs its own
  // ReleaseCurrent because the view counts them.
  view->MakeCurrent();
  auto* spot = new COGLSpotLight(0, 1, 0);
  view->ReleaseCurrent();
  view->scene->AddLight(spot);
  view->SetSelection(spot);
  Command(ID_TOOL_ROTATE);
  // The direction is copied before the drag, as the light's own array is what the drag changes.
  const std::array<float, 3> before{spot->direction[0], spot->direction[1], spot->direction[2]};
  Drag(Centre(), {10, 0});
  // Rotation is applied to the light's marker, and the beam must follow it. Ten pixels are ten
  // degrees, so the marker stood at 180 before the drag.
  EXPECT_FLOAT_EQ(spot->marker->rotation[0], 190.0f);
  EXPECT_NE((std::array<float, 3>{spot->direction[0], spot->direction[1], spot->direction[2]}),
            before);
}

// Scaling multiplies instead of adding, so successive drags compound. The first takes 0.5 to 0.5 *
// 1.02 = 0.51. The second, with factor 1 - 10 / 500 = 0.98, takes x and y to 0.4998 and leaves z
// at 0.51.
TEST_F(ViewToolsTest, ScaleMultipliesTheEnabledFactorsByTheWindowWidthStep) {
  COGLBox* box = AddBox(0, 0, 0, 0.5f);
  view->SetSelection(box);
  Command(ID_TOOL_SCALE);
  Drag(Centre(), {10, 0});  // 10 / 500 + 1 = 1.02
  float x, y, z;
  box->GetScale(x, y, z);
  ExpectNear({x, y, z}, {0.51f, 0.51f, 0.51f}, "all axes");
  // The scale axes all start enabled, so this command switches z off and leaves x and y on.
  Command(ID_AXIS_Z);
  Drag(Centre(), {-10, 0});
  box->GetScale(x, y, z);
  ExpectNear({x, y, z}, {0.51f * 0.98f, 0.51f * 0.98f, 0.51f}, "z off");
}

// The angle changes by 0.1 degree per pixel, with either button. 178.5 + 1.0 would be 179.5 and
// stops at 179, and 1.5 - 1.0 would be 0.5 and stops at 1.
TEST_F(ViewToolsTest, FieldOfViewStaysBetweenOneAnd179Degrees) {
  auto* perspective = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  ASSERT_NE(perspective, nullptr);
  Command(ID_TOOL_FOV);
  perspective->fov = 178.5f;
  Drag(Centre(), {10, 0});
  EXPECT_FLOAT_EQ(perspective->fov, 179.0f);
  // The read-out must show the limited value, not the 179.5 that the drag asked for.
  EXPECT_EQ(hub->readout, "FOV 179.000");
  perspective->fov = 1.5f;
  Drag(Centre(), {-10, 0}, Qt::RightButton);
  EXPECT_FLOAT_EQ(perspective->fov, 1.0f);
  // From the lower limit the angle can grow again at the normal rate: 5 pixels add 0.5.
  Drag(Centre(), {5, 0});
  EXPECT_FLOAT_EQ(perspective->fov, 1.5f);
}

// The number shown rises as the camera comes closer. 4.08 - 0.08 = 4.00 shows 200, while 0.15 -
// 0.08 = 0.07 would go past the cap and shows 10000. The last case ends at distance 0, where the
// read-out must still give the cap instead of a result of dividing by zero.
TEST_F(ViewToolsTest, ZoomReadOutNeverShowsMoreThan10000) {
  COGLCamera& cam = *view->viewports[0]->camera;
  Command(ID_TOOL_ZOOM);
  struct Case {
    float distance;
    const char* shown;
  };
  for (const Case& c : {Case{4.08f, "Zoom 200.000"}, Case{0.15f, "Zoom 10000.000"},
                        Case{0.05f, "Zoom 10000.000"}}) {
    cam.distance = c.distance;
    Drag(Centre(), {10, 0});  // distance - 0.08, never below 0
    EXPECT_EQ(hub->readout, c.shown) << "from distance " << c.distance;
  }
  // This checks the last case of the loop: 0.05 - 0.08 would be negative and is held at 0.
  EXPECT_FLOAT_EQ(cam.distance, 0.0f);
}

// Orbit turns 0.2 degrees per pixel against the direction of the mouse. Ten pixels right take the
// azimuth from 0 to -2, which wraps to 358, and ten pixels up take the elevation from 10 to 12.
// The drags build on one another, so their order matters to the expected values.
TEST_F(ViewToolsTest, CameraToolsPanAndOrbitTheActiveViewportsCamera) {
  auto& cam = static_cast<COGLCamera3D&>(*view->viewports[0]->camera);
  Command(ID_TOOL_ORBIT);
  Drag(Centre(), {10, 0});
  EXPECT_FLOAT_EQ(cam.azimuth, 358.0f);
  Drag(Centre(), {0, -10});
  EXPECT_FLOAT_EQ(cam.elevation, 12.0f);
  // With the right button a horizontal drag changes the twist instead, by 5 * 0.2 = 1 degree, and
  // must leave the azimuth where the first drag put it.
  Drag(Centre(), {-5, 0}, Qt::RightButton);
  EXPECT_FLOAT_EQ(cam.twist, 1.0f);
  EXPECT_FLOAT_EQ(cam.azimuth, 358.0f);
  EXPECT_EQ(hub->readout, "A 358.000, E 12.000, T 1.000");

  Command(ID_TOOL_PAN);
  ApplyCameras();
  // The centre is copied after the orbit drags, so the checks below measure panning alone. Ten
  // pixels shift it by 0.08. The vertical check uses the same copy, so it also shows that the
  // horizontal pan did not change y.
  const COGLVector before = cam.center;
  Drag(Centre(), {10, 0});  // along dvRight, world x
  EXPECT_NEAR(cam.center.x - before.x, 0.08f, 1e-5f);
  Drag(Centre(), {0, 10}, Qt::RightButton);  // along -dvUp, world -y
  EXPECT_NEAR(cam.center.y - before.y, -0.08f, 1e-5f);
}

// When the pointer leaves the window during a drag it is put back at the press point, and the next
// step is measured from there. The three steps count as -5, -10 and -3 pixels, so the object ends
// at -18 * 0.01 = -0.18.
TEST_F(ViewToolsTest, LeavingTheWindowPutsTheCursorBackWithoutAJump) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  const QPoint start(250, 200);
  Press(start);
  EXPECT_EQ(Window()->cursor().shape(), Qt::BlankCursor);
  MoveTo({245, 200});  // -5
  // The raw step is -245 pixels, of which only ten count.
  MoveTo({0, 200});    // out of the left edge: -10 at most
  EXPECT_EQ(QCursor::pos(), Window()->mapToGlobal(start));
  MoveTo({247, 200});  // continues from the start point: -3
  Release({247, 200});
  // Measuring the last step from the left edge instead of the start point would have added a jump
  // of up to ten pixels to the right.
  EXPECT_NEAR(box->position[0], -0.18f, 1e-5f);
  EXPECT_EQ(QCursor::pos(), Window()->mapToGlobal(start));
  EXPECT_NE(Window()->cursor().shape(), Qt::BlankCursor);
}

// At a fractional scale the press's client point, in device pixels, maps back
// to the screen only to the nearest pixel: the cursor goes back to where it
// really was, which here is two pixels from that point.
TEST_F(ViewToolsTest, TheCursorGoesBackToItsOwnScreenPositionAtThePress) {
  Command(ID_TOOL_PAN);
  const QPoint start(250, 200);
  const QPoint pointer = Window()->mapToGlobal(start) + QPoint(0, 2);
  QCursor::setPos(pointer);
  // Time for the pointer move to be processed, so that no motion caused by setPos arrives in the
  // middle of the drag.
  QTest::qWait(50);
  // The event is built by hand because its window position and its screen position must disagree
  // by the two pixels chosen above.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(start), QPointF(pointer), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Window(), &press);
  // Without a running drag the pointer could simply still be where setPos left it, and the checks
  // below would show nothing.
  ASSERT_TRUE(view->dragging);
  MoveTo({0, 200});  // out of the left edge: back to the press
  EXPECT_EQ(QCursor::pos(), pointer);
  Release({5, 200});
  EXPECT_EQ(QCursor::pos(), pointer);
}

TEST_F(ViewToolsTest, AReleaseOutsideTheWindowShowsTheCursorAgain) {
  Command(ID_TOOL_PAN);
  Press(Centre());
  MoveTo({-20, 200});
  // Leaving the window does not end the drag. Only the release does, and it must then free the
  // capture, show the cursor and put it back, even when it comes from outside.
  EXPECT_TRUE(view->dragging);
  Release({-20, 200});
  EXPECT_FALSE(view->dragging);
  EXPECT_FALSE(view->cursorCaptured);
  EXPECT_NE(Window()->cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(QCursor::pos(), Window()->mapToGlobal(Centre()));

  // A release lost to a broken capture: the next motion without a button
  // ends the drag and changes nothing.
  const COGLVector before = view->viewports[0]->camera->center;
  Press(Centre());
  // The handler is called directly with an empty button mask, a state a normal drag never reports.
  // The ten pixel step in it must not pan the camera.
  view->OnMouseMove(0, {Centre().x() + 10, Centre().y()});
  EXPECT_FALSE(view->dragging);
  EXPECT_FALSE(view->cursorCaptured);
  EXPECT_NE(Window()->cursor().shape(), Qt::BlankCursor);
  EXPECT_EQ(view->viewports[0]->camera->center.x, before.x);
  // The late release arrives when the drag is already over.
  Release(Centre());
}

TEST_F(ViewToolsTest, WhereThePointerCannotBeMovedTheDragGoesOnPastTheEdge) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  Command(ID_TOOL_MOVE);
  // From here on the view cannot put the pointer back, so steps have to be measured from the last
  // real position instead of the press point. That gives -8, -10 and -8 pixels, together -0.26.
  view->Surface()->SetCursorWarpAllowed(false);
  Press({20, 200});
  MoveTo({12, 200});   // -8
  MoveTo({-5, 200});   // past the edge: -17, at most -10
  MoveTo({-13, 200});  // from where the pointer really is: -8
  Release({-13, 200});
  EXPECT_NEAR(box->position[0], -0.26f, 1e-5f);
  EXPECT_FALSE(view->cursorCaptured);
  EXPECT_NE(Window()->cursor().shape(), Qt::BlankCursor);
}

// The quadrant under the press decides the active viewport: 0 is top right, 1 top left, 2 bottom
// left and 3 bottom right. Window y grows downwards here, so (100, 300) lies in viewport 2.
TEST_F(ViewToolsTest, PressingInOneOfFourViewportsMakesItActive) {
  view->viewportCount = 4;
  view->UpdateLayout();
  Command(ID_TOOL_PAN);
  struct Case {
    QPoint at;
    int active;
  };
  for (const Case& c :
       {Case{{100, 300}, 2}, Case{{400, 300}, 3}, Case{{400, 100}, 0}, Case{{100, 100}, 1}}) {
    Press(c.at, Qt::RightButton);
    // Checked before the release, since the press itself has to switch the viewport.
    EXPECT_EQ(view->activeViewport, c.active) << c.at.x() << "," << c.at.y();
    Release(c.at, Qt::RightButton);
  }
  // The tool then acts on the camera of the viewport pressed in.
  const COGLVector before = view->viewports[2]->camera->center;
  // The loop ended with viewport 1 active, so this drag must first activate viewport 2 and then
  // pan its camera.
  Drag({100, 300}, {10, 0});
  EXPECT_NE(view->viewports[2]->camera->center.x, before.x);
}

TEST_F(ViewToolsTest, RightButtonDragInSelectChangesNothingButCountsAsMoved) {
  COGLBox* box = AddBox(0.5f, 0.25f, 0);
  view->SetSelection(box);
  auto& cam = static_cast<COGLCamera3D&>(*view->viewports[0]->camera);
  // Collects the object's position and the camera values a drag could change, so one exact
  // comparison covers them together.
  const auto snapshot = [&] {
    return std::array<float, 8>{box->position[0], box->position[1], box->position[2],
                                cam.center.x,     cam.center.y,     cam.distance,
                                cam.azimuth,      cam.elevation};
  };
  const auto before = snapshot();
  Press(Centre(), Qt::RightButton);
  MoveTo(Centre() + QPoint(10, 0));
  MoveTo(Centre() + QPoint(10, 10));
  Release(Centre() + QPoint(10, 10), Qt::RightButton);
  EXPECT_EQ(snapshot(), before);
  // The flag outlives the release, so code that runs after it can tell a drag from a click.
  EXPECT_TRUE(view->moved);
  EXPECT_EQ(view->selectedItem, box);
  // A right click without motion leaves moved clear: the context menu may open.
  Press(Centre(), Qt::RightButton);
  Release(Centre(), Qt::RightButton);
  EXPECT_FALSE(view->moved);
}

TEST_F(ViewToolsTest, ToolCommandsSetTheModeAndTheAxisButtonImages) {
  struct Case {
    unsigned id;
    int tool;
    const char* images;
  };
  const Case cases[] = {
      {ID_TOOL_MOVE, TOOL_MOVE, "screen"},
      {ID_TOOL_ROTATE, TOOL_ROTATE, "axes"},
      {ID_TOOL_SCALE, TOOL_SCALE, "axes"},
      {ID_TOOL_PAN, TOOL_PAN, "screen"},
      {ID_TOOL_ORBIT, TOOL_ORBIT, "axes"},
      {ID_TOOL_ZOOM, TOOL_ZOOM, ""},
      {ID_TOOL_SELECT, TOOL_SELECT, ""},
      {ID_TOOL_TEXTURE_MOVE, TOOL_TEXTURE_MOVE, "axes"},
      {ID_TOOL_TEXTURE_SCALE, TOOL_TEXTURE_SCALE, "axes"},
      {ID_TOOL_TEXTURE_ROTATE, TOOL_TEXTURE_ROTATE, ""},
      {ID_TOOL_FOV, TOOL_FOV, ""},
  };
  for (const Case& c : cases) {
    // Emptied for each command, so that the first entry, if there is one, belongs to this command
    // alone.
    hub->images.clear();
    Command(c.id);
    EXPECT_EQ(view->toolMode, c.tool) << c.id;
    // An empty string in the table means the command must not send an image set at all.
    EXPECT_EQ(hub->images.empty() ? "" : hub->images.front(), std::string(c.images)) << c.id;
    EXPECT_LE(hub->images.size(), 1u) << c.id;
  }
}

// Enabling depends on the selection: a plain object can be moved, rotated and scaled, a texture
// tool also needs a texture, a point light can only be moved and a spot light can be moved and
// rotated.
TEST_F(ViewToolsTest, ToolCommandsAreEnabledByWhatIsSelected) {
  COGLBox* box = AddBox(0, 0, 0);
  auto* texture = new COGLTexture2D();
  view->scene->AddTexture(texture);
  COGLLight* point = view->scene->lights[0];
  view->MakeCurrent();
  auto* spot = new COGLSpotLight(0, 2, 0);
  view->ReleaseCurrent();
  view->scene->AddLight(spot);

  struct Case {
    const char* what;
    CObject* item;
    bool textured;
    // Move, Rotate, Scale, Texture Move
    std::array<bool, 4> enabled;
  };
  const Case cases[] = {
      {"nothing", nullptr, false, {false, false, false, false}},
      {"plain object", box, false, {true, true, true, false}},
      {"textured object", box, true, {true, true, true, true}},
      {"point light", point, false, {true, false, false, false}},
      {"spot light", spot, false, {true, true, false, false}},
  };
  const unsigned ids[4] = {ID_TOOL_MOVE, ID_TOOL_ROTATE, ID_TOOL_SCALE, ID_TOOL_TEXTURE_MOVE};
  const int tools[4] = {TOOL_MOVE, TOOL_ROTATE, TOOL_SCALE, TOOL_TEXTURE_MOVE};
  for (const Case& c : cases) {
    box->texture = c.textured ? texture : nullptr;
    view->SetSelection(c.item);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Update(ids[i]).enabled, c.enabled[i]) << c.what << ", command " << ids[i];
      // A tool whose command is unavailable falls back to Select.
      Command(ids[i]);
      // The command sets the tool even where it is unavailable. It is this update that puts the
      // mode back to Select.
      Update(ids[i]);
      EXPECT_EQ(view->toolMode, c.enabled[i] ? tools[i] : static_cast<int>(TOOL_SELECT))
          << c.what << ", command " << ids[i];
      // A second update reads the radio mark after the first one has settled the mode.
      const CCmdUI ui = Update(ids[i]);
      EXPECT_EQ(ui.radio, c.enabled[i]) << c.what << ", command " << ids[i];
    }
  }
  box->texture = nullptr;
  // The last case tried Texture Move on a spot light, so the tool has just fallen back and Select
  // must carry the mark.
  const CCmdUI select = Update(ID_TOOL_SELECT);
  EXPECT_TRUE(select.enabled);
  EXPECT_TRUE(select.radio);
}

// Orbit is shown with a check mark instead of a radio mark. In an orthographic viewport its update
// drops the tool to Select, whereas Field of View is only disabled and stays the mode.
TEST_F(ViewToolsTest, OrthographicViewportsDisableOrbitAndFieldOfView) {
  Command(ID_TOOL_ORBIT);
  CCmdUI orbit = Update(ID_TOOL_ORBIT);
  EXPECT_TRUE(orbit.enabled);
  EXPECT_TRUE(orbit.checked);
  EXPECT_FALSE(orbit.radio);
  view->activeViewport = 1;
  orbit = Update(ID_TOOL_ORBIT);
  EXPECT_FALSE(orbit.enabled);
  EXPECT_FALSE(orbit.checked);
  EXPECT_EQ(view->toolMode, TOOL_SELECT);

  Command(ID_TOOL_FOV);
  const CCmdUI fov = Update(ID_TOOL_FOV);
  EXPECT_FALSE(fov.enabled);
  EXPECT_EQ(view->toolMode, TOOL_FOV);  // stays, without effect
  view->UpdateLayout();
  Drag(Centre(), {10, 0});
  // The drag ran in viewport 1, so the perspective viewport must keep its initial angle of 45.
  EXPECT_FLOAT_EQ(dynamic_cast<COGLViewport3D*>(view->viewports[0])->fov, 45.0f);
  EXPECT_TRUE(Update(ID_TOOL_PAN).enabled);
  EXPECT_TRUE(Update(ID_TOOL_ZOOM).enabled);
}

// The buttons offer only axes the tool can change in that viewport: Front shows x and y, so Move
// and Pan disable z there. The rows depend on their order, because Field of View keeps whatever
// the row before it left.
TEST_F(ViewToolsTest, AxisButtonsFollowTheCurrentTool) {
  COGLBox* box = AddBox(0, 0, 0);
  view->SetSelection(box);
  const auto axes = [&] {
    std::string shown;  // per axis: '-' disabled, 'o' enabled, 'x' enabled and checked
    for (unsigned id : {ID_AXIS_X, ID_AXIS_Y, ID_AXIS_Z}) {
      const CCmdUI ui = Update(id);
      shown += !ui.enabled ? '-' : ui.checked ? 'x' : 'o';
    }
    return shown;
  };
  struct Case {
    unsigned tool;
    int viewport;
    const char* shown;
  };
  const Case cases[] = {
      {ID_TOOL_MOVE, 0, "xxx"},         {ID_TOOL_MOVE, 1, "xx-"},
      {ID_TOOL_PAN, 1, "xx-"},          {ID_TOOL_ROTATE, 1, "xoo"},
      {ID_TOOL_SCALE, 0, "xxx"},        {ID_TOOL_ZOOM, 0, "---"},
      {ID_TOOL_SELECT, 0, "---"},       {ID_TOOL_TEXTURE_ROTATE, 0, "---"},
      {ID_TOOL_ROTATE, 0, "xoo"},       {ID_TOOL_FOV, 0, "xoo"},  // FOV leaves them
      {ID_TOOL_TEXTURE_MOVE, 0, "xx-"}, {ID_TOOL_ORBIT, 0, "xxx"},
  };
  for (const Case& c : cases) {
    view->activeViewport = c.viewport;
    // Writing the field bypasses the Select command, which would disable the axis buttons. The
    // "xoo" from Rotate therefore survives into the Field of View row.
    view->toolMode = TOOL_SELECT;
    Command(c.tool);
    EXPECT_EQ(axes(), c.shown) << "tool " << c.tool << " in viewport " << c.viewport;
  }
}

// Each tool shows the value it would change, and a combination without such a value shows 25
// spaces, which wipes the old text. Orthographic viewports show only two coordinates for Pan.
TEST_F(ViewToolsTest, ReadOutShowsWhatTheToolChanges) {
  COGLBox* box = AddBox(1, 2, 3);
  // Set to a value other than zero so that the Texture Rotate row cannot pass on a default.
  box->textureRotation[2] = 12.5f;
  view->MakeCurrent();
  auto* spot = new COGLSpotLight(0, 0, 0);
  view->ReleaseCurrent();
  view->scene->AddLight(spot);
  const std::string blank(25, ' ');
  struct Case {
    int tool;
    CObject* item;
    int viewport;
    std::string shown;
  };
  const Case cases[] = {
      {TOOL_MOVE, box, 0, "X 1.000, Y 2.000, Z 3.000"},
      {TOOL_MOVE, nullptr, 0, blank},
      {TOOL_MOVE, view->scene->lights[0], 0, "X 0.000, Y 1.000, Z 3.000"},
      {TOOL_ROTATE, spot, 0, "X 0.000, Y 0.000, Z -1.000"},
      {TOOL_ROTATE, view->scene->lights[0], 0, blank},
      {TOOL_SCALE, box, 0, "X 0.300, Y 0.300, Z 0.300"},
      {TOOL_SCALE, spot, 0, blank},
      {TOOL_PAN, nullptr, 0, "X 0.000, Y -1.000, Z 0.000"},
      {TOOL_PAN, nullptr, 1, "X 0.000, Y 0.000"},
      {TOOL_ORBIT, nullptr, 0, "A 0.000, E 10.000, T 0.000"},
      {TOOL_ORBIT, nullptr, 1, blank},
      {TOOL_ZOOM, nullptr, 0, "Zoom 100.000"},
      {TOOL_TEXTURE_MOVE, box, 0, "X 0.000, Y 0.000"},
      {TOOL_TEXTURE_SCALE, box, 0, "X 1.000, Y 1.000"},
      {TOOL_TEXTURE_ROTATE, box, 0, "12.500"},
      {TOOL_TEXTURE_ROTATE, spot, 0, blank},
      {TOOL_FOV, nullptr, 0, "FOV 45.000"},
      {TOOL_FOV, nullptr, 1, blank},
      {TOOL_SELECT, box, 0, blank},
  };
  for (const Case& c : cases) {
    view->SetSelection(c.item);
    // The mode is written directly, so the read-out is tested apart from the commands and has to
    // be refreshed by hand below.
    view->toolMode = c.tool;
    view->activeViewport = c.viewport;
    view->UpdateStatusReadout();
    EXPECT_EQ(hub->readout, c.shown) << "tool " << c.tool << " in viewport " << c.viewport;
  }
}

// Texture Move shifts by 0.001 per pixel, with x reversed: ten pixels right give -0.01 and ten
// down give 0.01. Scale uses the factor 1 + 10 / 500 = 1.02 on the first two components only.
// Rotate turns about the third component, and 0 - 10 wraps to 350.
TEST_F(ViewToolsTest, TextureToolsMoveScaleAndTurnTheTexture) {
  COGLBox* box = AddBox(0, 0, 0);
  view->scene->AddTexture(new COGLTexture2D());
  box->texture = view->scene->textures[0];
  view->SetSelection(box);
  Command(ID_TOOL_TEXTURE_MOVE);
  Drag(Centre(), {10, 0});
  Drag(Centre(), {0, 10});
  EXPECT_FLOAT_EQ(box->texturePosition[0], -0.01f);
  EXPECT_FLOAT_EQ(box->texturePosition[1], 0.01f);
  Command(ID_TOOL_TEXTURE_SCALE);
  Drag(Centre(), {10, 0});
  EXPECT_FLOAT_EQ(box->textureScale[0], 1.02f);
  EXPECT_FLOAT_EQ(box->textureScale[1], 1.02f);
  EXPECT_FLOAT_EQ(box->textureScale[2], 1.0f);
  Command(ID_TOOL_TEXTURE_ROTATE);
  Drag(Centre(), {-10, 0});
  EXPECT_FLOAT_EQ(box->textureRotation[2], 350.0f);
  box->texture = nullptr;
}

}  // namespace
