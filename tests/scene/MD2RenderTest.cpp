// Drawing MD2 models: what reaches OpenGL, seen through feedback mode, the
// selection buffer, pixels and state read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assets/MD2Normals.h"
#include "assets/MD2SharedNormals.h"
#include "scene/OGLMD2.h"
#include "tests/support/Feedback.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"

using lvxtest::MD2Builder;
using lvxtest::MD2TestCommand;
using lvxtest::MD2TestFrame;

namespace {

using Vertex = lvxtest::FeedbackVertex;
using Primitive = lvxtest::FeedbackPrimitive;

// Feedback values have been through the projection and back to world units, so they are compared
// with a small margin.
constexpr float kTolerance = 1e-3f;

// Feedback under an orthographic projection spanning -50..50 on every axis
// of a 100 x 100 viewport, in world coordinates.
std::vector<Primitive> Capture(const std::function<void()>& draw) {
  // Has to stay alive until the capture is done, since it provides the 100 x 100 target for the
  // draw.
  lvxtest::GLFramebuffer framebuffer(100, 100);
  return lvxtest::CaptureWorldFeedback(draw, 50.0f, 100);
}

void ExpectVertex(const Vertex& v, float x, float y, float z, const std::string& what) {
  EXPECT_NEAR(v.x, x, kTolerance) << what;
  EXPECT_NEAR(v.y, y, kTolerance) << what;
  EXPECT_NEAR(v.z, z, kTolerance) << what;
}

// Writes a built model to a temporary file and loads it from there, so the tests cover the reader
// as well as the drawing. The caller owns the returned model.
class MD2RenderTest : public lvxtest::GLTest {
 protected:
  std::unique_ptr<COGLMD2> Load(const MD2Builder& builder) {
    const std::string path = lvxtest::WriteTempFile("tris.md2", builder.Build());
    auto model = std::make_unique<COGLMD2>();
    model->LoadFromFile(path);
    // An ASSERT macro returns without a value and cannot be used in a function that returns one,
    // so a failed load is only recorded here.
    EXPECT_TRUE(model->loaded);
    return model;
  }
  // Same as the overload above, but a failed load names the case, for tests that load several
  // models.
  std::unique_ptr<COGLMD2> Load(const MD2Builder& builder, const std::string& what) {
    const std::string path = lvxtest::WriteTempFile("tris.md2", builder.Build());
    auto model = std::make_unique<COGLMD2>();
    model->LoadFromFile(path);
    EXPECT_TRUE(model->loaded) << what;
    return model;
  }
  // Draws in the model's own drawing axes: no turn, no scale.
  static void Untransformed(COGLMD2& model) {
    // A loaded model carries a turn in rotation[0] that stands it upright. With it set to zero,
    // model (X, Y, Z) comes out at (Y, -Z, -X), the axes most expectations here are written in.
    model.rotation[0] = 0.0f;
    model.SetScale(1.0f, 1.0f, 1.0f);
  }
};

TEST_F(MD2RenderTest, DrawsDecodedVerticesWithAxesTurnedTableNormalsAndTFlipped) {
  MD2TestFrame frame{"base", {{2, 4, 3, 0}, {20, 0, 1, 0}, {0, 10, 5, 100}}};
  // Scale and translation differ from axis to axis, so a mix-up of axes cannot pass. Vertex 0 is X
  // = 2 * 0.5 + 1 = 2, Y = 4 - 1 = 3, Z = 3 * 2 = 6, drawn at (3, -6, -2).
  frame.scale[0] = 0.5f;
  frame.scale[2] = 2.0f;
  frame.translate[0] = 1.0f;
  frame.translate[1] = -1.0f;
  MD2Builder builder;
  builder.AddFrame(frame).AddCommand({false, {{0.25f, 0.5f, 0}, {0.75f, 0.5f, 1}, {0.5f, 1, 2}}});
  const auto model = Load(builder);
  Untransformed(*model);
  const auto primitives = Capture([&] { model->Render(0); });
  ASSERT_EQ(primitives.size(), 1u);
  ASSERT_EQ(primitives[0].vertices.size(), 3u);
  // Model (X, Y, Z) = byte * scale + translate is drawn at (Y, -Z, -X).
  const auto& v = primitives[0].vertices;
  ExpectVertex(v[0], 3, -6, -2, "vertex 0");
  ExpectVertex(v[1], -1, -2, -11, "vertex 1");
  ExpectVertex(v[2], 9, -10, -1, "vertex 2");
  EXPECT_FLOAT_EQ(v[0].s, 0.25f);
  EXPECT_FLOAT_EQ(v[0].t, -0.5f);
  EXPECT_FLOAT_EQ(v[2].t, -1.0f);
  // Table normal 100 is (0.716567, -0.681718, -0.147621) in model axes.
  GLfloat normal[4];
  // GL keeps the last normal it was given. The last vertex drawn has index 100, and its normal is
  // turned like a position: (Y, -Z, -X).
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  EXPECT_NEAR(normal[0], -0.681718f, 1e-6f);
  EXPECT_NEAR(normal[1], 0.147621f, 1e-6f);
  EXPECT_NEAR(normal[2], -0.716567f, 1e-6f);
  // The bounds hold every drawn vertex and the origin.
  EXPECT_FLOAT_EQ(model->boundsMin[0], -1.0f);
  EXPECT_FLOAT_EQ(model->boundsMin[1], -10.0f);
  EXPECT_FLOAT_EQ(model->boundsMin[2], -11.0f);
  EXPECT_FLOAT_EQ(model->boundsMax[0], 9.0f);
  // The highest vertex is drawn at y = -2, so the 0 comes from the origin; the same holds for z,
  // where the nearest vertex is at -1.
  EXPECT_FLOAT_EQ(model->boundsMax[1], 0.0f);
  EXPECT_FLOAT_EQ(model->boundsMax[2], 0.0f);
}

TEST_F(MD2RenderTest, InterpolatesTowardTheNextFrameAndDrawsFans) {
  // A square fan in the model's YZ plane that moves 8 along X between frames.
  MD2TestFrame a{"walk1", {{0, 0, 0, 5}, {0, 10, 0, 5}, {0, 10, 10, 5}, {0, 0, 10, 100}}};
  MD2TestFrame b{"walk2", {{8, 0, 0, 0}, {8, 10, 0, 0}, {8, 10, 10, 0}, {8, 0, 10, 0}}};
  MD2Builder builder;
  builder.AddFrame(a).AddFrame(b).AddCommand({true, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}});
  const auto model = Load(builder);
  Untransformed(*model);
  model->Animate();
  model->Animate();  // a quarter of the way to frame 1
  const auto primitives = Capture([&] { model->Render(0); });
  // A fan of four vertices gives 4 - 2 = 2 triangles.
  ASSERT_EQ(primitives.size(), 2u);
  // X runs from 0 to 8 between the frames; a quarter of that is 2, drawn at z = -2.
  for (const Primitive& p : primitives)
    for (const Vertex& v : p.vertices) EXPECT_NEAR(v.z, -2.0f, kTolerance);
  // Both triangles of a fan start at its first vertex.
  ExpectVertex(primitives[0].vertices[0], 0, 0, -2, "fan centre");
  ExpectVertex(primitives[1].vertices[0], 0, 0, -2, "fan centre");
  ExpectVertex(primitives[1].vertices[2], 0, -10, -2, "last fan vertex");
  // The normal is frame 0's, not interpolated: table normal 100, not 0.
  GLfloat normal[4];
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  EXPECT_NEAR(normal[0], -0.681718f, 1e-6f);
  // The bounds follow the blended pose: frame 1 taken whole would give -8.
  EXPECT_FLOAT_EQ(model->boundsMin[2], -2.0f);
}

