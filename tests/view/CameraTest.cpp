/*
 * Checks the perspective and the orthographic camera: angles, distance and zoom, named views,
 * panning and the matrix they produce. Moving and turning work on plain fields, so those tests run
 * without OpenGL; the ones that call Apply use a fixture with a context. In the perspective camera
 * Apply also refreshes the eye and the direction vectors, which later panning moves along, so
 * tests apply it before they read or use them. Expected values are small enough to work out by
 * hand from the distance and the axes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/GL.h"
#include "tests/support/Feedback.h"
#include "tests/support/GLTest.h"
#include "view/OGLCamera.h"

namespace {

// The tolerance is absolute, which suits the small coordinates used here and absorbs rounding from
// sines and cosines.
void ExpectVector(const COGLVector& v, float x, float y, float z) {
  EXPECT_NEAR(v.x, x, 1e-5f);
  EXPECT_NEAR(v.y, y, 1e-5f);
  EXPECT_NEAR(v.z, z, 1e-5f);
}

// Applies the camera as a viewport does: identity, then the view transform.
void ApplyFresh(COGLCamera& camera) {
  // Needs a current context. The modelview matrix stays selected afterwards, and the orthographic
  // test relies on that when it loads its reference matrix.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera.Apply();
}

TEST(CameraTest, RotationsWrapIntoOneTurnAndMakeThePerspectiveView) {
  struct Case {
    // Pointers to members let one table drive three angles through the same checks.
    float COGLCamera3D::*angle;
    void (COGLCamera3D::*rotate)(float);
    float start, k, expected;
  };
  // The sum is brought into the range from 0 up to but not including 360: 350 + 20 = 370 gives 10,
  // and 100 + 1000 = 1100 less three turns gives 20.
  const Case cases[] = {
      {&COGLCamera3D::azimuth, &COGLCamera3D::RotateAzimuth, 350, 20, 10},
      {&COGLCamera3D::azimuth, &COGLCamera3D::RotateAzimuth, 0, -5, 355},
      {&COGLCamera3D::elevation, &COGLCamera3D::RotateElevation, 340, 20, 0},
      {&COGLCamera3D::twist, &COGLCamera3D::RotateTwist, 10, -730, 0},
      {&COGLCamera3D::twist, &COGLCamera3D::RotateTwist, 100, 1000, 20},
      // 360 - 1e-6 rounds to 360 in single precision; it must still wrap.
      {&COGLCamera3D::elevation, &COGLCamera3D::RotateElevation, 0, -1e-6f, 0},
      // A non-finite delta leaves the angle where it was.
      {&COGLCamera3D::azimuth, &COGLCamera3D::RotateAzimuth, 30,
       std::numeric_limits<float>::infinity(), 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " + " << c.k);
    COGLCamera3D camera;
    // Starts from another named view, so that the perspective view expected below must come from
    // the rotation.
    camera.SetTop();
    camera.*c.angle = c.start;
    camera.changed = false;
    (camera.*c.rotate)(c.k);
    EXPECT_FLOAT_EQ(camera.*c.angle, c.expected);
    // 10 - 730 is -720, whose remainder can come out as minus zero. That compares equal to 0, so
    // the sign is checked separately.
    EXPECT_FALSE(std::signbit(camera.*c.angle));
    EXPECT_LT(camera.*c.angle, 360.0f);
    // Holds for the non-finite delta too: the angle stays, but the camera still counts as changed
    // and turns into the perspective view.
    EXPECT_TRUE(camera.changed);
    EXPECT_EQ(camera.viewType, VIEW_PERSPECTIVE);
    EXPECT_STREQ(camera.GetName(), "Perspective");
  }
}

TEST(CameraTest, DistanceStopsAtZeroAndZoomFollowsIt) {
  COGLCamera3D camera;
  // Zoom is inversely proportional to distance. The camera starts 8 away at 100%, so coming 4
  // closer halves the distance and doubles the zoom.
  EXPECT_FLOAT_EQ(camera.GetZoom(), 100.0f);
  camera.AddDistance(-4);
  EXPECT_FLOAT_EQ(camera.GetZoom(), 200.0f);
  camera.changed = false;
  camera.AddDistance(-10);
  EXPECT_EQ(camera.distance, 0.0f);
  // Distance has no part in the directions, so changing it must not ask for them to be computed
  // again.
  EXPECT_FALSE(camera.changed);
  EXPECT_TRUE(std::isinf(camera.GetZoom()));
  // Stopping at zero isn't a dead end: the camera can back away again, and 0 + 2 is 2 with nothing
  // left over from the overshoot.
  camera.AddDistance(2);
  EXPECT_FLOAT_EQ(camera.distance, 2.0f);

  COGLCamera2D flat;
  flat.AddDistance(-10);
  EXPECT_EQ(flat.distance, 0.0f);
}

TEST(CameraTest, NamedViewsOfThePerspectiveCamera) {
  struct Case {
    void (COGLCamera3D::*set)();
    const char* name;
    // The perspective centre is stored with its sign reversed: -1 here means that the camera looks
    // at the height 1.
    float elevation, azimuth, centerY;
  };
  const Case cases[] = {
      {&COGLCamera3D::SetPerspective, "Perspective", 10, 0, -1},
      {&COGLCamera3D::SetTop, "Top", 90, 0, 0},
      {&COGLCamera3D::SetFront, "Front", 0, 0, 0},
      {&COGLCamera3D::SetLeft, "Left", 0, 90, 0},
      {&COGLCamera3D::SetRight, "Right", 0, 270, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COGLCamera3D camera;
    // Upsets twist, centre and distance first, so the checks prove that a named view resets them.
    // The distance, for one, has to return from 11 to 8.
    camera.RotateTwist(15);
    camera.MoveRight(1);
    camera.AddDistance(3);
    camera.changed = false;
    (camera.*c.set)();
    EXPECT_STREQ(camera.GetName(), c.name);
    EXPECT_EQ(camera.elevation, c.elevation);
    EXPECT_EQ(camera.azimuth, c.azimuth);
    EXPECT_EQ(camera.twist, 0.0f);
    ExpectVector(camera.center, 0, c.centerY, 0);
    EXPECT_EQ(camera.distance, 8.0f);
    EXPECT_TRUE(camera.changed);
  }
}

class CameraGLTest : public lvxtest::GLTest {};

TEST_F(CameraGLTest, ApplySnapsTheDirectionsOfEachNamedView) {
  struct Case {
    void (COGLCamera3D::*set)();
    COGLVector up, right, face;
  };
  const Case cases[] = {
      {&COGLCamera3D::SetFront, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},
      {&COGLCamera3D::SetTop, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
      {&COGLCamera3D::SetRight, {0, 1, 0}, {0, 0, -1}, {1, 0, 0}},
      {&COGLCamera3D::SetLeft, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    COGLCamera3D camera;
    (camera.*c.set)();
    SCOPED_TRACE(camera.GetName());
    // The setters choose angles; the vectors checked below are brought up to date by Apply, which
    // also clears the flag.
    ApplyFresh(camera);
    EXPECT_FALSE(camera.changed);
    ExpectVector(camera.dvUp, c.up.x, c.up.y, c.up.z);
    ExpectVector(camera.dvRight, c.right.x, c.right.y, c.right.z);
    ExpectVector(camera.dvFace, c.face.x, c.face.y, c.face.z);
    // The face vector points from the centre towards the eye, so with the centre at the origin the
    // eye lies 8 units along it.
    ExpectVector(camera.eye, 8 * c.face.x, 8 * c.face.y, 8 * c.face.z);
  }
}

TEST_F(CameraGLTest, DirectionsAreRecomputedOnlyAfterAChange) {
  COGLCamera3D camera;
  ApplyFresh(camera);
  // A made-up value serves as a marker: it survives as long as Apply doesn't compute the
  // directions again.
  camera.dvUp = COGLVector(7, 7, 7);
  camera.AddDistance(1);  // zooming is no change of direction
  ApplyFresh(camera);
  ExpectVector(camera.dvUp, 7, 7, 7);
  // Moving by 0 leaves the centre where it is, marker or not, but still marks the camera as
  // changed, so the next Apply replaces the marker.
  camera.MoveUp(0);
  ApplyFresh(camera);
  ExpectVector(camera.dvUp, 0, 1, 0);
}

TEST_F(CameraGLTest, PanningKeepsTheNamedView) {
  COGLCamera3D camera;
  camera.SetTop();
  // Panning follows the direction vectors, so they must be those of the top view first.
  ApplyFresh(camera);
  camera.MoveRight(1);
  camera.MoveUp(2);
  camera.MoveFace(3);
  EXPECT_STREQ(camera.GetName(), "Top");
  // In the top view right is +x, up is -z and face is +y, so moves of 1, 2 and 3 add up to (1, 3,
  // -2).
  ExpectVector(camera.center, 1, 3, -2);
  float x, y, z;
  camera.GetPosition(x, y, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 3);
  EXPECT_EQ(z, -2);
}

TEST_F(CameraGLTest, PerspectiveViewCentresThePointAboveTheOrigin) {
  lvxtest::GLFramebuffer frame(100, 100);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45, 1, 0.5, 32);
  COGLCamera3D camera;
  camera.SetPerspective();
  ApplyFresh(camera);
  // Feedback returns window coordinates, and in a picture of 100 by 100 the middle is at 50, 50.
  const auto drawn = lvxtest::CaptureFeedback([] {
    glBegin(GL_POINTS);
    glVertex3f(0, 1, 0);
    glEnd();
  });
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_NEAR(drawn[0].vertices[0].x, 50.0f, 1e-3f);
  EXPECT_NEAR(drawn[0].vertices[0].y, 50.0f, 1e-3f);
  // 8 units from the eye, seen from 10 degrees above.
  const float rad = 10.0f * static_cast<float>(M_PI) / 180.0f;
  // The sine of 10 degrees is about 0.174 and the cosine about 0.985, which puts the eye near (0,
  // 2.39, 7.88).
  ExpectVector(camera.eye, 0, 1 + 8 * std::sin(rad), 8 * std::cos(rad));
  // The eye is tilted but the directions snap to the nearest axes, so panning stays parallel to
  // them.
  ExpectVector(camera.dvUp, 0, 1, 0);
  ExpectVector(camera.dvFace, 0, 0, 1);
}

TEST_F(CameraGLTest, OrthographicZoomReadOutAndGuard) {
  COGLCamera2D camera;
  EXPECT_FLOAT_EQ(camera.GetZoom(), 100.0f);
  // The read-out changes with Apply and not before. The camera starts at distance 8, and 5 / 8 of
  // 100% is 62.5.
  ApplyFresh(camera);
  EXPECT_FLOAT_EQ(camera.GetZoom(), 62.5f);

  GLdouble lookAt[16], applied[16];
  // The reference is an unscaled view from 5 units in front, against which the camera's matrix is
  // compared for several distances.
  glLoadIdentity();
  gluLookAt(0, 0, 5, 0, 0, 0, 0, 1, 0);
  glGetDoublev(GL_MODELVIEW_MATRIX, lookAt);
  struct Case {
    float distance, zoom, scale, distanceAfter;
  };
  // The scale is 5 / distance, so 2.5 gives 2 and a zoom of 200%. Zero, negative and NaN distances
  // end at a scale of 500 with the distance set to 0.
  const Case cases[] = {
      {5, 100, 1, 5},
      {2.5f, 200, 2, 2.5f},
      {-1, 50000, 500, 0},
      {0, 50000, 500, 0},  // closest zoom instead of an infinite scale
      {std::numeric_limits<float>::quiet_NaN(), 50000, 500, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    camera.distance = c.distance;
    ApplyFresh(camera);
    EXPECT_FLOAT_EQ(camera.GetZoom(), c.zoom);
    EXPECT_EQ(camera.distance, c.distanceAfter);
    glGetDoublev(GL_MODELVIEW_MATRIX, applied);
    // OpenGL stores matrices by column: the first twelve entries are the three axes and take the
    // scale, while the last four hold the translation and stay as they are.
    for (int i = 0; i < 16; ++i)
      EXPECT_NEAR(applied[i], lookAt[i] * (i < 12 ? c.scale : 1.0), 1e-9) << i;
  }
}

TEST(CameraTest, OrthographicNamedViewsAndPanning) {
  struct Case {
    void (COGLCamera2D::*set)();
    const char* name;
    COGLVector eye, up, dvUp, dvRight;
  };
  const Case cases[] = {
      {&COGLCamera2D::SetTop, "Top", {0, 5, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}},
      {&COGLCamera2D::SetFront, "Front", {0, 0, 5}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}},
      {&COGLCamera2D::SetLeft, "Left", {-5, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1}},
      {&COGLCamera2D::SetRight, "Right", {5, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COGLCamera2D camera;
    // Unlike the perspective camera, this one keeps its distance of 3 through a change of view;
    // just the shifted centre goes back to the origin.
    camera.distance = 3;
    camera.MoveRight(4);
    (camera.*c.set)();
    EXPECT_STREQ(camera.GetName(), c.name);
    ExpectVector(camera.eye, c.eye.x, c.eye.y, c.eye.z);
    ExpectVector(camera.center, 0, 0, 0);
    ExpectVector(camera.up, c.up.x, c.up.y, c.up.z);
    // The panning directions point opposite to the camera's own up and right, so the scene's
    // centre moves against the requested direction.
    ExpectVector(camera.dvUp, c.dvUp.x, c.dvUp.y, c.dvUp.z);
    ExpectVector(camera.dvRight, c.dvRight.x, c.dvRight.y, c.dvRight.z);
    EXPECT_EQ(camera.distance, 3.0f);
  }

  COGLCamera2D camera;  // Front
  // In the front view MoveUp(2) adds (0, -2, 0) and MoveRight(1) adds (-1, 0, 0). The eye moves
  // along with the centre and stays 5 in front of it.
  camera.MoveUp(2);
  camera.MoveRight(1);
  ExpectVector(camera.center, -1, -2, 0);
  ExpectVector(camera.eye, -1, -2, 5);
  // Moving along the line of sight changes neither centre nor eye, yet the position read out below
  // counts it: its z is 8, 3 more than the eye's 5.
  camera.MoveFace(3);
  ExpectVector(camera.center, -1, -2, 0);
  ExpectVector(camera.eye, -1, -2, 5);
  float x, y, z;
  camera.GetPosition(x, y, z);
  EXPECT_EQ(x, -1);
  EXPECT_EQ(y, -2);
  EXPECT_EQ(z, 8);
}

}  // namespace
