/*
 * Draws under GL feedback, copies the result into Primitive values, and derives extents and
 * winding from them. Feedback comes first; BoundsOf and FacingOf use only its result and make no
 * GL calls.
 */
#include "tests/scene/ShapeFeedback.h"

#include <algorithm>

#include "tests/support/Feedback.h"

namespace shapetest {
namespace {
COGLVector Minus(COGLVector a, const COGLVector& b) {
  a -= b;
  return a;
}
}  // namespace

std::vector<Primitive> Feedback(const std::function<void()>& draw) {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  const auto captured = lvxtest::CaptureWorldFeedback(draw, 10.0f, 200);
  glPopAttrib();
  std::vector<Primitive> primitives;
  for (const auto& c : captured) {
    // Pass-through markers carry no geometry.
    if (c.token == GL_PASS_THROUGH_TOKEN) continue;
    Primitive p{c.token == GL_LINE_RESET_TOKEN ? GLenum(GL_LINE_TOKEN) : c.token, {}};
    for (const auto& v : c.vertices) p.vertices.emplace_back(v.x, v.y, v.z);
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
  // Without vertices the box stays inverted, min 1e9 and max -1e9.
  return b;
}

COGLVector FacingOf(const Primitive& polygon) {
  const std::vector<COGLVector>& v = polygon.vertices;
  // Needs three vertices, and the first three must not lie on one line.
  COGLVector n = CrossProduct(Minus(v[1], v[0]), Minus(v[2], v[1]));
  n.Normalise();
  return n;
}

}  // namespace shapetest