TEST_F(MD2RenderTest, TransformRestsTheFirstFrameOnTheGroundAndPickingDrawsTheSame) {
  MD2TestFrame frame{"base", {{5, 6, 0}, {1, 2, 7}, {9, 9, 3}}};
  frame.translate[2] = -4.0f;  // the lowest point of the frame
  MD2Builder builder;
  builder.AddFrame(frame).AddCommand({false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}});
  const auto model = Load(builder);
  // The smallest Z byte is 0, and with the translation of -4 that makes the lowest point -4.
  EXPECT_FLOAT_EQ(model->groundOffset, -4.0f);
  // Only the scale is reset. The turn from loading stays, because the upright pose is what this
  // test is about.
  model->SetScale(1.0f, 1.0f, 1.0f);
  model->position[0] = 1.0f;
  model->position[1] = 2.0f;
  model->position[2] = 3.0f;
  // Model (X, Y, Z) ends at (Y, Z - groundOffset, X) + position.
  for (const auto& draw : std::vector<std::function<void()>>{[&] { model->Render(0); },
                                                             [&] { model->RenderForPick(); }}) {
    const auto primitives = Capture(draw);
    ASSERT_EQ(primitives.size(), 1u);
    // Model (5, 6, -4): Z less the ground offset is -4 + 4 = 0, which gives (6, 0, 5) before the
    // position is added.
    ExpectVertex(primitives[0].vertices[0], 1 + 6, 2 + 0, 3 + 5, "lowest vertex");
    ExpectVertex(primitives[0].vertices[1], 1 + 2, 2 + 7, 3 + 1, "vertex 1");
  }
}

