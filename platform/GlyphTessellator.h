#pragma once
// Turns the flattened contours of a glyph into the triangles of its face and
// the side walls of its extrusion. Plain geometry on the GLU tessellator; it
// needs no GL context.
#include <vector>

struct GlyphPoint {
  double x = 0.0;
  double y = 0.0;
};

// A closed contour: the last point joins the first.
using GlyphContour = std::vector<GlyphPoint>;

// Counter-clockwise seen from +z.
struct GlyphTriangle {
  GlyphPoint p[3];
};

// One boundary edge of the filled region with its outward unit normal.
struct GlyphWall {
  GlyphPoint from, to;
  double nx = 0.0, ny = 0.0;
};

struct GlyphMesh {
  std::vector<GlyphTriangle> triangles;
  std::vector<GlyphWall> walls;
  std::vector<GlyphContour> contours;  // cleaned: no repeated points, at least 3 points
};

// Font outlines (TrueType and CFF) are filled by the non-zero rule.
enum class GlyphFillRule { OddEven, NonZero };

// False when the tessellator reports an error; the mesh is then empty.
bool TessellateGlyph(const std::vector<GlyphContour>& contours, GlyphFillRule rule,
                     GlyphMesh& mesh);
