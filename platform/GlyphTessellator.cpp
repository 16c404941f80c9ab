#include "platform/GlyphTessellator.h"

#include <array>
#include <cmath>
#include <deque>

#include "platform/GL.h"

namespace {
using Coords = std::array<GLdouble, 3>;

struct TessState {
  std::vector<GlyphTriangle>* triangles = nullptr;
  GlyphPoint pending[3];
  int pendingCount = 0;
  std::deque<Coords> combined;  // stable addresses for vertices made at crossings
  bool failed = false;
};

double SignedArea2(const GlyphPoint& a, const GlyphPoint& b, const GlyphPoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

void OnBegin(GLenum, void*) {}
void OnEdgeFlag(GLboolean, void*) {}  // its presence makes GLU emit plain triangles
void OnEnd(void*) {}

void OnVertex(void* vertex, void* data) {
  auto* state = static_cast<TessState*>(data);
  const auto* coords = static_cast<const GLdouble*>(vertex);
  state->pending[state->pendingCount++] = {coords[0], coords[1]};
  if (state->pendingCount < 3) return;
  state->pendingCount = 0;
  GlyphTriangle triangle{{state->pending[0], state->pending[1], state->pending[2]}};
  const double area = SignedArea2(triangle.p[0], triangle.p[1], triangle.p[2]);
  if (area == 0.0) return;
  if (area < 0.0) std::swap(triangle.p[1], triangle.p[2]);
  state->triangles->push_back(triangle);
}

void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
  auto* state = static_cast<TessState*>(data);
  state->combined.push_back({coords[0], coords[1], coords[2]});
  *out = state->combined.back().data();
}

void OnError(GLenum, void* data) { static_cast<TessState*>(data)->failed = true; }

GlyphContour Cleaned(const GlyphContour& contour) {
  GlyphContour result;
  for (const GlyphPoint& p : contour)
    if (result.empty() || p.x != result.back().x || p.y != result.back().y) result.push_back(p);
  while (result.size() > 1 && result.front().x == result.back().x &&
         result.front().y == result.back().y)
    result.pop_back();
  return result;
}

// Winding number of the contours around q.
int WindingNumber(const std::vector<GlyphContour>& contours, const GlyphPoint& q) {
  int winding = 0;
  for (const GlyphContour& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const GlyphPoint& a = contour[i];
      const GlyphPoint& b = contour[(i + 1) % contour.size()];
      if (a.y <= q.y) {
        if (b.y > q.y && SignedArea2(a, b, q) > 0.0) ++winding;
      } else if (b.y <= q.y && SignedArea2(a, b, q) < 0.0) {
        --winding;
      }
    }
  }
  return winding;
}

bool IsFilled(const std::vector<GlyphContour>& contours, GlyphFillRule rule, const GlyphPoint& q) {
  const int winding = WindingNumber(contours, q);
  return rule == GlyphFillRule::NonZero ? winding != 0 : (winding & 1) != 0;
}

// Walls go where exactly one side of an edge is filled, facing the empty side.
// Edges inside the filled region (overlapping contours) get none.
std::vector<GlyphWall> BoundaryWalls(const std::vector<GlyphContour>& contours,
                                     GlyphFillRule rule) {
  std::vector<GlyphWall> walls;
  for (const GlyphContour& contour : contours) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      const GlyphPoint& a = contour[i];
      const GlyphPoint& b = contour[(i + 1) % contour.size()];
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double length = std::hypot(dx, dy);
      const double rx = dy / length, ry = -dx / length;  // right of the edge
      const double offset = length * 1e-4;
      const GlyphPoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
      const bool rightFilled =
          IsFilled(contours, rule, {middle.x + rx * offset, middle.y + ry * offset});
      const bool leftFilled =
          IsFilled(contours, rule, {middle.x - rx * offset, middle.y - ry * offset});
      if (rightFilled == leftFilled) continue;
      walls.push_back(leftFilled ? GlyphWall{a, b, rx, ry} : GlyphWall{a, b, -rx, -ry});
    }
  }
  return walls;
}
}  // namespace

bool TessellateGlyph(const std::vector<GlyphContour>& contours, GlyphFillRule rule,
                     GlyphMesh& mesh) {
  mesh = GlyphMesh{};
  for (const GlyphContour& contour : contours) {
    GlyphContour cleaned = Cleaned(contour);
    if (cleaned.size() >= 3) mesh.contours.push_back(std::move(cleaned));
  }
  if (mesh.contours.empty()) return true;

  std::vector<std::vector<Coords>> coords;
  for (const GlyphContour& contour : mesh.contours) {
    std::vector<Coords>& points = coords.emplace_back();
    for (const GlyphPoint& p : contour) points.push_back({p.x, p.y, 0.0});
  }

  GLUtesselator* tess = gluNewTess();
  if (tess == nullptr) {
    mesh = GlyphMesh{};
    return false;
  }
  TessState state;
  state.triangles = &mesh.triangles;
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(OnBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(OnEnd));
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(OnError));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                  rule == GlyphFillRule::NonZero ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
  gluTessNormal(tess, 0.0, 0.0, 1.0);
  gluTessBeginPolygon(tess, &state);
  for (std::vector<Coords>& points : coords) {
    gluTessBeginContour(tess);
    for (Coords& point : points) gluTessVertex(tess, point.data(), point.data());
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);

  if (state.failed) {
    mesh = GlyphMesh{};
    return false;
  }
  mesh.walls = BoundaryWalls(mesh.contours, rule);
  return true;
}