TEST_F(MD2RenderTest, SelectionBoxReachesTheOriginOfAFloatingModel) {
  MD2TestFrame frame{"base", {{0, 0, 0}, {4, 0, 0}, {0, 4, 2}}};
  // Keeps the frame clear of its origin on every axis: X and Y span 5 to 9 and Z spans 1 to 3, so
  // a box around the vertices alone would leave the origin out.
  frame.translate[0] = frame.translate[1] = 5.0f;
  frame.translate[2] = 1.0f;
  MD2Builder builder;
  builder.AddFrame(frame).AddCommand({false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}});
  const auto model = Load(builder);
  model->SetScale(1.0f, 1.0f, 1.0f);
  model->position[0] = 10.0f;

  const auto drawn = Capture([&] { model->Render(0); });
  ASSERT_EQ(drawn.size(), 1u);
  float lowest = 1e9f;
  for (const Vertex& v : drawn[0].vertices) lowest = std::min(lowest, v.y);
  EXPECT_NEAR(lowest, 0.0f, kTolerance) << "the model rests on the ground";

  const auto box = Capture([&] { model->RenderSelection(); });
  // A box has twelve edges, and each arrives as one line.
  ASSERT_EQ(box.size(), 12u);
  // Starts beyond anything the view can hold, so the first vertex replaces every value.
  float low[3] = {1e9f, 1e9f, 1e9f}, high[3] = {-1e9f, -1e9f, -1e9f};
  for (const Primitive& line : box) {
    // GL reports a line that restarts the stipple pattern with a token of its own; both kinds are
    // lines.
    EXPECT_EQ(line.token == GL_LINE_TOKEN || line.token == GL_LINE_RESET_TOKEN, true);
    for (const Vertex& v : line.vertices) {
      const float c[3] = {v.x, v.y, v.z};
      for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], c[axis]);
        high[axis] = std::max(high[axis], c[axis]);
      }
    }
  }
  // The model spans (15..19, 0..2, 5..9) in the world; its origin, one
  // groundOffset below the ground at (10, -1, 0), is a corner of the box.
  EXPECT_NEAR(low[0], 10.0f, kTolerance);
  EXPECT_NEAR(low[1], -1.0f, kTolerance);
  EXPECT_NEAR(low[2], 0.0f, kTolerance);
  EXPECT_NEAR(high[0], 19.0f, kTolerance);
  EXPECT_NEAR(high[1], 2.0f, kTolerance);
  EXPECT_NEAR(high[2], 9.0f, kTolerance);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL)) << "enable bits restored";

  model->visible = false;
  // A hidden model draws nothing, with or without its material, and neither does its selection
  // box.
  EXPECT_TRUE(Capture([&] { model->Render(RENDER_MATERIAL); }).empty());
  EXPECT_TRUE(Capture([&] { model->RenderSelection(); }).empty());
}

