/*
 * Computes how far back an orbit camera must stand to show a set of points, and where it must pan
 * to centre them. WorldCorners turns an object's box into such points; FitCameraToPoints centres
 * them, turns them by the camera's angles and takes the largest distance that any point asks for.
 * The work is done in double and narrowed to float at the end, where results that no longer fit
 * are refused.
 */
#include "view/CameraFit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/OGLObject.h"
#include "view/OGLCamera.h"

namespace {

struct CPoint {
  double x, y, z;
};

// The rotations of glRotatef about one axis, counter-clockwise in degrees.
CPoint RotateX(const CPoint& p, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}
CPoint RotateY(const CPoint& p, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}
CPoint RotateZ(const CPoint& p, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

bool IsFinite(const COGLVector& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

std::array<COGLVector, 8> WorldCorners(const COGLObject& object, const float min[3],
                                       const float max[3]) {
  std::array<COGLVector, 8> corners;
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose max or min for x, y and z: i = 5 (binary 101) gives max x, min y,
    // max z.
    CPoint p{(i & 1 ? max : min)[0] * double{object.scale[0]},
             (i & 2 ? max : min)[1] * double{object.scale[1]},
             (i & 4 ? max : min)[2] * double{object.scale[2]}};
    // The matrix product translate * Rx * Ry * Rz * scale, applied to a point.
    p = RotateX(RotateY(RotateZ(p, object.rotation[2]), object.rotation[1]), object.rotation[0]);
    corners[i] = COGLVector(static_cast<float>(p.x + object.position[0]),
                            static_cast<float>(p.y + object.position[1]),
                            static_cast<float>(p.z + object.position[2]));
  }
  return corners;
}

bool FitCameraToPoints(const COGLCamera3D& camera, const std::vector<COGLVector>& points,
                       float fovY, float aspect, float fill, CCameraFit& fit) {
  // The ranges are tested as negated comparisons so that NaN, for which every comparison is false,
  // is refused too.
  if (points.empty() || !(fovY > 0.0f && fovY < 180.0f) || !(aspect > 0.0f) ||
      !(fill > 0.0f && fill <= 1.0f))
    return false;
  CPoint low{points[0].x, points[0].y, points[0].z}, high = low;
  for (const COGLVector& v : points) {
    if (!IsFinite(v)) return false;
    low = {std::min<double>(low.x, v.x), std::min<double>(low.y, v.y),
           std::min<double>(low.z, v.z)};
    high = {std::max<double>(high.x, v.x), std::max<double>(high.y, v.y),
            std::max<double>(high.z, v.z)};
  }
  const CPoint middle{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
  const double radius = std::hypot(high.x - low.x, high.y - low.y, high.z - low.z) / 2;

  // The camera looks down -z after its rotations; a point at depth
  // (distance - z) shows at x * f / (aspect * depth), y * f / depth.
  const double f = 1.0 / std::tan(fovY * std::numbers::pi / 360.0);
  double distance = 0.0, nearest = -HUGE_VAL, farthest = HUGE_VAL;
  for (const COGLVector& v : points) {
    CPoint p{v.x - middle.x, v.y - middle.y, v.z - middle.z};
    // Same angles and order as COGLCamera3D::Apply: the rotation issued last there, twist, acts on
    // a point first.
    p = RotateX(RotateY(RotateZ(p, camera.twist), camera.azimuth), camera.elevation);
    // Solves the projection for the depth at which the point just reaches the fill limit. With
    // fovY 90 (f = 1), aspect 1, fill 0.5 and a point at x = 2, y = 0, z = 1, the depth is 4 and
    // the distance 5; the point then shows at 2 / 4 = 0.5.
    const double depth = std::max(std::abs(p.x) * f / (aspect * fill), std::abs(p.y) * f / fill);
    distance = std::max(distance, p.z + depth);
    nearest = std::max(nearest, p.z);
    farthest = std::min(farthest, p.z);
  }
  // A box without extent still needs the eye in front of it.
  const double room = std::max(radius, 1e-4);
  // Points on the viewing axis ask for no depth, so the eye is kept a tenth of room in front of
  // the nearest one. A single point gives distance 0.00001 and zNear 0.000005, which is still
  // above zero.
  distance = std::max(distance, nearest + room * 0.1);
  const double zNear = (distance - nearest) * 0.5;
  const double zFar = (distance - farthest) * 2.0 + room;
  CCameraFit placed;
  // Negated because Apply translates the world by center: adding -middle brings the middle of the
  // box to the rotation centre.
  placed.center = COGLVector(static_cast<float>(-middle.x), static_cast<float>(-middle.y),
                             static_cast<float>(-middle.z));
  placed.distance = static_cast<float>(distance);
  placed.zNear = static_cast<float>(zNear);
  placed.zFar = static_cast<float>(zFar);
  // Boxes near the float range give distances beyond it.
  if (!IsFinite(placed.center) || !std::isfinite(placed.distance) || !std::isfinite(placed.zFar) ||
      !(placed.zNear > 0.0f))
    return false;
  fit = placed;
  return true;
}
