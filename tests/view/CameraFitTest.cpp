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

// Through real OpenGL, as the orthographic viewport sets it up: each named
// view keeps its direction, and the box lands in the middle 90% of the
// picture, touching that margin.
TEST_F(CameraFitTest, OrthographicFitKeepsTheViewAndFillsThePicture) {
  const std::vector<COGLVector> box = {{-30, 2, 5}, {10, 2, 5}, {-30, 22, 5}, {10, 22, 5},
                                       {-30, 2, 9}, {10, 2, 9}, {-30, 22, 9}, {10, 22, 9}};
  for (void (COGLCamera2D::*named)() : {&COGLCamera2D::SetFront, &COGLCamera2D::SetTop,
                                        &COGLCamera2D::SetLeft, &COGLCamera2D::SetRight}) {
    COGLCamera2D camera;
    (camera.*named)();
    const auto along = [](const COGLCamera2D& c) {
      return COGLVector(c.center.x - c.eye.x, c.center.y - c.eye.y, c.center.z - c.eye.z);
    };
    const COGLVector look = along(camera);
    COrthoFit fit;
    ASSERT_TRUE(
        FitOrthoCameraToPoints(camera, box, static_cast<float>(kWidth) / kHeight, 1.5f, 0.9f, fit));
    camera.center = fit.center;
    camera.eye = fit.eye;
    camera.distance = fit.distance;
    const COGLVector moved = along(camera);
    EXPECT_NEAR(moved.x, look.x, 1e-3f);
    EXPECT_NEAR(moved.y, look.y, 1e-3f);
    EXPECT_NEAR(moved.z, look.z, 1e-3f);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1.5 * kWidth / kHeight, 1.5 * kWidth / kHeight, -1.5, 1.5, -10.0, 100.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    camera.Apply();
    double reach = 0.0;
    int seen = 0;
    for (const auto& p : lvxtest::CaptureFeedback([&] {
           glBegin(GL_POINTS);
           for (const COGLVector& v : box) glVertex3f(v.x, v.y, v.z);
           glEnd();
         }))
      for (const auto& v : p.vertices) {
        ++seen;
        const double nx = std::abs(2.0 * v.x / kWidth - 1.0),
                     ny = std::abs(2.0 * v.y / kHeight - 1.0);
        EXPECT_LE(std::max(nx, ny), 0.9 + 1e-3);
        reach = std::max({reach, nx, ny});
      }
    EXPECT_EQ(seen, 8) << "corners clipped";
    EXPECT_GT(reach, 0.9 - 1e-3);
  }
}

// A box of one point, a flat card or huge coordinates gives finite cameras.
TEST(CameraFitPlainTest, DegenerateBoxesGiveFiniteCameras) {
  const std::vector<COGLVector> cases[] = {
      {{5, 6, 7}}, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 4, 0}}, {{-1e30f, 0, 0}, {1e30f, 1, 1}}};
  for (const auto& points : cases) {
    COGLCamera2D ortho;
    COrthoFit flat;
    ASSERT_TRUE(FitOrthoCameraToPoints(ortho, points, 1.5f, 1.5f, 0.9f, flat));
    EXPECT_TRUE(std::isfinite(flat.distance) && flat.distance > 0.0f);
    EXPECT_TRUE(std::isfinite(flat.eye.x + flat.eye.y + flat.eye.z));
    COGLCamera3D camera;
    CCameraFit fit;
    if (FitCameraToPoints(camera, points, 45.0f, 1.5f, 0.9f, fit)) {
      EXPECT_TRUE(std::isfinite(fit.distance) && fit.distance > 0.0f);
      EXPECT_TRUE(std::isfinite(fit.zFar) && fit.zNear > 0.0f);
    }
    const CPictureCover cover = CoverOfPoints(camera, points, 45.0f, 1.5f, 0.5f);
    EXPECT_TRUE(std::isfinite(cover.height));
  }
}

// The eye the camera works out from OpenGL's matrix when it applies itself.
TEST_F(CameraFitTest, TheEyeIsWhereTheAppliedCameraStands) {
  COGLCamera3D camera;
  camera.SetPerspective();
  camera.azimuth = 30.0f;
  camera.twist = 10.0f;
  camera.distance = 5.0f;
  camera.center = COGLVector(2, -1, 3);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  camera.Apply();
  const COGLVector eye = CameraEye(camera);
  EXPECT_NEAR(eye.x, camera.eye.x, 1e-4f);
  EXPECT_NEAR(eye.y, camera.eye.y, 1e-4f);
  EXPECT_NEAR(eye.z, camera.eye.z, 1e-4f);
}

}  // namespace
