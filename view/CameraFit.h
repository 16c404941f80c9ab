#pragma once
// Placing the cameras so that a box fills the picture whatever its size and
// origin: the headless picture job's --fit, Frame Selection and Frame All,
// and the first view of a model alone in its scene.
#include <array>
#include <vector>

#include "core/OGLVector.h"

class COGLCamera2D;
class COGLCamera3D;
class COGLObject;

struct CCameraFit {
  COGLVector center{0, 0, 0};  // the camera's pan
  float distance = 0.0f;
  float zNear = 0.0f;  // clip planes that hold the points with room to spare
  float zFar = 0.0f;
};

// The corners of the box min..max given in the object's own coordinates,
// carried into the world by its transform (translate, rotate about x, y, z,
// then scale).
std::array<COGLVector, 8> WorldCorners(const COGLObject& object, const float min[3],
                                       const float max[3]);

// Where the camera, keeping its angles, must stand so that every point lies in
// a perspective picture of fovY degrees and aspect (width / height), within
// the middle fill (0..1] of its width and height, and the box of the points is
// centred on the rotation centre. False, fit untouched, for no points or
// points that are not finite.
bool FitCameraToPoints(const COGLCamera3D& camera, const std::vector<COGLVector>& points,
                       float fovY, float aspect, float fill, CCameraFit& fit);

// Where a camera of those angles must stand, and how far it must zoom, so the
// points fill the middle fill of an orthographic picture of aspect (width /
// height) whose shorter side spans 2 * halfSpan units at zoom 1, with the
// box of the points centred. False, camera untouched, for no points or
// points that are not finite.
struct COrthoFit {
  COGLVector center{0, 0, 0};  // the look-at target, in zoomed units
  COGLVector eye{0, 0, 0};
  float distance = 0.0f;  // the zoom is 5 / distance
};
bool FitOrthoCameraToPoints(const COGLCamera2D& camera, const std::vector<COGLVector>& points,
                            float aspect, float halfSpan, float fill, COrthoFit& fit);

// The world position of the perspective camera's eye.
COGLVector CameraEye(const COGLCamera3D& camera);

// How the points show in a perspective picture: whether all of them lie in
// front of the eye (beyond zNear) and inside the picture, and how much of
// its height their box spans (0..).
struct CPictureCover {
  bool inside = false;
  float height = 0.0f;
};
CPictureCover CoverOfPoints(const COGLCamera3D& camera, const std::vector<COGLVector>& points,
                            float fovY, float aspect, float zNear);
