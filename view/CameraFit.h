#pragma once
// Placing the perspective camera so that a model fills the picture whatever
// its size and origin (the headless picture job's --fit, for thumbnails).
#include <array>
#include <vector>

#include "core/OGLVector.h"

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
