/*
 * Checks 3D text objects by what OpenGL really produces: shapes are drawn in feedback mode,
 * reduced to bounds or counts, and compared with known letter advances divided by 2048 units per
 * em. Capture feeds BoundsOf, CountOf and SelectionBox, so most geometry checks are made in world
 * units. Picking is checked through GL selection mode and texturing by reading back pixels.
 * Changes written straight into the font or draw type take effect at the next Rebuild, so the
 * tests call it before looking at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "platform/GL.h"
#include "platform/OutlineFont.h"
#include "scene/OGLText.h"
#include "tests/support/Feedback.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Advances of Arial (and of the metric-compatible Liberation fonts) in em.
constexpr float kEm = 2048.0f;
constexpr float kSansAB = 2732.0f / kEm;  // 'A' 1366 + 'B' 1366
constexpr float kSansSpace = 569.0f / kEm;
constexpr float kSansE = 1139.0f / kEm;  // 'e' and 'é'
// Absorbs the rounding of coordinates that go to window space and back. In Capture one pixel is 16
// / 1600 = 0.01 units, but feedback vertices keep their fractions of a pixel, so a fifth of a
// pixel is enough.
constexpr float kTolerance = 2e-3f;

using Vertex = lvxtest::FeedbackVertex;
using Primitive = lvxtest::FeedbackPrimitive;

// Starts inside out, so the first vertex replaces both ends on every axis. With no matching vertex
// it stays that way, with min far above max, and comparisons with real positions fail.
struct Bounds {
  float minX = 1e9f, minY = 1e9f, minZ = 1e9f;
  float maxX = -1e9f, maxY = -1e9f, maxZ = -1e9f;
};

// GL_FEEDBACK with colours under an orthographic view of -8..8 on every axis,
// in world coordinates; line resets count as lines.
std::vector<Primitive> Capture(const std::function<void()>& draw) {
  std::vector<Primitive> primitives;
  for (Primitive& p : lvxtest::CaptureWorldFeedback(draw, 8.0f, 1600)) {
    // Pass-through markers carry no vertices. Dropping them lets tests count primitives, test for
    // emptiness and index the first one directly.
    if (p.token == GL_PASS_THROUGH_TOKEN) continue;
    // GL marks a segment that restarts the stipple pattern with a token of its own. Merging the
    // two keeps such segments from being missed when lines are counted or measured.
    if (p.token == GL_LINE_RESET_TOKEN) p.token = GL_LINE_TOKEN;
    primitives.push_back(std::move(p));
  }
  return primitives;
}

Bounds BoundsOf(const std::vector<Primitive>& primitives, GLenum token) {
  Bounds b;
  for (const Primitive& p : primitives) {
    if (p.token != token) continue;
    for (const Vertex& v : p.vertices) {
      b.minX = std::min(b.minX, v.x), b.maxX = std::max(b.maxX, v.x);
      b.minY = std::min(b.minY, v.y), b.maxY = std::max(b.maxY, v.y);
      b.minZ = std::min(b.minZ, v.z), b.maxZ = std::max(b.maxZ, v.z);
    }
  }
  return b;
}

int CountOf(const std::vector<Primitive>& primitives, GLenum token) {
  return static_cast<int>(std::count_if(primitives.begin(), primitives.end(),
                                        [&](const Primitive& p) { return p.token == token; }));
}

// The selection box: the lines drawn in white (the axis markers are coloured).
Bounds SelectionBox(COGLText& text) {
  std::vector<Primitive> white;
  for (Primitive& p : Capture([&] { text.RenderSelection(); }))
    if (p.token == GL_LINE_TOKEN && p.vertices[0].g > 0.9f && p.vertices[0].r > 0.9f)
      white.push_back(std::move(p));
  // A box has 12 edges, each drawn as one line. EXPECT is used because the ASSERT macros return
  // without a value and cannot stand in a function that returns Bounds.
  EXPECT_EQ(white.size(), 12u);
  return BoundsOf(white, GL_LINE_TOKEN);
}

class TextTest : public lvxtest::GLTest {};

// The limit is tried on both sides: 32 characters pass silently, while 33 are cut to 32 with
// exactly one message. Empty text becomes a single blank, so the length is at least 1.
TEST_F(TextTest, SetTextKeepsAtMost32CharactersAndNeverEmpty) {
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  struct Case {
    std::string text, kept;
    int messages;
  } cases[] = {
      {"", " ", 0},
      {"AB", "AB", 0},
      {forty.substr(0, 32), forty.substr(0, 32), 0},
      {forty.substr(0, 33), forty.substr(0, 32), 1},
      {forty, forty.substr(0, 32), 1},
  };
  COGLText text;
  for (const Case& c : cases) {
    // Messages add up across calls, so each case starts from an empty record.
    lvxtest::ClearMessages();
    text.SetText(c.text);
    EXPECT_EQ(text.text, c.kept) << c.text;
    EXPECT_EQ(text.length, static_cast<int>(c.kept.size())) << c.text;
    // Repeats the message as often as the case expects. A count of zero gives an empty vector, so
    // silence is checked by the same comparison.
    const std::vector<std::string> expected(c.messages, "Text too long, truncating.");
    EXPECT_EQ(lvxtest::MessageTexts(), expected) << c.text;
  }
}

TEST_F(TextTest, DefaultObjectIsOneInvisibleBlank) {
  COGLText text;
  EXPECT_EQ(text.text, " ");
  EXPECT_EQ(text.length, 1);
  EXPECT_EQ(text.name, "Text");
  EXPECT_FLOAT_EQ(text.extrusion, 0.5f);
  EXPECT_FLOAT_EQ(text.extents[2], 0.5f);
  EXPECT_NEAR(text.extents[0], kSansSpace, kTolerance);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  // A blank has an advance, and therefore a width, but no outline, so it must yield no polygons.
  EXPECT_EQ(CountOf(Capture([&] { text.Render(RENDER_MATERIAL); }), GL_POLYGON_TOKEN), 0);
}

// The position is the middle of the baseline: the line is centred on it in x and z but rises from
// it in y. With z = -2 and a depth of 0.5 the box runs from -2.25 to -1.75.
TEST_F(TextTest, LineIsCentredOnItsPosition) {
  COGLText text("AB", "Liberation Sans", 0.5f);
  text.position[0] = 3.0f;
  text.position[1] = 1.0f;
  text.position[2] = -2.0f;
  ASSERT_EQ(text.length, 2);
  EXPECT_NEAR(text.extents[0], kSansAB, kTolerance);
  EXPECT_GT(text.extents[1], 0.6f);  // cap height of Arial is 0.716 em

  const Bounds box = SelectionBox(text);
  EXPECT_NEAR((box.minX + box.maxX) / 2, 3.0f, kTolerance);
  EXPECT_NEAR(box.maxX - box.minX, kSansAB, kTolerance);
  EXPECT_NEAR(box.minY, 1.0f, kTolerance);
  EXPECT_NEAR(box.maxY, 1.0f + text.extents[1], kTolerance);
  EXPECT_NEAR(box.minZ, -2.25f, kTolerance);
  EXPECT_NEAR(box.maxZ, -1.75f, kTolerance);

  // The letters stand on the baseline inside the box, through its depth.
  const Bounds ink = BoundsOf(Capture([&] { text.Render(0); }), GL_POLYGON_TOKEN);
  EXPECT_NEAR(ink.minY, 1.0f, kTolerance);
  EXPECT_NEAR(ink.maxY, box.maxY, kTolerance);
  // The box is built from advances, not from ink, so the first letter may reach slightly past its
  // left edge. The small allowance covers that.
  EXPECT_GE(ink.minX, box.minX - 0.01f);
  EXPECT_LE(ink.maxX, box.maxX);
  // Ink is narrower than the advances because of the space at the sides of the letters. Requiring
  // 90 percent shows that both letters were drawn, as one alone would cover only about half.
  EXPECT_GT(ink.maxX - ink.minX, 0.9f * kSansAB);
  EXPECT_NEAR(ink.minZ, -2.25f, kTolerance);
  EXPECT_NEAR(ink.maxZ, -1.75f, kTolerance);
}

TEST_F(TextTest, ScalingInXKeepsTheLineCentred) {
  COGLText text("AB", "Liberation Sans", 0.5f);
  text.position[0] = 1.0f;
  const Bounds before = BoundsOf(Capture([&] { text.Render(0); }), GL_POLYGON_TOKEN);
  text.SetScaleX(2.0f);
  EXPECT_NEAR(text.extents[0], kSansAB, kTolerance);  // unscaled
  // The offset is minus half the scaled width: -0.5 * 2 * 1.334 = -1.334. The extents stay
  // unscaled, so anything that needs the drawn width must multiply by the scale itself.
  EXPECT_NEAR(text.centringOffset[0], -kSansAB, kTolerance);
  const Bounds box = SelectionBox(text);
  EXPECT_NEAR(box.minX, 1.0f - kSansAB, kTolerance);
  EXPECT_NEAR(box.maxX, 1.0f + kSansAB, kTolerance);
  const Bounds after = BoundsOf(Capture([&] { text.Render(0); }), GL_POLYGON_TOKEN);
  // Compares ink with ink, which makes the check independent of the side spacing that separates
  // the ink width from the advances.
  EXPECT_NEAR(after.maxX - after.minX, 2.0f * (before.maxX - before.minX), kTolerance);

  // SetScale is the base one: it stores the factors without centring again.
  text.SetScale(1.0f, 1.0f, 1.0f);
  // Centring again at scale 1 would have given about -0.667. Code that needs a centred line after
  // a change of x scale has to go through SetScaleX.
  EXPECT_NEAR(text.centringOffset[0], -kSansAB, kTolerance);
}

// Both cases use faces whose styled letters have other advances, so a stale line would show. For
// the serif face "AB" shrinks from 2845 / 2048 = 1.389 to 2502 / 2048 = 1.222 em when made italic.
TEST_F(TextTest, ItalicAndWeightRebuildTheLineWithOtherAdvances) {
  struct Case {
    const char* face;
    bool italic;
    int weight;
    float before, after;  // advances of "AB" in font units
  } cases[] = {
      {"Liberation Serif", true, FW_NORMAL, 1479 + 1366, 1251 + 1251},
      {"Liberation Sans", false, FW_BOLD, 1366 + 1366, 1479 + 1479},
  };
  for (const Case& c : cases) {
    COGLText text("AB", c.face, 0.5f);
    // Stops here if the face was replaced by a fallback, because the expected advances below hold
    // only for the named family.
    ASSERT_EQ(text.font.lfFaceName, c.face);
    EXPECT_NEAR(text.extents[0], c.before / kEm, kTolerance) << c.face;
    text.font.lfItalic = c.italic ? 1 : 0;
    text.font.lfWeight = c.weight;
    // Writing to the font record changes nothing by itself. Rebuild measures the letters again and
    // derives the new extents and centring offset from them.
    text.Rebuild();
    EXPECT_NEAR(text.extents[0], c.after / kEm, kTolerance) << c.face;
    EXPECT_NEAR(text.centringOffset[0], -0.5f * c.after / kEm, kTolerance) << c.face;
    const Bounds box = SelectionBox(text);
    EXPECT_NEAR((box.minX + box.maxX) / 2, 0.0f, kTolerance) << c.face;
  }
}

// The accented letter is one byte in Latin-1, so the length must be 1; in UTF-8 it would take two.
// Its advance equals that of the plain letter, which leaves the height to prove that the accent
// was drawn.
TEST_F(TextTest, LatinOneCharacterDrawsFromTheFont) {
  COGLText accented("\xE9", "Liberation Sans", 0.5f);  // é
  COGLText plain("e", "Liberation Sans", 0.5f);
  EXPECT_EQ(accented.length, 1);
  EXPECT_GT(CountOf(Capture([&] { accented.Render(0); }), GL_POLYGON_TOKEN), 0);
  EXPECT_NEAR(accented.extents[0], kSansE, kTolerance);
  // The second extent follows the ink of the text rather than a fixed line height, so the accent
  // makes it larger.
  EXPECT_GT(accented.extents[1], plain.extents[1] + 0.1f);  // the accent
}

TEST_F(TextTest, FindFontMatchesFaceNamesExactly) {
  COGLText text("AB", "Liberation Serif", 0.5f);
  const LOGFONT serif = text.font;
  struct Case {
    const char* name;
    bool found;
  } cases[] = {
      {"Liberation Sans", true},
      {"liberation sans", false},
      {"Liberation", false},
      {"No Such Font", false},
      {"", false},
  };
  for (const Case& c : cases) {
    // A successful search changes the font record, so it is put back before each case. Otherwise a
    // later failure would be compared with the name left by an earlier hit.
    text.font = serif;
    EXPECT_EQ(text.FindFont(c.name), c.found) << c.name;
    // On success the face name becomes the one asked for; on failure the record must keep the name
    // it had. Case and full length both count in the match.
    EXPECT_EQ(text.font.lfFaceName, c.found ? c.name : serif.lfFaceName) << c.name;
  }

  // An unknown face falls back to Arial or, where Arial is missing, to the
  // installed family drawn in its place, under that family's own name.
  COGLText fallback("AB", "No Such Font", 0.5f);
  LOGFONT arial;
  arial.lfFaceName = "Arial";
  // Asks the outline font which installed family really serves Arial, so the test holds on
  // machines with Arial and on those with a metric-compatible substitute.
  const std::string servesArial = COutlineFont(arial).FamilyName();
  EXPECT_EQ(fallback.font.lfFaceName, servesArial);
  EXPECT_TRUE(COGLText("AB", servesArial, 0.5f).FindFont(servesArial));
  // The substitute has the advances of Arial, so the same width is expected whichever family was
  // used.
  EXPECT_NEAR(fallback.extents[0], kSansAB, kTolerance);

  // The all-zero record is the default font and still has letters.
  fallback.font = LOGFONT{};
  fallback.Rebuild();
  EXPECT_GT(fallback.extents[0], 0.5f);
  EXPECT_GT(CountOf(Capture([&] { fallback.Render(0); }), GL_POLYGON_TOKEN), 0);
}

TEST_F(TextTest, ListsAreOwnedRebuiltAndDeleted) {
  auto text = std::make_unique<COGLText>("AB", "Liberation Sans", 0.5f);
  // Each character has one solid and one wireframe list, and the lists of a kind are numbered in a
  // row from the base name. Character i is therefore found at base + i.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(glIsList(text->solidList + i));
    EXPECT_TRUE(glIsList(text->wireframeList + i));
  }
  EXPECT_EQ(text->pickList, text->solidList);

  // The counter is shared and may already be above zero, so only its growth across the rebuild is
  // checked.
  const int before = hub.makeCurrentCalls;
  text->SetTextAndRebuild("ABC");
  EXPECT_GT(hub.makeCurrentCalls, before);  // DeleteLists makes the view current
  ASSERT_EQ(text->length, 3);
  EXPECT_EQ(text->glyphMetrics.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(glIsList(text->solidList + i));
    EXPECT_TRUE(glIsList(text->wireframeList + i));
  }

  text->drawType = 2;
  text->Rebuild();
  // The pick list follows the draw type, but only when the lists are rebuilt: it named the solid
  // lists before and now names the wireframe ones.
  EXPECT_EQ(text->pickList, text->wireframeList);

  // The names are copied first because the object that holds them is gone after the reset. The
  // text still has three characters, so three names of each kind are checked.
  const unsigned solid = text->solidList, wireframe = text->wireframeList;
  text.reset();
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_FALSE(glIsList(solid + i));
    EXPECT_FALSE(glIsList(wireframe + i));
  }
}

TEST_F(TextTest, FacesAndWallsAreLitByTheirNormals) {
  // "I" is a plain bar: x 189..380 and y 0..1409 font units. It is turned 30
  // degrees about y so that no wall is seen edge-on (feedback drops those);
  // the light directions and the vertices are turned with it.
  COGLText text("I", "Liberation Sans", 0.5f);
  text.rotation[1] = 30.0f;
  // With no ambient part and full diffuse, brightness is simply the cosine between normal and
  // light: 1 facing it, 0 at a right angle or turned away.
  text.ambient[0] = text.ambient[1] = text.ambient[2] = 0.0f;
  text.diffuse[0] = text.diffuse[1] = text.diffuse[2] = 1.0f;
  // The line is centred by its advance of 569 units, so the bar's edges land at 189 - 284.5 =
  // -95.5 and 380 - 284.5 = 95.5 units, or about -0.047 and 0.047 em.
  const float left = -0.5f * kSansSpace + 189.0f / kEm, right = -0.5f * kSansSpace + 380.0f / kEm;
  const float c = std::cos(30.0f * 3.14159265f / 180.0f),
              s = std::sin(30.0f * 3.14159265f / 180.0f);

  // Lit along the object's own direction (x, 0, z); vertices in the object's frame.
  const auto litAlong = [&](float x, float z) {
    std::vector<Primitive> primitives = Capture([&] {
      glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT);
      const GLfloat none[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
      // The object's direction is turned by the same 30 degrees into world space: (0, 0, 1)
      // becomes (0.5, 0, 0.866). The fourth component 0 makes this a directional light, so
      // distance plays no part.
      const GLfloat direction[4] = {c * x + s * z, 0, -s * x + c * z, 0};
      glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
      glLightfv(GL_LIGHT0, GL_AMBIENT, none);
      glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
      // GL transforms a light direction by the modelview matrix current at this call. Capture has
      // just loaded the identity, so it must be set before Render applies the object's own
      // rotation.
      glLightfv(GL_LIGHT0, GL_POSITION, direction);
      glEnable(GL_LIGHTING);
      glEnable(GL_LIGHT0);
      text.Render(RENDER_MATERIAL);
      glPopAttrib();
    });
    // Applies the inverse rotation, so the checks can use plain x and z of the unturned letter.
    // The braces build a whole new vertex before it is assigned, so the old x is still there when
    // z is computed.
    for (Primitive& p : primitives)
      for (Vertex& v : p.vertices) v = {c * v.x - s * v.z, v.y, s * v.x + c * v.z, v.r, v.g, v.b};
    return primitives;
  };
  const auto brightness = [](const Primitive& p) {
    float sum = 0;
    for (const Vertex& v : p.vertices) sum += v.r;
    return sum / static_cast<float>(p.vertices.size());
  };
  const auto all = [](const Primitive& p, auto predicate) {
    return std::all_of(p.vertices.begin(), p.vertices.end(), predicate);
  };
  // The unit normal of the side a polygon is counter-clockwise from.
  const auto facing = [](const Primitive& p) {
    const Vertex &a = p.vertices[0], &b = p.vertices[1], &c = p.vertices[2];
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    std::array<float, 3> n = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    for (float& component : n) component /= length;
    return n;
  };
  const auto atZ = [&](float z) {
    return [z](const Vertex& v) { return std::abs(v.z - z) < kTolerance; };
  };
  const auto atX = [&](float x) {
    return [x](const Vertex& v) { return std::abs(v.x - x) < kTolerance; };
  };

  int front = 0, back = 0;
  for (const Primitive& p : litAlong(0, 1)) {
    // A face has all its vertices at one depth, half the extrusion from the middle. Walls join
    // both depths and so fall through both branches.
    if (all(p, atZ(0.25f))) {
      ++front;
      EXPECT_NEAR(brightness(p), 1.0f, 0.02f);
      EXPECT_GT(facing(p)[2], 0.99f);
    } else if (all(p, atZ(-0.25f))) {
      ++back;
      EXPECT_NEAR(brightness(p), 0.0f, 0.02f);
      EXPECT_LT(facing(p)[2], -0.99f);
    }
  }
  EXPECT_GT(front, 0);
  // Both faces come from the same outline, so they must split into equally many polygons.
  EXPECT_EQ(front, back);

  int rightWalls = 0, leftWalls = 0;
  // The light now comes from the right, so only the right wall may be bright. The left wall looks
  // away from it, and the remaining sides stand at a right angle to it.
  for (const Primitive& p : litAlong(1, 0)) {
    if (all(p, atX(right))) {
      ++rightWalls;
      EXPECT_NEAR(brightness(p), 1.0f, 0.02f);
      EXPECT_GT(facing(p)[0], 0.99f);
    } else if (all(p, atX(left))) {
      ++leftWalls;
      EXPECT_NEAR(brightness(p), 0.0f, 0.02f);
      EXPECT_LT(facing(p)[0], -0.99f);
    } else {
      EXPECT_LT(brightness(p), 0.02f);  // faces and the top and bottom walls
    }
  }
  EXPECT_GT(rightWalls, 0);
  EXPECT_GT(leftWalls, 0);
}

TEST_F(TextTest, WireframeDrawsTheFrontOutlines) {
  COGLText text("O", "Liberation Sans", 0.5f);
  const std::vector<Primitive> lines = Capture([&] { text.Render(RENDER_WIREFRAME); });
  EXPECT_EQ(CountOf(lines, GL_POLYGON_TOKEN), 0);
  // The curves of the letter are broken into many short segments; a handful of lines would mean a
  // box rather than an outline.
  EXPECT_GT(CountOf(lines, GL_LINE_TOKEN), 20);
  const Bounds b = BoundsOf(lines, GL_LINE_TOKEN);
  // The nearest and farthest depth are both 0.25, half the extrusion. That rules out lines on the
  // back face and lines joining front to back.
  EXPECT_NEAR(b.minZ, 0.25f, 1e-3f);
  EXPECT_NEAR(b.maxZ, 0.25f, 1e-3f);
}

TEST_F(TextTest, HiddenTextDrawsAndPicksNothing) {
  COGLText text("AB", "Liberation Sans", 0.5f);
  const auto hits = [&] {
    GLuint buffer[64] = {};
    // The buffer has to be set before selection mode is entered. A record with one name takes 4
    // values, so 16 hits fit.
    glSelectBuffer(64, buffer);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-4, 4, -4, 4, -4, 4);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRenderMode(GL_SELECT);
    glInitNames();
    // Puts one entry on the name stack for the object's name to replace, since GL cannot load a
    // name into an empty stack.
    glPushName(0);
    text.RenderForPick();
    const GLint count = glRenderMode(GL_RENDER);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    // A record holds the name count, the nearest and farthest depth, and then the name. The factor
    // 4 therefore relies on one name per hit; a negative count, which means overflow, gives an
    // empty result.
    return std::vector<GLuint>(buffer, buffer + (count > 0 ? 4 * count : 0));
  };
  const std::vector<GLuint> picked = hits();
  ASSERT_EQ(picked.size(), 4u);
  EXPECT_EQ(picked[3], text.pickName);

  text.visible = false;
  text.SetPickable(false);
  EXPECT_TRUE(hits().empty());
  EXPECT_TRUE(Capture([&] { text.Render(RENDER_MATERIAL | RENDER_AXES); }).empty());
  EXPECT_TRUE(Capture([&] { text.RenderSelection(); }).empty());
}

TEST_F(TextTest, AxisMarkersLeaveTheBoxAndTheCurrentColour) {
  COGLText text("AB", "Liberation Sans", 0.5f);
  const float w = text.extents[0], h = text.extents[1];
  glColor3f(0.25f, 0.5f, 0.75f);
  const std::vector<Primitive> drawn = Capture([&] { text.Render(RENDER_AXES); });
  // Capture saves only the viewport attributes, so a colour changed by the drawing would still be
  // visible here.
  GLfloat colour[4] = {};
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 0.25f);
  EXPECT_FLOAT_EQ(colour[2], 0.75f);

  // The red marker starts in the middle of the right face of the box.
  ASSERT_GE(drawn.size(), 3u);
  ASSERT_EQ(drawn[0].token, GLenum(GL_LINE_TOKEN));
  const Vertex& start = drawn[0].vertices[0];
  EXPECT_NEAR(start.x, w / 2, kTolerance);
  EXPECT_NEAR(start.y, h / 2, kTolerance);
  EXPECT_NEAR(start.z, 0.0f, kTolerance);
  // The marker is 0.2 long and points along x. With a width of 1.334 it runs from about 0.667 to
  // 0.867.
  EXPECT_NEAR(drawn[0].vertices[1].x, w / 2 + 0.2f, kTolerance);
  EXPECT_GT(start.r, 0.9f);
  EXPECT_LT(start.g, 0.1f);
}

TEST_F(TextTest, TextureRepeatsPerEmWithItsTransformAndIsSwitchedOffAfter) {
  // A 2 x 1 texture, red on the left half, green on the right; at scale 4 in s
  // the colour changes every eighth of an em, from each letter's origin.
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const GLubyte texels[] = {255, 0, 0, 0, 255, 0};
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  // The default minifying filter needs mipmaps, and without them the texture would not be applied.
  // Nearest filtering also keeps red and green from blending at their border.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  COGLTexture2D texture;
  texture.textureName = name;

  // "I": ink from 189/2048 to 380/2048 em, so s * 4 runs 0.37..0.74 and
  // changes colour at s = 1/8 em.
  COGLText text("I", "Liberation Sans", 0.5f);
  text.texture = &texture;
  // With an RGB texture this mode replaces the surface colour by the texel, so exact pixel values
  // can be expected whatever the material.
  text.textureMode = GL_DECAL;
  text.textureScale[0] = 4.0f;
  const float origin = -0.5f * kSansSpace;
  // Samples the middle of each colour stripe, far from its borders. The red point is about -0.030
  // and the green one about 0.016.
  const float redX = origin + (189.0f / kEm + 0.125f) / 2,
              greenX = origin + (0.125f + 380.0f / kEm) / 2;

  lvxtest::GLFramebuffer framebuffer(200, 200);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-0.1, 0.1, 0.0, 0.7, -1.0, 1.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  text.Render(RENDER_MATERIAL);
  const auto pixel = [&](float x) {
    // The view is 0.2 wide on 200 pixels, which puts the samples in columns 69 and 116. Row 100 is
    // halfway up the view, well inside a bar that is about 0.69 tall.
    return framebuffer.Pixel(static_cast<int>((x + 0.1f) / 0.2f * 200.0f), 100);
  };
  EXPECT_EQ(pixel(redX), (std::array<std::uint8_t, 3>{255, 0, 0}));
  EXPECT_EQ(pixel(greenX), (std::array<std::uint8_t, 3>{0, 255, 0}));

  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLfloat matrix[16] = {};
  glGetFloatv(GL_TEXTURE_MATRIX, matrix);
  // The scale of 4 in s was applied through the texture matrix; a 4 left here would stretch
  // whatever is textured next.
  EXPECT_FLOAT_EQ(matrix[0], 1.0f);
}

}  // namespace
