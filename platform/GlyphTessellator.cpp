/*
 * Runs the GLU tessellator twice over the same cleaned contours, first for the filled triangles
 * and then for the boundary loops, and derives the walls from those loops. GLU reports its results
 * through the callbacks here, which share one TessState per run, passed as the polygon data.
 * Vertices travel through GLU as pointers, so their coordinates must stay in place until
 * gluTessEndPolygon returns.
 */
#include "platform/GlyphTessellator.h"

#include <array>
#include <cmath>
#include <deque>

#include "platform/GL.h"

namespace {
using Coords = std::array<GLdouble, 3>;

// The state of one run. In the triangle pass, pending collects vertices until three make a
// triangle; in the boundary pass, points go straight to the last loop of the mesh.
struct TessState {
  GlyphMesh* mesh = nullptr;
  bool boundaryOnly = false;
  GlyphPoint pending[3];
  int pendingCount = 0;
  std::deque<Coords> combined;  // stable addresses for vertices made at crossings
  bool failed = false;
};

// Twice the triangle's area, positive when a, b, c run counter-clockwise: (0,0), (1,0), (0,1)
// gives 1, and swapping the last two gives -1.
double SignedArea2(const GlyphPoint& a, const GlyphPoint& b, const GlyphPoint& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

void OnBegin(GLenum, void* data) {
  auto* state = static_cast<TessState*>(data);
  // In the boundary pass each begin opens a new loop, which OnVertex fills and OnEnd checks.
  if (state->boundaryOnly) state->mesh->boundary.emplace_back();
}

// Registering it makes GLU emit plain triangles: no fans, no strips.
void OnEdgeFlag(GLboolean, void*) {}

void OnEnd(void* data) {
  auto* state = static_cast<TessState*>(data);
  // Fewer than three points enclose no area and would only yield walls lying back to back.
  if (state->boundaryOnly && state->mesh->boundary.back().size() < 3)
    state->mesh->boundary.pop_back();
}

void AddTriangle(TessState& state) {
  GlyphTriangle triangle{{state.pending[0], state.pending[1], state.pending[2]}};
  const double area = SignedArea2(triangle.p[0], triangle.p[1], triangle.p[2]);
  // Collinear corners have no orientation and nothing to fill. For the others, swapping two
  // corners turns a clockwise triangle round.
  if (area == 0.0) return;
  if (area < 0.0) std::swap(triangle.p[1], triangle.p[2]);
  state.mesh->triangles.push_back(triangle);
}

void OnVertex(void* vertex, void* data) {
  auto* state = static_cast<TessState*>(data);
  // This is the data pointer given to gluTessVertex or the one OnCombine returned; both point to
  // three GLdoubles.
  const auto* coords = static_cast<const GLdouble*>(vertex);
  const GlyphPoint point{coords[0], coords[1]};
  if (state->boundaryOnly) {
    state->mesh->boundary.back().push_back(point);
    return;
  }
  state->pending[state->pendingCount++] = point;
  if (state->pendingCount < 3) return;
  // Reset at the third vertex, which keeps the index into pending within 0 to 2.
  state->pendingCount = 0;
  AddTriangle(*state);
}

void OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
  auto* state = static_cast<TessState*>(data);
  // GLU hands this pointer back to OnVertex later, so the vertex must neither move nor die before
  // the polygon ends. Without a combine callback, crossing contours would be an error.
  state->combined.push_back({coords[0], coords[1], coords[2]});
  *out = state->combined.back().data();
}

void OnError(GLenum, void* data) { static_cast<TessState*>(data)->failed = true; }

// Drops repeated points, including a last point that repeats the first.
std::vector<Coords> CleanedCoords(const GlyphContour& contour) {
  // Points are compared exactly: A, A, B, C, A becomes A, B, C. A contour that is one point
  // repeated shrinks to a single entry, which the caller drops.
  std::vector<Coords> result;
  for (const GlyphPoint& p : contour)
    if (result.empty() || p.x != result.back()[0] || p.y != result.back()[1])
      result.push_back({p.x, p.y, 0.0});
  while (result.size() > 1 && result.front() == result.back()) result.pop_back();
  return result;
}

bool Tessellate(std::vector<std::vector<Coords>>& contours, GlyphFillRule rule, bool boundaryOnly,
                GlyphMesh& mesh) {
  GLUtesselator* tess = gluNewTess();
  if (tess == nullptr) return false;
  TessState state;
  state.mesh = &mesh;
  state.boundaryOnly = boundaryOnly;
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(OnBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(OnVertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(OnEnd));
  // Registered for the triangle pass only; the boundary pass delivers line loops.
  if (!boundaryOnly)
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<_GLUfuncptr>(OnEdgeFlag));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<_GLUfuncptr>(OnCombine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<_GLUfuncptr>(OnError));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE,
                  rule == GlyphFillRule::NonZero ? GLU_TESS_WINDING_NONZERO : GLU_TESS_WINDING_ODD);
  gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, boundaryOnly ? GL_TRUE : GL_FALSE);
  // A fixed +z normal stops GLU from deriving one from the points. It settles the direction of the
  // boundary loops, outer ones counter-clockwise and holes clockwise, on which Walls relies.
  gluTessNormal(tess, 0.0, 0.0, 1.0);
  gluTessBeginPolygon(tess, &state);
  for (std::vector<Coords>& contour : contours) {
    gluTessBeginContour(tess);
    // The first pointer gives the position, the second is what OnVertex receives; here they are
    // the same.
    for (Coords& point : contour) gluTessVertex(tess, point.data(), point.data());
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  return !state.failed;
}

// The filled side is on the left of every boundary edge, so outward is right.
std::vector<GlyphWall> Walls(const std::vector<GlyphContour>& boundary) {
  std::vector<GlyphWall> walls;
  for (const GlyphContour& loop : boundary) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      const GlyphPoint& a = loop[i];
      const GlyphPoint& b = loop[(i + 1) % loop.size()];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      if (length == 0.0) continue;
      // The edge direction (dx, dy) turned clockwise is (dy, -dx). The edge from (0,0) to (2,0),
      // the bottom of a counter-clockwise square, gets (0, -1), pointing down and out.
      walls.push_back({a, b, (b.y - a.y) / length, (a.x - b.x) / length});
    }
  }
  return walls;
}
}  // namespace

bool TessellateGlyph(const std::vector<GlyphContour>& contours, GlyphFillRule rule,
                     GlyphMesh& mesh) {
  mesh = GlyphMesh{};
  std::vector<std::vector<Coords>> cleaned;
  for (const GlyphContour& contour : contours) {
    std::vector<Coords> points = CleanedCoords(contour);
    if (points.size() >= 3) cleaned.push_back(std::move(points));
  }
  // A glyph without an outline, such as a space, succeeds with an empty mesh.
  if (cleaned.empty()) return true;
  // The passes fill different members of the same mesh. If either fails, both results are
  // discarded, so no caller gets a face without its boundary.
  if (!Tessellate(cleaned, rule, false, mesh) || !Tessellate(cleaned, rule, true, mesh)) {
    mesh = GlyphMesh{};
    return false;
  }
  mesh.walls = Walls(mesh.boundary);
  return true;
}