TEST_F(MD2RenderTest, TextureOnlyWithMaterialAndStateRestoredAfterTransparency) {
  // A triangle covering the centre of the view.
  MD2TestFrame frame{"base", {{0, 0, 0}, {0, 60, 0}, {0, 0, 60}}};
  frame.translate[1] = -20.0f;
  MD2Builder builder;
  builder.AddFrame(frame).AddCommand({false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}});
  const auto model = Load(builder);
  Untransformed(*model);
  // The corners are drawn at (-20, 20), (40, 20) and (-20, -40), so the view's centre, read back
  // below as pixel (50, 50), lies inside the triangle.
  model->position[1] = 20.0f;
  model->transparent = true;
  model->textureMode = GL_DECAL;
  // Differs from the caller's 0.2 set below, so the material read back tells whose value is in
  // force.
  model->diffuse[1] = 0.25f;

  COGLTexture2D red;
  glGenTextures(1, &red.textureName);
  glBindTexture(GL_TEXTURE_2D, red.textureName);
  const GLubyte texels[4 * 3] = {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0};
  // A row is 2 * 3 = 6 bytes. With the default alignment of 4 GL would step 8 bytes to the second
  // row and read past the twelve given.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  // The default minifying filter wants mipmaps. With level 0 alone the texture would be incomplete
  // and GL would draw as if it were off.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  model->texture = &red;

  lvxtest::GLFramebuffer framebuffer(100, 100);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-50, 50, -50, 50, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor4f(0.0f, 1.0f, 0.0f, 1.0f);
  const GLfloat callerDiffuse[4] = {0.1f, 0.2f, 0.3f, 1.0f};
  glMaterialfv(GL_FRONT, GL_DIFFUSE, callerDiffuse);

  // Without the material flag the model takes the caller's current colour, green, and leaves
  // texture binding and material alone.
  model->Render(0);
  EXPECT_EQ(framebuffer.Pixel(50, 50), (std::array<std::uint8_t, 3>{0, 255, 0}));
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  GLfloat material[4];
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, material);
  EXPECT_FLOAT_EQ(material[1], 0.2f) << "the caller's material stays";

  model->Render(RENDER_MATERIAL);
  // In decal mode an RGB texture replaces the incoming colour, so nothing of the green remains.
  EXPECT_EQ(framebuffer.Pixel(50, 50), (std::array<std::uint8_t, 3>{255, 0, 0}));
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  // After a material pass the binding, the texture mode and the material stay as the model set
  // them. The enables, the depth mask and the winding checked below are back to what they were.
  EXPECT_EQ(static_cast<GLuint>(bound), red.textureName);
  GLint mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, GL_DECAL);
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, material);
  EXPECT_FLOAT_EQ(material[1], 0.25f);

  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_TRUE(depthWrites);
  GLint frontFace = 0;
  glGetIntegerv(GL_FRONT_FACE, &frontFace);
  EXPECT_EQ(frontFace, GL_CCW);
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  // A depth of 1 means each matrix pushed while drawing was popped again.
  EXPECT_EQ(depth, 1);
  // red is declared after the model and so destroyed before it; the model must not keep a pointer
  // to it.
  model->texture = nullptr;
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(MD2RenderTest, PickPassNamesTheModelUnlessItIsHidden) {
  const auto model = Load(lvxtest::TriangleModel());
  Untransformed(*model);
  // Runs one pick pass over the whole view and returns the name that was hit, or an empty list if
  // nothing was. Several hits come back as zeros, which the comparison below tells from the single
  // name.
  const auto hits = [&] {
    GLuint buffer[64];
    // GL wants the buffer before selection mode is entered; entering without one is an error.
    glSelectBuffer(64, buffer);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-50, 50, -50, 50, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRenderMode(GL_SELECT);
    glInitNames();
    // Replacing a name needs an entry on the stack, so one is pushed before the model draws.
    glPushName(0);
    model->RenderForPick();
    // Going back to render mode returns the number of hit records. A record holds the count of
    // names, the least and greatest depth and then the names, so the first name is at index 3.
    const GLint count = glRenderMode(GL_RENDER);
    return count == 1 ? std::vector<GLuint>{buffer[3]} : std::vector<GLuint>(count, 0);
  };
  model->visible = false;  // the pick pass looks at the top bit only
  EXPECT_EQ(hits(), std::vector<GLuint>{model->pickName});
  // Being invisible did not take the model out of the pick pass; this does.
  model->SetPickable(false);
  EXPECT_TRUE(hits().empty());
}

TEST_F(MD2RenderTest, FramePositionsOutsideTheAnimationDrawItsNearestFrame) {
  MD2TestFrame a{"walk1", {{0, 0, 0}, {0, 10, 0}, {0, 0, 10}}};
  MD2TestFrame b{"walk2", {{8, 0, 0}, {8, 10, 0}, {8, 0, 10}}};
  MD2Builder builder;
  builder.AddFrame(a).AddFrame(b).AddCommand({false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}});
  const auto model = Load(builder);
  Untransformed(*model);
  // Frames are limited to the valid range: 1000 becomes frame 1, whose X of 8 is drawn at z = -8,
  // and -1000 becomes frame 0, which has no weight at a fraction of zero.
  model->currentFrame = 1000;
  model->nextFrame = -1000;
  model->fraction = 0.0f;
  const auto primitives = Capture([&] { model->Render(0); });
  ASSERT_EQ(primitives.size(), 1u);
  ExpectVertex(primitives[0].vertices[0], 0, 0, -8, "last frame");
}

