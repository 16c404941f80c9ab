#include "tests/scene/ShapeFeedback.h"

#include <algorithm>

namespace shapetest {
namespace {
constexpr int kViewportSize = 200;
constexpr double kHalfRange = 10.0;

COGLVector ToWorld(const float* window) {
  const auto axis = [](float w) {
    return static_cast<float>((2.0 * w / kViewportSize - 1.0) * kHalfRange);
  };
  return {axis(window[0]), axis(window[1]),
          static_cast<float>((1.0 - 2.0 * window[2]) * kHalfRange)};
}

COGLVector Minus(COGLVector a, const COGLVector& b) {
  a -= b;
  return a;
}
}  // namespace

std::vector<Primitive> Feedback(const std::function<void()>& draw) {
  std::vector<float> buffer(1 << 18);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glViewport(0, 0, kViewportSize, kViewportSize);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-kHalfRange, kHalfRange, -kHalfRange, kHalfRange, -kHalfRange, kHalfRange);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint used = glRenderMode(GL_RENDER);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();

  std::vector<Primitive> primitives;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLenum>(buffer[i++]);
    int count = 1;
    if (token == GL_POLYGON_TOKEN) {
      count = static_cast<int>(buffer[i++]);
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      count = 2;
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      ++i;
      continue;
    }
    Primitive p{token == GL_LINE_RESET_TOKEN ? GLenum(GL_LINE_TOKEN) : token, {}};
    for (int v = 0; v < count; ++v, i += 3) p.vertices.push_back(ToWorld(&buffer[i]));
    primitives.push_back(std::move(p));
  }
  return primitives;
}

Bounds BoundsOf(const std::vector<Primitive>& primitives) {
  Bounds b;
  for (const Primitive& p : primitives) {
    for (const COGLVector& v : p.vertices) {
      b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
      b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
  }
  return b;
}

COGLVector FacingOf(const Primitive& polygon) {
  const std::vector<COGLVector>& v = polygon.vertices;
  COGLVector n = CrossProduct(Minus(v[1], v[0]), Minus(v[2], v[1]));
  n.Normalise();
  return n;
}

}  // namespace shapetest
