#pragma once
// Captures what a drawing call sends down the pipeline, in world coordinates:
// GL_FEEDBACK under an orthographic view of -10..10 on every axis.
#include <functional>
#include <vector>

#include "core/OGLVector.h"
#include "platform/GL.h"

namespace shapetest {

struct Primitive {
  GLenum token;  // GL_POLYGON_TOKEN, GL_LINE_TOKEN (resets too) or GL_POINT_TOKEN
  std::vector<COGLVector> vertices;
};

struct Bounds {
  COGLVector min{1e9f, 1e9f, 1e9f};
  COGLVector max{-1e9f, -1e9f, -1e9f};
};

// Runs draw with identity modelview, lighting and culling off.
std::vector<Primitive> Feedback(const std::function<void()>& draw);
Bounds BoundsOf(const std::vector<Primitive>& primitives);
// (v1 - v0) x (v2 - v1), normalised: the side the polygon is counter-clockwise from.
COGLVector FacingOf(const Primitive& polygon);

}  // namespace shapetest
