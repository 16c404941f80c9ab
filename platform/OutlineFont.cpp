/*
 * Turns characters of a font into OpenGL display lists. For each code, MakeGlyph finds the glyph,
 * flattens its path to contours in em units, tessellates them and compiles either the solid or the
 * outlines, then measures the same boundary for the metrics. The font is held at a pixel size
 * equal to its units per em, so path coordinates and advances are font units until divided by that
 * number. A GL context must be current during UseFontOutlines.
 */
#include "platform/OutlineFont.h"

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <algorithm>

#include "platform/CodePage1252.h"
#include "platform/GL.h"
#include "platform/GlyphTessellator.h"

namespace {
// The outline in em units, y up. Qt flattens curves to within half a unit of
// the transformed path, so the path is scaled for the wanted deviation first.
std::vector<GlyphContour> FlattenedContours(const QPainterPath& path, double unitsPerEm,
                                            float deviation) {
  // Half a unit of the scaled path must equal deviation in em. With 1000 units per em and a
  // deviation of 0.01, flatten is 0.05 and toEm 0.02, so half a unit is 0.01 em. A deviation of 0
  // leaves the path unscaled, giving 0.0005 em.
  const double flatten = deviation > 0.0f ? 0.5 / (deviation * unitsPerEm) : 1.0;
  const double toEm = 1.0 / (flatten * unitsPerEm);
  std::vector<GlyphContour> contours;
  for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform::fromScale(flatten, flatten))) {
    GlyphContour& contour = contours.emplace_back();
    // Qt's y axis points down, hence the sign change.
    for (const QPointF& p : polygon) contour.push_back({p.x() * toEm, -p.y() * toEm});
  }
  return contours;
}

GLYPHMETRICSFLOAT Metrics(const std::vector<GlyphContour>& contours, double advance) {
  GLYPHMETRICSFLOAT metrics;
  metrics.gmfCellIncX = static_cast<float>(advance);
  bool any = false;
  double left = 0, right = 0, bottom = 0, top = 0;
  for (const GlyphContour& contour : contours) {
    for (const GlyphPoint& p : contour) {
      // The first point seeds the box; starting from zero would stretch it to the origin for a
      // glyph that lies away from it.
      if (!any) {
        left = right = p.x;
        bottom = top = p.y;
        any = true;
      }
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
  }
  // A glyph without ink, such as a space, keeps its advance and a zero box.
  if (!any) return metrics;
  metrics.gmfBlackBoxX = static_cast<float>(right - left);
  metrics.gmfBlackBoxY = static_cast<float>(top - bottom);
  metrics.gmfptGlyphOrigin = {static_cast<float>(left), static_cast<float>(top)};
  return metrics;
}

void Vertex(const GlyphPoint& p, float z) {
  glVertex3f(static_cast<float>(p.x), static_cast<float>(p.y), z);
}

void DrawOutlines(const GlyphMesh& mesh) {
  glNormal3f(0.0f, 0.0f, 1.0f);
  for (const GlyphContour& contour : mesh.boundary) {
    glBegin(GL_LINE_LOOP);
    for (const GlyphPoint& p : contour) Vertex(p, 0.0f);
    glEnd();
  }
}

void DrawSolid(const GlyphMesh& mesh, float extrusion) {
  glBegin(GL_TRIANGLES);
  glNormal3f(0.0f, 0.0f, 1.0f);
  for (const GlyphTriangle& t : mesh.triangles)
    for (const GlyphPoint& p : t.p) Vertex(p, 0.0f);
  glEnd();
  // Without depth there is only the front face; a back face would coincide with it.
  if (extrusion == 0.0f) return;

  const float back = -extrusion;
  glBegin(GL_TRIANGLES);
  glNormal3f(0.0f, 0.0f, -1.0f);
  for (const GlyphTriangle& t : mesh.triangles) {
    // The corners go in the order 0, 2, 1 to reverse the winding, so the back face is
    // counter-clockwise seen from behind, matching its normal.
    Vertex(t.p[0], back);
    Vertex(t.p[2], back);
    Vertex(t.p[1], back);
  }
  glEnd();

  // Each wall as two triangles, counter-clockwise seen from outside (its
  // normal points right of the boundary edge; a negative depth mirrors it).
  // Triangles, not quads: Mesa drops quads of display lists in feedback mode.
  glBegin(GL_TRIANGLES);
  for (const GlyphWall& wall : mesh.walls) {
    glNormal3f(static_cast<float>(wall.nx), static_cast<float>(wall.ny), 0.0f);
    // near is the end with the larger z. An extrusion of -0.2 puts the back at z = 0.2, so near
    // becomes 0.2 and far 0; without the swap the walls would wind the other way.
    const float far = extrusion > 0.0f ? back : 0.0f, near = extrusion > 0.0f ? 0.0f : back;
    Vertex(wall.from, near);
    Vertex(wall.from, far);
    Vertex(wall.to, far);
    Vertex(wall.from, near);
    Vertex(wall.to, far);
    Vertex(wall.to, near);
  }
  glEnd();
}
}  // namespace

