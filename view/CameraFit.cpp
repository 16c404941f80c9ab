/*
 * Works out where a camera must stand to show a set of world points, and measures how a camera
 * shows them now. WorldCorners turns an object's local box into eight such points; the two fit
 * functions centre the points' box and derive a distance or a zoom from its extent in the picture.
 * They compute in double, leave the camera itself alone and write their result only on success.
 * FitCameraToPoints, CoverOfPoints and CameraEye share one convention: add the camera's center,
 * then turn by twist about z, azimuth about y and elevation about x. A change to that order has to
 * be made in all three.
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
  // Positive angles turn y towards z: (0, 1, 0) at 90 degrees becomes (0, 0, 1). RotateY likewise
  // turns z towards x, and RotateZ x towards y.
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
  // The bits of i pick the side on x, y and z: i = 5 is binary 101, so max x, min y, max z.
  for (int i = 0; i < 8; ++i) {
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
  // The negated comparisons also turn away NaN, which fails every ordered comparison.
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
  // Half the diagonal of the box, used below as a scale for margins that must grow with the model.
  const double radius = std::hypot(high.x - low.x, high.y - low.y, high.z - low.z) / 2;

  // The camera looks down -z after its rotations; a point at depth
  // (distance - z) shows at x * f / (aspect * depth), y * f / depth.
  const double f = 1.0 / std::tan(fovY * std::numbers::pi / 360.0);
  double distance = 0.0, nearest = -HUGE_VAL, farthest = HUGE_VAL;
  for (const COGLVector& v : points) {
    CPoint p{v.x - middle.x, v.y - middle.y, v.z - middle.z};
    p = RotateX(RotateY(RotateZ(p, camera.twist), camera.azimuth), camera.elevation);
    // Solves the projection for depth: |x| * f / (aspect * depth) <= fill needs depth >= |x| * f /
    // (aspect * fill), and y likewise without aspect. The eye must stand that far in front of the
    // point's own z, and the most demanding point decides. With a 90 degree fov, f is 1; for a box
    // of corners at +-1 with aspect and fill 1 and no rotation, the front corners need 1 + 1 = 2.
    const double depth = std::max(std::abs(p.x) * f / (aspect * fill), std::abs(p.y) * f / fill);
    distance = std::max(distance, p.z + depth);
    nearest = std::max(nearest, p.z);
    farthest = std::min(farthest, p.z);
  }
  // A box without extent still needs the eye in front of it.
  const double room = std::max(radius, 1e-4);
  // Keeps the eye at least a tenth of room in front of the nearest point, so zNear stays above 0.
  // A single point gives room 1e-4 and distance 1e-5.
  distance = std::max(distance, nearest + room * 0.1);
  // Half the gap to the nearest point and twice the gap to the farthest, plus room. The +-1 box at
  // distance 2 gets zNear 0.5 and zFar 2 * 3 + 1.73 = 7.73.
  const double zNear = (distance - nearest) * 0.5;
  const double zFar = (distance - farthest) * 2.0 + room;
  CCameraFit placed;
  // Negated because the camera adds center to the world, which moves the middle of the box onto
  // the rotation centre.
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

COGLVector CameraEye(const COGLCamera3D& camera) {
  // The eye is where the camera's rotations carry (0, 0, distance) back to.
  CPoint p{0.0, 0.0, double{camera.distance}};
  // Undoes the view's turns, so both the order and the signs are reversed. With azimuth 90,
  // distance 8 and center 0 the eye is at (-8, 0, 0).
  p = RotateZ(RotateY(RotateX(p, -camera.elevation), -camera.azimuth), -camera.twist);
  return COGLVector(static_cast<float>(p.x - camera.center.x),
                    static_cast<float>(p.y - camera.center.y),
                    static_cast<float>(p.z - camera.center.z));
}

CPictureCover CoverOfPoints(const COGLCamera3D& camera, const std::vector<COGLVector>& points,
                            float fovY, float aspect, float zNear) {
  // Starts as not inside with height 0, which is also the answer for unusable arguments or a point
  // that is not finite.
  CPictureCover cover;
  if (points.empty() || !(fovY > 0.0f && fovY < 180.0f) || !(aspect > 0.0f)) return cover;
  const double f = 1.0 / std::tan(fovY * std::numbers::pi / 360.0);
  double low = HUGE_VAL, high = -HUGE_VAL;
  bool inside = true;
  for (const COGLVector& v : points) {
    if (!IsFinite(v)) return cover;
    CPoint p{v.x + double{camera.center.x}, v.y + double{camera.center.y},
             v.z + double{camera.center.z}};
    p = RotateX(RotateY(RotateZ(p, camera.twist), camera.azimuth), camera.elevation);
    const double depth = camera.distance - p.z;
    // A point at or behind the near plane has no usable projection, as dividing by its depth could
    // flip or blow up the result. It rules out inside, but the others still count towards the
    // height.
    if (!(depth > zNear)) {
      inside = false;
      continue;
    }
    const double x = p.x * f / (aspect * depth), y = p.y * f / depth;
    inside = inside && std::abs(x) <= 1.0 && std::abs(y) <= 1.0;
    low = std::min(low, y);
    high = std::max(high, y);
  }
  cover.inside = inside;
  // The picture runs from -1 to 1, so the clipped span is halved: y from -0.5 to 3 gives (1 + 0.5)
  // / 2 = 0.75. If no point was projected, low stays above high and the height is 0.
  cover.height =
      high >= low ? static_cast<float>((std::min(high, 1.0) - std::max(low, -1.0)) / 2) : 0.0f;
  return cover;
}

bool FitOrthoCameraToPoints(const COGLCamera2D& camera, const std::vector<COGLVector>& points,
                            float aspect, float halfSpan, float fill, COrthoFit& fit) {
  if (points.empty() || !(aspect > 0.0f) || !(halfSpan > 0.0f) || !(fill > 0.0f && fill <= 1.0f))
    return false;
  // The picture's axes: the camera looks from its eye to its target with up
  // on screen.
  const CPoint eye{camera.eye.x, camera.eye.y, camera.eye.z};
  const CPoint target{camera.center.x, camera.center.y, camera.center.z};
  CPoint forward{target.x - eye.x, target.y - eye.y, target.z - eye.z};
  const double length = std::hypot(forward.x, forward.y, forward.z);
  // With eye and target in one place there is no direction to keep.
  if (!(length > 0.0)) return false;
  forward = {forward.x / length, forward.y / length, forward.z / length};
  const CPoint up{camera.up.x, camera.up.y, camera.up.z};
  CPoint right{forward.y * up.z - forward.z * up.y, forward.z * up.x - forward.x * up.z,
               forward.x * up.y - forward.y * up.x};
  const double rightLength = std::hypot(right.x, right.y, right.z);
  // An up vector that is zero or parallel to the view gives a zero cross product and no horizontal
  // axis.
  if (!(rightLength > 0.0)) return false;
  right = {right.x / rightLength, right.y / rightLength, right.z / rightLength};
  // Perpendicular to both right and forward, and of length 1, even when the camera's up leans
  // towards the view direction. Looking down -z with up +y gives right +x and screenUp +y.
  const CPoint screenUp{right.y * forward.z - right.z * forward.y,
                        right.z * forward.x - right.x * forward.z,
                        right.x * forward.y - right.y * forward.x};
  const auto dot = [](const CPoint& a, const CPoint& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  };

  CPoint low{points[0].x, points[0].y, points[0].z}, high = low;
  for (const COGLVector& v : points) {
    if (!IsFinite(v)) return false;
    low = {std::min<double>(low.x, v.x), std::min<double>(low.y, v.y),
           std::min<double>(low.z, v.z)};
    high = {std::max<double>(high.x, v.x), std::max<double>(high.y, v.y),
            std::max<double>(high.z, v.z)};
  }
  const CPoint middle{(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
  // Largest offsets from the middle along the picture's axes. Depth is left out because it does
  // not change size in an orthographic picture.
  double across = 0.0, upward = 0.0;
  for (const COGLVector& v : points) {
    const CPoint p{v.x - middle.x, v.y - middle.y, v.z - middle.z};
    across = std::max(across, std::abs(dot(p, right)));
    upward = std::max(upward, std::abs(dot(p, screenUp)));
  }
  // The picture spans halfSpan on its shorter side, more on the longer.
  const double halfWidth = aspect >= 1.0f ? halfSpan * aspect : halfSpan;
  const double halfHeight = aspect >= 1.0f ? halfSpan : halfSpan / aspect;
  // A box without extent is shown at the closest zoom the view offers.
  constexpr double kMostZoom = 500.0, kLeastZoom = 1e-4;
  // The tighter direction wins. Points reaching 2 both ways in a 10 by 5 half picture at fill 0.8
  // allow 4 across and 2 upward, so zoom is 2 and distance 2.5. An extent of 0 sets no limit,
  // which also avoids dividing by it.
  double zoom = kMostZoom;
  if (across > 0.0) zoom = std::min(zoom, fill * halfWidth / across);
  if (upward > 0.0) zoom = std::min(zoom, fill * halfHeight / upward);
  zoom = std::max(zoom, kLeastZoom);
  // The view draws the world scaled by the zoom about the origin.
  const CPoint aim{middle.x * zoom, middle.y * zoom, middle.z * zoom};
  // The eye keeps its former gap to the target; the zoom alone sets the size.
  const double back = std::hypot(eye.x - target.x, eye.y - target.y, eye.z - target.z);
  COrthoFit placed;
  placed.center =
      COGLVector(static_cast<float>(aim.x), static_cast<float>(aim.y), static_cast<float>(aim.z));
  placed.eye = COGLVector(static_cast<float>(aim.x - forward.x * back),
                          static_cast<float>(aim.y - forward.y * back),
                          static_cast<float>(aim.z - forward.z * back));
  placed.distance = static_cast<float>(5.0 / zoom);
  // Large finite points can still overflow float once scaled, so the result is checked before fit
  // is written.
  if (!IsFinite(placed.center) || !IsFinite(placed.eye) || !std::isfinite(placed.distance))
    return false;
  fit = placed;
  return true;
}
