/*
 * Implements two cameras that put a view transform on the modelview matrix: an orbit camera built
 * from angles and a distance, and a look-at camera that zooms by scaling. The named views set the
 * starting state and the Move methods pan along dvUp, dvRight and dvFace. The orbit camera derives
 * those directions from the matrix inside Apply, so a pan follows the directions of the last Apply
 * that recomputed them; the look-at camera gets its dvUp and dvRight from the named view.
 */
#include "view/OGLCamera.h"

#include <cmath>
#include <iterator>
#include <limits>

#include "core/OGLMatrix.h"
#include "platform/GL.h"

namespace {

// Indexed by viewType, so the order must match the ViewType values.
const char* const viewNames[] = {"Perspective", "Top", "Front", "Left", "Right"};

void AddScaled(COGLVector& v, const COGLVector& direction, float k) {
  v.x += k * direction.x;
  v.y += k * direction.y;
  v.z += k * direction.z;
}

}  // namespace

const char* COGLCamera::GetName() const {
  if (viewType < 0 || viewType >= static_cast<int>(std::size(viewNames))) return "";
  return viewNames[viewType];
}

void COGLCamera::AddDistance(float k) {
  distance += k;
  // The negated test also turns a NaN distance into 0.
  if (!(distance > 0.0f)) distance = 0.0f;
}

COGLCamera3D::COGLCamera3D() { SetFront(); }

void COGLCamera3D::Apply() {
  glTranslatef(0.0f, 0.0f, -distance);
  glRotatef(elevation, 1.0f, 0.0f, 0.0f);
  glRotatef(azimuth, 0.0f, 1.0f, 0.0f);
  glRotatef(twist, 0.0f, 0.0f, 1.0f);
  glTranslatef(center.x, center.y, center.z);
  // The rest reads the matrix back from GL and inverts it, so it is skipped until a pan, a
  // rotation or a named view sets changed again. It relies on the identity having been loaded
  // before Apply; anything else in the matrix would end up in eye and the directions.
  if (!changed) return;
  changed = false;

  COGLMatrix inverse;
  glGetDoublev(GL_MODELVIEW_MATRIX, inverse.m);
  // With a matrix that cannot be inverted, eye, up and the directions keep their previous values.
  if (!inverse.Invert()) return;
  // The eye is the origin of eye space carried back into the world.
  inverse.TransformPoint(eye, COGLVector(0.0f, 0.0f, 0.0f));
  inverse.TransformDirection(up, COGLVector(0.0f, 1.0f, 0.0f));
  // up keeps the exact direction, while the copy used for panning is snapped.
  dvUp = up;
  dvUp.SnapToAxis();
  inverse.TransformDirection(dvRight, COGLVector(1.0f, 0.0f, 0.0f));
  dvRight.SnapToAxis();
  inverse.TransformDirection(dvFace, COGLVector(0.0f, 0.0f, 1.0f));
  dvFace.SnapToAxis();
}

void COGLCamera3D::GetPosition(float& x, float& y, float& z) {
  x = center.x;
  y = center.y;
  z = center.z;
}

float COGLCamera3D::GetZoom() {
  if (!(distance > 0.0f)) return std::numeric_limits<float>::infinity();
  // Distance 8, which the named views set, counts as 100 percent; distance 4 gives 200.
  return 8.0f / distance * 100.0f;
}

void COGLCamera3D::SetNamedView(int type, float elevationDegrees, float azimuthDegrees,
                                const COGLVector& panCenter) {
  viewType = type;
  elevation = elevationDegrees;
  azimuth = azimuthDegrees;
  twist = 0.0f;
  center = panCenter;
  distance = 8.0f;
  changed = true;
}

void COGLCamera3D::SetPerspective() { SetNamedView(VIEW_PERSPECTIVE, 10, 0, {0, -1, 0}); }
void COGLCamera3D::SetTop() { SetNamedView(VIEW_TOP, 90, 0, {0, 0, 0}); }
void COGLCamera3D::SetFront() { SetNamedView(VIEW_FRONT, 0, 0, {0, 0, 0}); }
void COGLCamera3D::SetLeft() { SetNamedView(VIEW_LEFT, 0, 90, {0, 0, 0}); }
void COGLCamera3D::SetRight() { SetNamedView(VIEW_RIGHT, 0, 270, {0, 0, 0}); }