// The RGB pixels of one lit, textured, depth-tested frame of the model with
// back faces culled, under an orthographic view of -50..50 on a 100 x 100
// framebuffer.
std::vector<std::uint8_t> LitTexturedPixels(COGLMD2& model) {
  lvxtest::GLFramebuffer framebuffer(100, 100);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-50, 50, -50, 50, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  const GLfloat direction[4] = {0.3f, 0.5f, 1.0f, 0.0f};
  // The light's position is transformed by the modelview matrix in force at this call, so it has
  // to follow the glLoadIdentity above. A fourth component of zero makes it a direction.
  glLightfv(GL_LIGHT0, GL_POSITION, direction);
  // Scaling a model also scales its normals; GL has to bring them back to unit length for correct
  // lighting.
  glEnable(GL_NORMALIZE);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  model.Render(RENDER_MATERIAL);
  std::vector<std::uint8_t> pixels(100 * 100 * 3);
  // Rows are packed without padding, to match a buffer of exactly 100 * 100 * 3 bytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, 100, 100, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // Switches off what was switched on, since tests call this several times in one context and then
  // draw by other means.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_NORMALIZE);
  glDisable(GL_LIGHT0);
  glDisable(GL_LIGHTING);
  return pixels;
}

// A 4 x 4 texture of sixteen colours, nearest filtering.
class CCheckerTexture : public COGLTexture2D {
 public:
  CCheckerTexture() {
    GLubyte texels[4 * 4 * 3];
    // Red rises by 10 with each texel, from 80 to 230, so no two texels are alike. Green tells the
    // column and blue the row, which makes a wrong or flipped coordinate visible.
    for (int i = 0; i < 16; ++i) {
      texels[3 * i] = static_cast<GLubyte>(80 + 10 * i);
      texels[3 * i + 1] = static_cast<GLubyte>(i % 4 * 60 + 40);
      texels[3 * i + 2] = static_cast<GLubyte>(i / 4 * 60 + 40);
    }
    glGenTextures(1, &textureName);
    glBindTexture(GL_TEXTURE_2D, textureName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
};

// Two frames of a strip of five vertices and a fan of four, bent out of one
// plane so that each triangle is lit differently, with texture coordinates
// over the whole skin.
MD2Builder BentStripAndFan() {
  const std::vector<lvxtest::MD2TestVertex> first = {
      {0, 0, 0, 143},  {4, 30, 0, 143}, {2, 0, 20, 0},    {0, 30, 20, 143}, {6, 0, 40, 5},
      {2, 40, 0, 143}, {8, 70, 10, 52}, {2, 60, 40, 143}, {0, 40, 40, 100}};
  std::vector<lvxtest::MD2TestVertex> second = first;
  // Shifts the second frame by 6 along Y, so that interpolation has an effect. The largest value
  // becomes 76, well within a byte.
  for (auto& v : second) v.y = static_cast<std::uint8_t>(v.y + 6);
  MD2Builder builder;
  // Every coordinate used below is a whole number of skin pixels at this size, such as 0.125 * 128
  // = 16 and 0.375 * 32 = 12, so a triangle list can state them without rounding.
  builder.AddFrame({"bend1", first}).AddFrame({"bend2", second}).SetSkinSize(128, 32);
  builder.AddCommand({false,
                      {{0.0f, 0.0f, 0},
                       {0.5f, 0.0f, 1},
                       {0.125f, 0.5f, 2},
                       {0.75f, 0.375f, 3},
                       {0.25f, 1.0f, 4}}});
  builder.AddCommand(
      {true, {{0.5f, 0.5f, 5}, {1.0f, 0.25f, 6}, {0.875f, 1.0f, 7}, {0.5f, 1.0f, 8}}});
  return builder;
}

TEST_F(MD2RenderTest, TriangleListDrawsTheSamePixelsAsTheEquivalentStripsAndFans) {
  MD2Builder strips = BentStripAndFan();
  // The triangles are taken from the strip and the fan, and then the commands are emptied, which
  // leaves the model only its triangle list to draw from.
  MD2Builder triangles = BentStripAndFan().AddTrianglesOfCommands().SetCommandWords({});
  const auto fromStrips = Load(strips, "strips");
  const auto fromTriangles = Load(triangles, "triangles");
  ASSERT_EQ(fromTriangles->glCommandCount, 0);
  // A strip of five vertices gives 3 triangles and a fan of four gives 2.
  ASSERT_EQ(fromTriangles->triangleCount, 5);
  CCheckerTexture skin;
  std::vector<std::vector<std::uint8_t>> images;
  for (COGLMD2* model : {fromStrips.get(), fromTriangles.get()}) {
    Untransformed(*model);
    // Moves the model, which spans about 0 to 72 across and 0 to -40 down, into the middle of the
    // view.
    model->position[0] = -30.0f;
    model->position[1] = 20.0f;
    model->texture = &skin;
    model->Animate();
    model->Animate();  // a quarter of the way to frame 1
    images.push_back(LitTexturedPixels(*model));
    // The skin is destroyed before the two models, so they must let go of it.
    model->texture = nullptr;
  }
  std::set<std::array<std::uint8_t, 3>> colours;
  int covered = 0;
  for (std::size_t i = 0; i < images[0].size(); i += 3) {
    const std::array<std::uint8_t, 3> pixel = {images[0][i], images[0][i + 1], images[0][i + 2]};
    colours.insert(pixel);
    // The background is black, so each pixel that differs from it counts as covered.
    covered += pixel != std::array<std::uint8_t, 3>{0, 0, 0};
  }
  // Two empty or evenly coloured images would also be equal. This check and the next make sure the
  // comparison has something to compare.
  EXPECT_GT(covered, 1000) << "the strips face the viewer and are drawn";
  EXPECT_GT(colours.size(), 12u) << "texels and lighting vary over the model";
  EXPECT_TRUE(images[0] == images[1]) << "the two paths agree pixel for pixel";
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_FLOAT_EQ(fromStrips->boundsMin[axis], fromTriangles->boundsMin[axis]);
    EXPECT_FLOAT_EQ(fromStrips->boundsMax[axis], fromTriangles->boundsMax[axis]);
  }
}

TEST_F(MD2RenderTest, TriangleListIsOneTriangleBatchWithCoordinatesOverTheSkinSize) {
  MD2TestFrame frame{"base", {{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}, {0, 10, 10, 0}}};
  MD2Builder builder;
  builder.AddFrame(frame).SetSkinSize(128, 32);
  // Coordinates are in skin pixels and are divided by the skin size: (32, 8) on 128 x 32 gives
  // 0.25 and 0.25, with t negated when drawn. The value -64 gives -0.5, so coordinates outside the
  // skin are not clamped.
  builder.AddTexCoord({32, 8}).AddTexCoord({128, 16}).AddTexCoord({-64, 32});
  // The first three numbers pick vertices and the last three pick texture coordinates; the two
  // sets are independent.
  builder.AddTriangle({{0, 1, 2}, {0, 1, 2}}).AddTriangle({{1, 3, 2}, {1, 1, 0}});
  const auto model = Load(builder, "triangles");
  Untransformed(*model);
  EXPECT_EQ(model->triangleCount, 2);
  const auto primitives = Capture([&] { model->Render(0); });
  ASSERT_EQ(primitives.size(), 2u);
  const auto& v = primitives[0].vertices;
  ASSERT_EQ(v.size(), 3u);
  ExpectVertex(v[1], 10, 0, 0, "vertex 1");
  EXPECT_FLOAT_EQ(v[0].s, 0.25f);
  EXPECT_FLOAT_EQ(v[0].t, -0.25f);
  EXPECT_FLOAT_EQ(v[1].s, 1.0f);
  EXPECT_FLOAT_EQ(v[2].s, -0.5f);
  EXPECT_FLOAT_EQ(v[2].t, -1.0f);
  // The middle corner of the second triangle is vertex 3, (0, 10, 10), drawn at (10, -10, 0).
  ExpectVertex(primitives[1].vertices[1], 10, -10, 0, "second triangle");
  EXPECT_FLOAT_EQ(model->boundsMax[0], 10.0f);
  EXPECT_FLOAT_EQ(model->boundsMin[1], -10.0f);
}

// A model drawn from its triangle list because its commands are missing or
// broken is picked and outlined like any other.
TEST_F(MD2RenderTest, BrokenCommandsFallBackToAGoodTriangleList) {
  const auto good = [] { return lvxtest::TriangleModel().AddTrianglesOfCommands(); };
  // A command is a vertex count followed by s, t and an index for each vertex. The second case
  // names vertex 3 of a model that has 0 to 2; the third promises five vertices, fifteen words,
  // and supplies four words.
  const std::vector<std::pair<std::string, MD2Builder>> cases = {
      {"md2_no_commands", lvxtest::TriangleListModel()},
      {"md2_command_vertex_index_out_of_range",
       good().SetCommandWords({3, 0, 0, 0, 0, 0, 1, 0, 0, 3, 0})},
      {"md2_command_longer_than_words", good().SetCommandWords({5, 0, 0, 0, 0})},
      {"md2_commands_past_end", good().SetField(lvxtest::kMD2GLCommandOffset, 1 << 30)},
      {"md2_negative_command_count", good().SetField(lvxtest::kMD2GLCommandCount, -1)},
  };
  for (const auto& [fault, builder] : cases) {
    lvxtest::ClearMessages();
    const auto model = Load(builder, fault);
    // The missing texture is the only thing reported: falling back to the triangle list is silent.
    EXPECT_EQ(lvxtest::MessageTexts(),
              std::vector<std::string>{"Could not load textures for this model"})
        << fault;
    EXPECT_EQ(model->glCommandCount, 0) << fault;
    EXPECT_EQ(model->triangleCount, 1) << fault;
    Untransformed(*model);
    const auto drawn = Capture([&] { model->Render(RENDER_MATERIAL); });
    ASSERT_EQ(drawn.size(), 1u) << fault;
    ExpectVertex(drawn[0].vertices[2], 0, -10, 0, fault);
    EXPECT_EQ(Capture([&] { model->RenderForPick(); }).size(), 1u) << fault;
    EXPECT_EQ(Capture([&] { model->RenderSelection(); }).size(), 12u) << fault;
    EXPECT_FLOAT_EQ(model->boundsMax[0], 10.0f) << fault;
    EXPECT_FLOAT_EQ(model->boundsMin[1], -10.0f) << fault;
  }
  // With sound commands a broken triangle list is never looked at.
  const auto strips = Load(lvxtest::TriangleModel().AddTriangle({{0, 1, 9}, {7, 7, 7}}), "strips");
  // Corner indices 9 and 7 are out of range, yet the model loads, because the commands are used
  // and no triangle is taken over.
  EXPECT_EQ(strips->triangleCount, 0);
  EXPECT_EQ(strips->triangleCorners, nullptr);
  EXPECT_GT(strips->glCommandCount, 0);
}

TEST_F(MD2RenderTest, CopiesSharingTheirBytesShareTheNormalsWorkedOutTheLastOneFreesThem) {
  MD2TestFrame frame{"base", {{0, 0, 0, 200}, {0, 60, 0, 200}, {0, 0, 60, 200}, {20, 60, 60, 200}}};
  const std::string path = lvxtest::WriteTempFile(
      "bent.md2", MD2Builder()
                      .AddFrame(frame)
                      .AddCommand({false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}})
                      .Build());
  // Counted relative to this, so sets of normals held elsewhere do not matter.
  const std::size_t before = CMD2SharedNormals::SharedCount();
  auto first = std::make_unique<COGLMD2>();
  auto second = std::make_unique<COGLMD2>();
  first->LoadFromFile(path);
  second->LoadFromFile(path);
  ASSERT_TRUE(first->loaded && second->loaded);
  // Two copies loaded from the same bytes add one shared entry, not two.
  EXPECT_EQ(CMD2SharedNormals::SharedCount(), before + 1);
  // The first copy goes before any frame was asked for: the second still
  // works the normals out from the faces.
  first.reset();
  // The normals of a frame are worked out on request, here from the second copy's own frames, the
  // first copy being gone already.
  const std::array<float, 3>* normals = second->computedNormals.ForFrame(0, second->frames);
  ASSERT_NE(normals, nullptr);  // indices past the table
  EXPECT_NEAR(
      normals[0][0] * normals[0][0] + normals[0][1] * normals[0][1] + normals[0][2] * normals[0][2],
      1.0f, 1e-5f);
  auto third = std::make_unique<COGLMD2>();
  third->LoadFromFile(path);
  // The same pointer shows that the third copy joined the existing entry instead of working the
  // normals out again.
  EXPECT_EQ(third->computedNormals.ForFrame(0, third->frames), normals);
  second.reset();
  third.reset();
  // The entry goes with its last user, so the count is back where it started.
  EXPECT_EQ(CMD2SharedNormals::SharedCount(), before);
}

