/*
 * Checks the path from a font's outlines to OpenGL display lists. The tessellator tests feed
 * hand-made squares and measure the resulting triangles and side walls, so they need no font. The
 * font tests build lists for real glyphs and read back the metrics and the matrix the lists leave
 * behind. The expected numbers are font design units divided by the em size of 2048, so they
 * depend on the installed fonts. The code page tests cover the bytes by which characters are
 * chosen.
 */
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <string>
#include <vector>

#include "platform/CodePage1252.h"
#include "platform/FontEnum.h"
#include "platform/GlyphTessellator.h"
#include "platform/OutlineFont.h"
#include "tests/support/GLTest.h"

namespace {

// The corners are listed counter-clockwise with y pointing up; reversing them keeps the shape and
// only turns the direction, which is what the non-zero rule looks at.
GlyphContour Square(double left, double bottom, double size, bool counterClockwise) {
  GlyphContour square = {
      {left, bottom}, {left + size, bottom}, {left + size, bottom + size}, {left, bottom + size}};
  if (!counterClockwise) std::reverse(square.begin(), square.end());
  return square;
}

double Area(const std::vector<GlyphTriangle>& triangles) {
  double area = 0.0;
  for (const GlyphTriangle& t : triangles) {
    // The cross product of two edges is twice the signed area: positive for counter-clockwise,
    // zero for a flat triangle. The check below therefore rejects flat triangles as well as
    // reversed ones.
    const double a = (t.p[1].x - t.p[0].x) * (t.p[2].y - t.p[0].y) -
                     (t.p[2].x - t.p[0].x) * (t.p[1].y - t.p[0].y);
    EXPECT_GT(a, 0.0) << "triangle not counter-clockwise";
    area += a / 2;
  }
  return area;
}

// The wall whose edge lies on the vertical line x, or null.
const GlyphWall* WallAtX(const GlyphMesh& mesh, double x) {
  // Exact comparison works because the tests use small whole coordinates, which a double holds
  // exactly. A wall counts only if both of its ends lie on the line.
  for (const GlyphWall& wall : mesh.walls)
    if (wall.from.x == x && wall.to.x == x) return &wall;
  return nullptr;
}

TEST(GlyphTessellatorTest, FillsByTheRuleAndWallsFaceTheEmptySide) {
  // An outer square 0..4 with an inner square 1..3; the inner one is a hole
  // unless the non-zero rule fills it (both running the same way).
  struct Case {
    const char* name;
    bool outerCcw, innerCcw;
    GlyphFillRule rule;
    double area;
    bool hole;
  } cases[] = {
      {"ccw outer, cw hole, non-zero", true, false, GlyphFillRule::NonZero, 12, true},
      {"cw outer, ccw hole, non-zero", false, true, GlyphFillRule::NonZero, 12, true},
      {"same direction, odd", true, true, GlyphFillRule::OddEven, 12, true},
      {"same direction, non-zero", true, true, GlyphFillRule::NonZero, 16, false},
  };
  for (const Case& c : cases) {
    GlyphMesh mesh;
    ASSERT_TRUE(
        TessellateGlyph({Square(0, 0, 4, c.outerCcw), Square(1, 1, 2, c.innerCcw)}, c.rule, mesh))
        << c.name;
    // The outer square covers 16 and the inner one 4, so a hole leaves 12.
    EXPECT_NEAR(Area(mesh.triangles), c.area, 1e-9) << c.name;
    // Four walls for each outline that remains. When the inner square is filled, both of its sides
    // are solid and it gets no walls.
    ASSERT_EQ(mesh.walls.size(), c.hole ? 8u : 4u) << c.name;
    const GlyphWall* outerRight = WallAtX(mesh, 4);
    ASSERT_NE(outerRight, nullptr) << c.name;
    // The normal points right, away from the filled area, also in the case where the outer contour
    // was given clockwise.
    EXPECT_DOUBLE_EQ(outerRight->nx, 1.0) << c.name;
    if (!c.hole) continue;
    // The hole's walls face into the hole.
    const GlyphWall* holeLeft = WallAtX(mesh, 1);
    const GlyphWall* holeRight = WallAtX(mesh, 3);
    ASSERT_NE(holeLeft, nullptr) << c.name;
    ASSERT_NE(holeRight, nullptr) << c.name;
    EXPECT_DOUBLE_EQ(holeLeft->nx, 1.0) << c.name;
    EXPECT_DOUBLE_EQ(holeRight->nx, -1.0) << c.name;
  }
}

TEST(GlyphTessellatorTest, OverlappingContoursKeepOnlyTheOutlineOfTheirUnion) {
  // Squares 0..2 and 1..3 overlap in 1..2; a closing point repeating the first
  // one is dropped.
  GlyphContour first = Square(0, 0, 2, true);
  first.push_back(first.front());
  GlyphMesh mesh;
  ASSERT_TRUE(TessellateGlyph({first, Square(1, 1, 2, true)}, GlyphFillRule::NonZero, mesh));
  // Two squares of area 4 share an area of 1: 4 + 4 - 1 = 7.
  EXPECT_NEAR(Area(mesh.triangles), 7.0, 1e-9);
  ASSERT_EQ(mesh.boundary.size(), 1u);
  double perimeter = 0.0;
  for (const GlyphWall& wall : mesh.walls) {
    perimeter += std::hypot(wall.to.x - wall.from.x, wall.to.y - wall.from.y);
    // No wall inside the overlap.
    const double mx = (wall.from.x + wall.to.x) / 2, my = (wall.from.y + wall.to.y) / 2;
    // Looks only at the inside of the overlap; a wall left on its border would instead make the
    // perimeter too long.
    EXPECT_FALSE(mx > 1 && mx < 2 && my > 1 && my < 2) << mx << ", " << my;
  }
  // The two outlines measure 8 each, and the 4 units of them that lie inside the other square are
  // gone: 16 - 4 = 12.
  EXPECT_NEAR(perimeter, 12.0, 1e-9);
}

TEST(GlyphTessellatorTest, DegenerateContoursGiveAnEmptyMesh) {
  GlyphMesh mesh;
  // A contour of two points and one that repeats a single point enclose nothing. That counts as
  // success with an empty mesh, not as a failure.
  EXPECT_TRUE(
      TessellateGlyph({{{0, 0}, {1, 1}}, {{2, 2}, {2, 2}, {2, 2}}}, GlyphFillRule::NonZero, mesh));
  EXPECT_TRUE(mesh.triangles.empty());
  EXPECT_TRUE(mesh.walls.empty());
}

TEST(FontEnumTest, ListsTheInstalledOutlineFamilies) {
  // Without this flag the test would pass when the family is missing and the loop checks nothing.
  bool sans = false;
  for (const FontFamily& family : EnumFontFamilies()) {
    if (family.logFont.lfFaceName != "Liberation Sans") continue;
    sans = true;
    EXPECT_TRUE(family.fontType & TRUETYPE_FONTTYPE);
    EXPECT_EQ(family.logFont.lfWeight, FW_NORMAL);
    EXPECT_EQ(family.logFont.lfItalic, 0);
  }
  EXPECT_TRUE(sans);
}

// Display lists need a current OpenGL context, so these tests use the GL fixture, unlike the plain
// tests above.
class OutlineFontTest : public lvxtest::GLTest {};

LOGFONT Face(const std::string& name, bool italic = false, int weight = FW_NORMAL) {
  LOGFONT font;
  font.lfFaceName = name;
  font.lfItalic = italic ? 1 : 0;
  font.lfWeight = weight;
  return font;
}

TEST_F(OutlineFontTest, MetricsAreInEmUnitsWithTheBaselineAtZero) {
  const COutlineFont font(Face("Liberation Sans"));
  GLYPHMETRICSFLOAT metrics[2];
  // glGenLists reserves consecutive names, so 'I' goes to base and 'J' to base + 1.
  const GLuint base = glGenLists(2);
  ASSERT_TRUE(font.UseFontOutlines('I', 2, base, 0.0f, 0.5f, WGL_FONT_POLYGONS, metrics));
  // 'I' is the bar x 189..380, y 0..1409 of 2048 units; 'J' follows it.
  EXPECT_NEAR(metrics[0].gmfCellIncX, 569.0f / 2048, 1e-5f);
  EXPECT_FLOAT_EQ(metrics[0].gmfCellIncY, 0.0f);
  EXPECT_NEAR(metrics[0].gmfBlackBoxX, 191.0f / 2048, 1e-5f);
  EXPECT_NEAR(metrics[0].gmfBlackBoxY, 1409.0f / 2048, 1e-5f);
  EXPECT_NEAR(metrics[0].gmfptGlyphOrigin.x, 189.0f / 2048, 1e-5f);
  // The origin is the top left corner of the black box, so y is the height of the bar above the
  // baseline and not 0.
  EXPECT_NEAR(metrics[0].gmfptGlyphOrigin.y, 1409.0f / 2048, 1e-5f);
  EXPECT_NEAR(metrics[1].gmfCellIncX, 1024.0f / 2048, 1e-5f);

  // Each list ends by moving on by its advance.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // Starting from the identity, the matrix afterwards holds nothing but the movement made by the
  // lists.
  glLoadIdentity();
  glCallList(base);
  glCallList(base + 1);
  GLfloat matrix[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
  glPopMatrix();
  // OpenGL stores matrices by column, so element 12 is the x translation. The two advances add up:
  // 1593 / 2048, about 0.778.
  EXPECT_NEAR(matrix[12], (569.0f + 1024.0f) / 2048, 1e-5f);
  glDeleteLists(base, 2);
}

TEST_F(OutlineFontTest, ItalicAndWeightChooseOtherGlyphs) {
  // "DejaVu Math TeX Gyre" has no italic or bold face: Qt slants and
  // emboldens it, which must show in the outlines too.
  for (const char* family : {"Liberation Sans", "DejaVu Math TeX Gyre"}) {
    GLYPHMETRICSFLOAT regular, italic, bold;
    const GLuint base = glGenLists(3);
    ASSERT_TRUE(COutlineFont(Face(family))
                    .UseFontOutlines('I', 1, base, 0.0f, 0.0f, WGL_FONT_POLYGONS, &regular));
    ASSERT_TRUE(COutlineFont(Face(family, true))
                    .UseFontOutlines('I', 1, base + 1, 0.0f, 0.0f, WGL_FONT_POLYGONS, &italic));
    ASSERT_TRUE(COutlineFont(Face(family, false, FW_BOLD))
                    .UseFontOutlines('I', 1, base + 2, 0.0f, 0.0f, WGL_FONT_POLYGONS, &bold));
    // 'I' suits this test because it is tall and narrow. A slant shifts its top in proportion to
    // its height, which in Liberation Sans is over seven times its width (1409 to 191), so the box
    // grows clearly.
    EXPECT_GT(italic.gmfBlackBoxX, regular.gmfBlackBoxX * 1.5f) << family;
    EXPECT_GT(bold.gmfBlackBoxX, regular.gmfBlackBoxX * 1.1f) << family;
    glDeleteLists(base, 3);
  }
}

TEST_F(OutlineFontTest, CharactersWithoutAGlyphGetNoList) {
  const COutlineFont font(Face("Liberation Sans"));
  GLYPHMETRICSFLOAT metrics[3];
  const GLuint base = glGenLists(3);
  // Code 1 has no glyph; 'A' and 'B' around it are still made.
  const unsigned char codes[] = {'A', 1, 'B'};
  bool made[3];
  for (int i = 0; i < 3; ++i)
    made[i] = font.UseFontOutlines(codes[i], 1, base + i, 0.0f, 0.5f, WGL_FONT_LINES, &metrics[i]);
  EXPECT_TRUE(made[0]);
  EXPECT_FALSE(made[1]);
  EXPECT_TRUE(made[2]);
  EXPECT_FLOAT_EQ(metrics[1].gmfCellIncX, 0.0f);
  // Its list stays empty: calling it does not even move on.
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glCallList(base + 1);
  GLfloat matrix[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
  glPopMatrix();
  EXPECT_FLOAT_EQ(matrix[12], 0.0f);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
  glDeleteLists(base, 3);
}

TEST_F(OutlineFontTest, BytesAboveAsciiAreTheWindows1252Characters) {
  // 0x80..0x9F are control codes in Latin-1 but typographic characters in the
  // Western ANSI page; only its five undefined bytes have no glyph.
  const COutlineFont font(Face("Liberation Sans"));
  const GLuint base = glGenLists(32);
  for (unsigned code = 0x80; code <= 0x9F; ++code) {
    GLYPHMETRICSFLOAT metrics;
    // The five bytes that Windows-1252 leaves undefined; the other 27 of the 32 must produce a
    // glyph.
    const bool undefined =
        code == 0x81 || code == 0x8D || code == 0x8F || code == 0x90 || code == 0x9D;
    EXPECT_EQ(
        font.UseFontOutlines(code, 1, base + code - 0x80, 0.0f, 0.5f, WGL_FONT_POLYGONS, &metrics),
        !undefined)
        << std::hex << code;
    if (!undefined) {
      EXPECT_GT(metrics.gmfCellIncX, 0.0f) << std::hex << code;
    }
  }
  glDeleteLists(base, 32);
}

TEST(CodePage1252Test, TypedTextBecomesBytesOfThePageAndUnknownCharactersAQuestionMark) {
  const QString typed = QString::fromUtf8("\u20ac \u201cq\u201d \u2014 \u00e9 \u65e5 \U0001F600");
  const std::string bytes = ToCodePage1252(typed);
  // The euro sign becomes 0x80, the quotes 0x93 and 0x94, the dash 0x97, and the accented e keeps
  // its Latin-1 value 0xe9. The emoji takes two UTF-16 units in the QString but still gives a
  // single question mark.
  EXPECT_EQ(bytes, std::string("\x80 \x93q\x94 \x97 \xe9 ? ?"));
  EXPECT_EQ(FromCodePage1252("\x80 \x93q\x94 \x97 \xe9"),
            QString::fromUtf8("\u20ac \u201cq\u201d \u2014 \u00e9"));
}

TEST_F(OutlineFontTest, ArialIsServedWhereverItIsMissing) {
  const COutlineFont font(Face("Arial"));
  // The name of the family that serves Arial is left open; the advance checked below, about 0.667
  // em, is what it must share with Arial.
  EXPECT_FALSE(font.FamilyName().empty());
  GLYPHMETRICSFLOAT metrics;
  const GLuint base = glGenLists(1);
  EXPECT_TRUE(font.UseFontOutlines('A', 1, base, 0.0f, 0.5f, WGL_FONT_POLYGONS, &metrics));
  EXPECT_NEAR(metrics.gmfCellIncX, 1366.0f / 2048, 1e-5f);  // Arial's advance
  glDeleteLists(base, 1);
}

}  // namespace
