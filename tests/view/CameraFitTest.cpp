#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GL.h"
#include "scene/OGLObject.h"
#include "tests/support/Feedback.h"
#include "tests/support/GLTest.h"
#include "view/CameraFit.h"
#include "view/OGLCamera.h"

namespace {

// A plain object to carry a transform.
class CTransformed : public COGLObject {};

constexpr int kWidth = 160, kHeight = 100;

// Window positions of the object's box corners, drawn as points in the
// object's own coordinates under the fitted camera, as the perspective
// viewport sets it up.
std::vector<lvxtest::FeedbackVertex> ProjectCorners(COGLCamera3D& camera, const CCameraFit& fit,
                                                    const COGLObject& object, const float min[3],
                                                    const float max[3]) {
  camera.center = fit.center;
  camera.distance = fit.distance;
  camera.changed = true;
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(kWidth) / kHeight, fit.zNear, fit.zFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera.Apply();
  std::vector<lvxtest::FeedbackVertex> corners;
  for (const auto& p : lvxtest::CaptureFeedback([&] {
         object.ApplyTransform();
         glBegin(GL_POINTS);
         for (int i = 0; i < 8; ++i)
           glVertex3f((i & 1 ? max : min)[0], (i & 2 ? max : min)[1], (i & 4 ? max : min)[2]);
         glEnd();
       }))
    corners.insert(corners.end(), p.vertices.begin(), p.vertices.end());
  return corners;
}

class CameraFitTest : public lvxtest::GLTest {};

// Through real OpenGL: every corner survives clipping, lies within the middle
// 90% of the picture, and one of them reaches that margin.
TEST_F(CameraFitTest, TheBoxFillsThePictureWithinTheMarginFromAnyAngleSizeAndOrigin) {
  struct Case {
    float min[3], max[3];
    float position[3], rotation[3], scale;
    float elevation, azimuth, twist;
  };
  const Case cases[] = {
      // The sample's kind of pose: turned over and scaled down as models are.
      {{-20, -10, -5}, {20, 50, 5}, {0, 0, 0}, {180, 0, 0}, 0.05f, 10, 0, 0},
      // Every vertex within 0.1 units.
      {{-0.1f, -0.05f, 0}, {0.1f, 0.1f, 0}, {0, 0, 0}, {180, 0, 0}, 0.05f, 10, 0, 0},
      // Far from the origin and huge, seen from an odd angle.
      {{1e4f, 2e4f, -3e4f},
       {1.2e4f, 2.5e4f, -2.9e4f},
       {50, -7, 3},
       {10, 20, 30},
       1.0f,
       33,
       250,
       15},
      // A flat box without depth.
      {{-1, -1, 0}, {1, 1, 0}, {0, 0, 0}, {0, 0, 0}, 1.0f, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "box from " << c.min[0] << "," << c.min[1] << "," << c.min[2]
                                    << " azimuth " << c.azimuth);
    CTransformed object;
    std::copy(c.position, c.position + 3, object.position);
    std::copy(c.rotation, c.rotation + 3, object.rotation);
    std::fill(object.scale, object.scale + 3, c.scale);
    COGLCamera3D camera;
    camera.SetPerspective();
    camera.elevation = c.elevation;
    camera.azimuth = c.azimuth;
    camera.twist = c.twist;
    const auto world = WorldCorners(object, c.min, c.max);
    CCameraFit fit;
    ASSERT_TRUE(FitCameraToPoints(camera, {world.begin(), world.end()}, 45.0f,
                                  static_cast<float>(kWidth) / kHeight, 0.9f, fit));
    EXPECT_LT(fit.zNear, fit.zFar);
    const auto corners = ProjectCorners(camera, fit, object, c.min, c.max);
    ASSERT_EQ(corners.size(), 8u) << "corners clipped";
    double reach = 0.0;
    for (const auto& v : corners) {
      const double nx = std::abs(2.0 * v.x / kWidth - 1.0),
                   ny = std::abs(2.0 * v.y / kHeight - 1.0);
      EXPECT_LE(nx, 0.9 + 1e-3);
      EXPECT_LE(ny, 0.9 + 1e-3);
      EXPECT_GT(v.z, 0.0f);
      EXPECT_LT(v.z, 1.0f);
      reach = std::max({reach, nx, ny});
    }
    EXPECT_GT(reach, 0.9 - 1e-3);
  }
}

TEST(CameraFitPlainTest, NothingOrNonFinitePointsLeaveTheFitAlone) {
  COGLCamera3D camera;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<COGLVector> refused[] = {
      {}, {{0, 0, 0}, {inf, 0, 0}}, {{nan, 1, 1}}, {{-3e38f, 0, 0}, {3e38f, 0, 0}}};
  for (const auto& points : refused) {
    CCameraFit fit;
    fit.distance = 42.0f;
    EXPECT_FALSE(FitCameraToPoints(camera, points, 45.0f, 1.0f, 0.9f, fit));
    EXPECT_EQ(fit.distance, 42.0f);
  }
  // A single point still gets an eye in front of it.
  CCameraFit fit;
  ASSERT_TRUE(FitCameraToPoints(camera, {{5, 6, 7}}, 45.0f, 1.0f, 0.9f, fit));
  EXPECT_GT(fit.distance, 0.0f);
  EXPECT_GT(fit.zNear, 0.0f);
  EXPECT_EQ(fit.center.x, -5.0f);
}

}  // namespace