void COGLCamera3D::MoveUp(float k) {
  AddScaled(center, dvUp, k);
  changed = true;
}

void COGLCamera3D::MoveRight(float k) {
  AddScaled(center, dvRight, k);
  changed = true;
}

void COGLCamera3D::MoveFace(float k) {
  AddScaled(center, dvFace, k);
  changed = true;
}

// Wraps the sum into [0, 360): 350 + 20 becomes 10, and 10 - 30 = -20 becomes 340. A sum that is
// not finite leaves the angle as it was, though the view still turns into "Perspective".
void COGLCamera3D::Rotate(float& angle, float k) {
  float a = angle + k;
  if (std::isfinite(a)) {
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 itself; -0 becomes 0.
    if (a >= 360.0f || a == 0.0f) a = 0.0f;
    angle = a;
  }
  changed = true;
  viewType = VIEW_PERSPECTIVE;
}

void COGLCamera3D::RotateElevation(float k) { Rotate(elevation, k); }
void COGLCamera3D::RotateAzimuth(float k) { Rotate(azimuth, k); }
void COGLCamera3D::RotateTwist(float k) { Rotate(twist, k); }

COGLCamera2D::COGLCamera2D() {
  SetFront();
  distance = 8.0f;
  zoomFactor = 1.0f;
}

void COGLCamera2D::Apply() {
  gluLookAt(eye.x, eye.y, eye.z, center.x, center.y, center.z, up.x, up.y, up.z);
  if (distance == 5.0f) {
    zoomFactor = 1.0f;
    return;
  }
  // The -1 stands for a distance that is zero, negative or NaN and leads to the fallback below; a
  // distance so small that the division overflows ends there too. Distance 2.5 gives a zoom of 2,
  // and the initial 8 gives 0.625.
  const float zoom = distance > 0.0f ? 5.0f / distance : -1.0f;
  if (std::isfinite(zoom) && zoom > 0.0f) {
    zoomFactor = zoom;
  } else {
    zoomFactor = 500.0f;
    distance = 0.0f;
  }
  glScalef(zoomFactor, zoomFactor, zoomFactor);
}

void COGLCamera2D::GetPosition(float& x, float& y, float& z) {
  x = eye.x;
  y = eye.y;
  z = distance;
}

float COGLCamera2D::GetZoom() { return zoomFactor * 100.0f; }

// Unlike the orbit camera's version this leaves distance alone, so switching between named views
// keeps the zoom.
void COGLCamera2D::SetNamedView(int type, const COGLVector& eyePoint, const COGLVector& upVector,
                                const COGLVector& screenUp, const COGLVector& screenRight) {
  viewType = type;
  eye = eyePoint;
  center = COGLVector(0.0f, 0.0f, 0.0f);
  up = upVector;
  dvUp = screenUp;
  dvRight = screenRight;
}

// dvUp and dvRight are the negated screen directions: moving the camera one
// way moves the picture the other, so the picture follows the mouse.
void COGLCamera2D::SetTop() {
  // Looking straight down the y axis, up cannot be y as well, so -z points up the screen and dvUp
  // is its negation, +z.
  SetNamedView(VIEW_TOP, {0, 5, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0});
}
void COGLCamera2D::SetFront() {
  SetNamedView(VIEW_FRONT, {0, 0, 5}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0});
}
void COGLCamera2D::SetLeft() {
  SetNamedView(VIEW_LEFT, {-5, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, -1});
}
void COGLCamera2D::SetRight() {
  SetNamedView(VIEW_RIGHT, {5, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1});
}

void COGLCamera2D::MoveUp(float k) {
  AddScaled(center, dvUp, k);
  AddScaled(eye, dvUp, k);
}

void COGLCamera2D::MoveRight(float k) {
  AddScaled(center, dvRight, k);
  AddScaled(eye, dvRight, k);
}

void COGLCamera2D::MoveFace(float k) { (void)k; }