TEST_F(MD2RenderTest, OneNormalIndexOnEveryVertexOfABentModelIsReplacedByComputedNormals) {
  // Real files that light their models by other means leave every index 0.
  // Two faces bent along a shared edge cannot share one true normal.
  const auto Bent = [](std::uint8_t index) {
    MD2TestFrame frame{
        "base", {{0, 0, 0, index}, {0, 60, 0, index}, {0, 0, 60, index}, {20, 60, 60, index}}};
    frame.translate[1] = -20.0f;
    // A strip of four vertices makes two triangles. The fourth vertex has X = 20 while the others
    // lie at 0, which bends the surface along the shared edge.
    return MD2Builder().AddFrame(frame).AddCommand(
        {false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}});
  };
  const auto zero = Load(Bent(0), "every index 0");
  // Index 200 has no table entry, so this model has to use computed normals. It is the reference:
  // equal images mean the model with index 0 was given computed normals too.
  const auto past = Load(Bent(200), "every index past the table");
  std::vector<std::vector<std::uint8_t>> images;
  for (COGLMD2* model : {zero.get(), past.get()}) {
    Untransformed(*model);
    model->position[1] = 20.0f;
    images.push_back(LitTexturedPixels(*model));
  }
  // Offset of the red byte of pixel (50, 50): 50 rows of 100 pixels and 50 more, at 3 bytes each.
  const std::size_t centre = 3 * (50 * 100 + 50);
  EXPECT_GT(images[0][centre], 150) << "lit from the front";
  EXPECT_EQ(images[0], images[1]);

  // A flat model may share one index on purpose: table normal 0 stays.
  MD2TestFrame flat{"base", {{0, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}}};
  const auto triangle = Load(
      MD2Builder().AddFrame(flat).AddCommand({false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}}), "flat");
  Untransformed(*triangle);
  triangle->Render(0);
  GLfloat normal[4];
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  // The table normal is turned into drawing axes like a vertex: (Y, -Z, -X).
  EXPECT_NEAR(normal[0], kMD2Normals[0][1], 1e-6f);
  EXPECT_NEAR(normal[1], -kMD2Normals[0][2], 1e-6f);
  EXPECT_NEAR(normal[2], -kMD2Normals[0][0], 1e-6f);
}

