#pragma once
// Turns the flattened contours of a glyph into the triangles of its face and
// the boundary of its filled region, from which the side walls of the
// extrusion are made. Plain geometry on the GLU tessellator; it needs no GL
// context.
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

// One edge of the boundary with its outward unit normal in the xy plane.
struct GlyphWall {
  GlyphPoint from, to;
  double nx = 0.0, ny = 0.0;
};

struct GlyphMesh {
  std::vector<GlyphTriangle> triangles;
  // Loops between filled and empty, the filled side on their left; where
  // contours overlap, only the outline of their union remains.
  std::vector<GlyphContour> boundary;
  std::vector<GlyphWall> walls;  // one per boundary edge
};

// Font outlines (TrueType and CFF) are filled by the non-zero rule.
enum class GlyphFillRule { OddEven, NonZero };

// False when the tessellator reports an error; the mesh is then empty.
bool TessellateGlyph(const std::vector<GlyphContour>& contours, GlyphFillRule rule,
                     GlyphMesh& mesh);