COutlineFont::COutlineFont(const LOGFONT& font) {
  QFont qfont = FontFromLogFont(font);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  rawFont = std::make_unique<QRawFont>(QRawFont::fromFont(qfont));
  // At this size one pixel is one font unit, which the division by unitsPerEm in MakeGlyph relies
  // on.
  if (rawFont->isValid()) rawFont->setPixelSize(rawFont->unitsPerEm());
}

COutlineFont::~COutlineFont() = default;

std::string COutlineFont::FamilyName() const { return rawFont->familyName().toStdString(); }

bool COutlineFont::UseFontOutlines(unsigned first, unsigned count, unsigned listBase,
                                   float deviation, float extrusion, int format,
                                   GLYPHMETRICSFLOAT* metrics) const {
  bool allMade = true;
  for (unsigned i = 0; i < count; ++i) {
    GLYPHMETRICSFLOAT glyphMetrics;
    // A failed character does not stop the loop, and its zeroed metrics are still written, so
    // metrics[i] stays in step with first + i.
    if (!MakeGlyph(first + i, listBase + i, deviation, extrusion, format, glyphMetrics))
      allMade = false;
    if (metrics != nullptr) metrics[i] = glyphMetrics;
  }
  return allMade;
}

bool COutlineFont::MakeGlyph(unsigned code, unsigned list, float deviation, float extrusion,
                             int format, GLYPHMETRICSFLOAT& metrics) const {
  metrics = GLYPHMETRICSFLOAT{};
  // Zero is not a valid display list name, and a code above 255 would be cut to another character
  // by the cast below.
  if (!rawFont->isValid() || list == 0 || code > 0xFF) return false;
  const QList<quint32> glyphs = rawFont->glyphIndexesForString(
      QString(QChar(CharacterOfCodePage1252(static_cast<unsigned char>(code)))));
  // Glyph index 0 is the font's missing-character glyph, so it counts as having none.
  if (glyphs.size() != 1 || glyphs[0] == 0) return false;
  const QList<QPointF> advances =
      rawFont->advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
  const double unitsPerEm = rawFont->unitsPerEm();
  if (advances.size() != 1 || unitsPerEm <= 0.0) return false;

  const std::vector<GlyphContour> contours =
      FlattenedContours(rawFont->pathForGlyph(glyphs[0]), unitsPerEm, deviation);
  GlyphMesh mesh;
  // Tessellation comes before glNewList, so a failure leaves no half-made list open and any
  // existing list of that number untouched.
  if (!TessellateGlyph(contours, GlyphFillRule::NonZero, mesh)) return false;
  const double advance = advances[0].x() / unitsPerEm;

  glNewList(list, GL_COMPILE);
  if (format == WGL_FONT_POLYGONS)
    DrawSolid(mesh, extrusion);
  else
    DrawOutlines(mesh);
  // Compiled into the list, so the move happens on each call of it, not now.
  glTranslatef(static_cast<float>(advance), 0.0f, 0.0f);
  glEndList();

  metrics = Metrics(mesh.boundary, advance);
  return true;
}