TEST_F(MD2RenderTest, NormalIndexPastTheTableIsLitByTheComputedFaceNormal) {
  // The triangle faces the viewer; table normal 143 points at it too.
  MD2TestFrame frame{"base", {{0, 0, 0, 200}, {0, 60, 0, 200}, {0, 0, 60, 200}}};
  frame.translate[1] = -20.0f;
  MD2TestFrame tableFrame = frame;
  // Same triangle with a valid index, so the two models differ only in where their normal comes
  // from.
  for (auto& v : tableFrame.vertices) v.normal = 143;
  const auto command = MD2TestCommand{false, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}};
  const auto computed = Load(MD2Builder().AddFrame(frame).AddCommand(command), "index 200");
  const auto table = Load(MD2Builder().AddFrame(tableFrame).AddCommand(command), "index 143");
  std::vector<std::array<std::uint8_t, 3>> centres;
  for (COGLMD2* model : {computed.get(), table.get()}) {
    Untransformed(*model);
    model->position[1] = 20.0f;
    const auto pixels = LitTexturedPixels(*model);
    const std::size_t centre = 3 * (50 * 100 + 50);
    centres.push_back({pixels[centre], pixels[centre + 1], pixels[centre + 2]});
  }
  EXPECT_GT(centres[0][0], 150) << "lit from the front";
  EXPECT_EQ(centres[0], centres[1]);
  // Draws once more so that the last normal sent can be read back. The triangle lies in the plane
  // X = 0 and faces the viewer, which is +z in drawing axes.
  computed->Render(0);
  GLfloat normal[4];
  glGetFloatv(GL_CURRENT_NORMAL, normal);
  EXPECT_NEAR(normal[0], 0.0f, 1e-6f);
  EXPECT_NEAR(normal[1], 0.0f, 1e-6f);
  EXPECT_NEAR(normal[2], 1.0f, 1e-6f);
}

TEST_F(MD2RenderTest, StatedNormalsPointingIntoTheModelLightItAsBrightAsTrueOnes) {
  std::vector<int> brightness;
  for (const bool inward : {false, true}) {
    // The two bodies differ only in the flag given to the builder, which decides whether the
    // stated normals point into the body.
    const auto model = Load(lvxtest::TetrahedronModel(inward), inward ? "inward" : "outward");
    Untransformed(*model);
    model->rotation[1] = 30.0f;  // three faces toward the viewer
    model->position[1] = 20.0f;
    const auto pixels = LitTexturedPixels(*model);
    // At most 30,000 values of 255, about 7.7 million, so the sum and its product with 9 below
    // both fit an int.
    int sum = 0;
    for (const std::uint8_t c : pixels) sum += c;
    brightness.push_back(sum);
  }
  // A black image sums to 0, and two black images would pass the comparison that follows.
  EXPECT_GT(brightness[0], 100 * 255) << "the body is drawn and lit";
  // Asks for nine tenths of the brightness and not for equality; faces lit from the wrong side
  // would fall well short of that.
  EXPECT_GE(brightness[1], brightness[0] * 9 / 10) << brightness[1] << " against " << brightness[0];
}

}  // namespace
