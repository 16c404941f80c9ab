/*
 * Exercises the perspective and orthographic viewports directly, without a view around them.
 * CTestHost answers their questions about layout, dragging and tools and records the strings they
 * draw, while CRecordingObject notes how the scene's passes call it and with which GL state. A
 * test sets the host, places a viewport and renders the scene, then reads framebuffer pixels,
 * feedback vertices or selection hits. Checks that call DrawGrid, DrawAxisMarker or project a
 * point depend on a preceding Render, because they use the matrices it leaves behind. The plain
 * TEST cases look at fields, hit testing and the profile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLImage.h"
#include "platform/GL.h"
#include "platform/Profile.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/support/Feedback.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"
#include "view/OGLViewport.h"
#include "view/ViewportHost.h"

namespace {

// Drag state, tool and layout as the view would report them. Strings are not
// drawn; their raster positions are recorded in window pixels.
class CTestHost : public CViewportHost {
 public:
  struct DrawnString {
    std::string text;
    float windowX, windowY;
    bool valid;
  };

  int GetViewportCount() const override { return viewportCount; }
  bool IsDragging() const override { return dragging; }
  bool IsMoveFast() const override { return moveFast; }
  int GetToolMode() const override { return toolMode; }
  bool IsHighlightSelected() const override { return highlightSelected; }
  // The raster position goes through the current matrices, so what is stored shows where the
  // viewport's own projection puts the text. A position that is clipped away is marked as not
  // valid.
  void DrawString(const std::string& text, int x, int y) override {
    glRasterPos2i(x, y);
    GLfloat position[4];
    GLboolean valid = GL_FALSE;
    glGetFloatv(GL_CURRENT_RASTER_POSITION, position);
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    strings.push_back({text, position[0], position[1], valid == GL_TRUE});
  }
  // Fixed metrics: 7 pixels per character, 13 high.
  CSize MeasureString(const std::string& text) override {
    // A label of two characters such as "+X" therefore measures 14 by 13.
    return {7 * static_cast<int>(text.size()), 13};
  }

  int viewportCount = 1;
  bool dragging = false;
  // Has an effect in these tests only together with dragging, so the default host draws as if
  // idle.
  bool moveFast = true;
  int toolMode = TOOL_SELECT;
  bool highlightSelected = false;
  std::vector<DrawnString> strings;
};

// The GL state the scene pass sees, read back when it draws an object.
struct PassState {
  bool depthTest, cullFace, lighting;
  GLint depthFunc, cullFaceMode, polygonMode, shadeModel;
};

// An object that records how the scene's passes call it, and is picked as
// one point at its position.
class CRecordingObject : public COGLObject {
 public:
  // The state has to be read here, during the pass, because the viewport restores much of it
  // before its Render returns. Each call overwrites state, while renders keeps the flags of all
  // calls until a test clears it.
  void Render(std::uint32_t flags) override {
    renders.push_back(flags);
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    state.cullFace = glIsEnabled(GL_CULL_FACE);
    state.lighting = glIsEnabled(GL_LIGHTING);
    glGetIntegerv(GL_DEPTH_FUNC, &state.depthFunc);
    glGetIntegerv(GL_CULL_FACE_MODE, &state.cullFaceMode);
    // GL returns two values for the polygon mode, front and back, so the array needs both places
    // although just the front one is kept.
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    state.polygonMode = modes[0];
    glGetIntegerv(GL_SHADE_MODEL, &state.shadeModel);
  }
  void RenderSelection() override { ++selections; }
  void RenderForPick() override {
    // glLoadName replaces the top of the name stack and is an error on an empty one, so the caller
    // must push a name first. It also has to come before glBegin.
    glLoadName(pickName);
    glBegin(GL_POINTS);
    glVertex3fv(position);
    glEnd();
  }

  std::vector<std::uint32_t> renders;
  int selections = 0;
  PassState state{};
};

class ViewportTest : public lvxtest::GLTest {
 protected:
  // The base class comes first because the GL calls below need its context. The profile values are
  // written before a test constructs a COGLViewport3D, which reads them in its constructor. The GL
  // switches are turned off so that a test can tell whether a viewport put them back.
  void SetUp() override {
    lvxtest::GLTest::SetUp();
    WriteProfileInt("Settings", "Grid", 0);
    WriteProfileInt("Settings", "Axis", 0);
    scene = std::make_unique<COGLScene>();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  }
  // The scene is destroyed while the context still exists, and the error check follows so that it
  // covers this as well. glGetError also needs the context, so the base class comes last.
  void TearDown() override {
    scene.reset();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    lvxtest::GLTest::TearDown();
  }

  // The object is handed to the scene and is not deleted here. The returned pointer serves to read
  // the records while the scene lives.
  CRecordingObject* AddSelectedObject() {
    auto* object = new CRecordingObject;
    scene->AddObject(object);
    scene->SetSelected(object);
    return object;
  }

  // Writes the rectangle straight into the fields. x and y are the lower left corner in window
  // pixels, as GL counts them.
  static void Place(COGLViewport& viewport, int x, int y, int width, int height) {
    viewport.x = x;
    viewport.y = y;
    viewport.width = width;
    viewport.height = height;
  }

  static void Clear(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // A 4 x 4 picture of one colour as the scene's background image.
  void LoadBackgroundImage(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> bits(static_cast<size_t>(COGLImage::RowBytes(4)) * 4);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        // RowBytes gives the distance between rows, so the offset stays right for widths whose
        // rows need padding.
        std::uint8_t* p = &bits[static_cast<size_t>(row * COGLImage::RowBytes(4) + col * 3)];
        p[0] = b;
        p[1] = g;
        p[2] = r;
      }
    const std::string path = lvxtest::TempPath("background.bmp");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    WriteBMP(4, 4, bits.data(), file);
    // Closing flushes the buffered bytes, so this has to happen before the scene opens the same
    // path.
    std::fclose(file);
    ASSERT_TRUE(scene->LoadBackgroundImage(path));
    scene->backgroundImageMode = BG_ZOOM;
  }

  CTestHost host;
  std::unique_ptr<COGLScene> scene;
};

using Rgb = std::array<std::uint8_t, 3>;
const Rgb red = {255, 0, 0}, green = {0, 255, 0}, blue = {0, 0, 255}, white = {255, 255, 255};

// A width of 100 from x 0 accepts 0 to 100, which is 101 columns, and a height of 50 from y 10
// accepts 10 to 60. The outside cases lie one pixel beyond each edge.
TEST(ViewportHitTest, BothEdgesAreInside) {
  CTestHost host;
  COGLViewport2D viewport(&host);
  viewport.x = 0;
  viewport.y = 10;
  viewport.width = 100;
  viewport.height = 50;
  struct Case {
    int px, py;
    bool inside;
  };
  const Case cases[] = {{0, 10, true},   {100, 60, true},  {100, 10, true}, {50, 35, true},
                        {-1, 35, false}, {101, 35, false}, {50, 9, false},  {50, 61, false}};
  for (const Case& c : cases)
    EXPECT_EQ(viewport.HitTest(c.px, c.py), c.inside) << c.px << "," << c.py;
}

TEST(ViewportDrawMode, SixModesSetTheStateOthersAreOnlyStored) {
  CTestHost host;
  COGLViewport3D viewport(&host);
  EXPECT_EQ(viewport.drawMode, DRAW_SHADED);
  struct Case {
    int mode;
    GLenum polygon, shade;
    bool lighting;
    GLenum depth, cull;
  };
  // A 0 for depth or cull means that the test is left off when drawing. The point modes have
  // neither, the line modes have depth without culling, and the filled modes have both.
  const Case cases[] = {
      {0, GL_POINT, GL_FLAT, false, 0, 0},
      {1, GL_POINT, GL_SMOOTH, true, 0, 0},
      {32, GL_LINE, GL_FLAT, false, GL_LEQUAL, 0},
      {33, GL_LINE, GL_SMOOTH, true, GL_LEQUAL, 0},
      {65, GL_FILL, GL_FLAT, true, GL_LEQUAL, GL_BACK},
      {129, GL_FILL, GL_SMOOTH, true, GL_LEQUAL, GL_BACK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    viewport.SetDrawMode(c.mode);
    EXPECT_EQ(viewport.drawMode, c.mode);
    EXPECT_EQ(viewport.polygonMode, c.polygon);
    EXPECT_EQ(viewport.shadeModel, c.shade);
    EXPECT_EQ(viewport.lighting, c.lighting);
    EXPECT_EQ(viewport.depthFunc, c.depth);
    EXPECT_EQ(viewport.cullFace, c.cull);
  }
  viewport.SetDrawMode(DRAW_WIREFRAME_FAST);
  // Mode 2 is not in the table, so only drawMode changes. The other fields must still show the
  // unlit, flat line state that the call before it set.
  viewport.SetDrawMode(2);
  EXPECT_EQ(viewport.drawMode, 2);
  EXPECT_EQ(viewport.polygonMode, static_cast<unsigned>(GL_LINE));
  EXPECT_EQ(viewport.shadeModel, static_cast<unsigned>(GL_FLAT));
  EXPECT_FALSE(viewport.lighting);
  EXPECT_EQ(viewport.depthFunc, static_cast<unsigned>(GL_LEQUAL));
}

// A perspective viewport reads both switches when it is constructed and writes them back when it
// is destroyed. The inner scopes end its life at a known point, before the profile is read.
TEST(ViewportProfile, PerspectiveKeepsGridAndAxisOrthographicAlwaysShowsItsGrid) {
  CTestHost host;
  ASSERT_TRUE(WriteProfileInt("Settings", "Grid", 1));
  ASSERT_TRUE(WriteProfileInt("Settings", "Axis", 0));
  {
    COGLViewport3D viewport(&host);
    EXPECT_TRUE(viewport.showGrid);
    EXPECT_FALSE(viewport.showAxis);
    viewport.showGrid = false;
    viewport.showAxis = true;
  }
  // The default of -1 would show up if the key were missing, so it cannot be taken for a stored 0.
  EXPECT_EQ(GetProfileInt("Settings", "Grid", -1), 0);
  EXPECT_EQ(GetProfileInt("Settings", "Axis", -1), 1);
  {
    COGLViewport3D viewport(&host);
    EXPECT_FALSE(viewport.showGrid);
    EXPECT_TRUE(viewport.showAxis);
  }
  ASSERT_TRUE(WriteProfileInt("Settings", "Grid", 0));
  {
    // The orthographic viewport shows its grid although the profile says 0, and the stored value
    // is still 0 after it has gone, so it does not write its own switch back.
    COGLViewport2D viewport(&host);
    EXPECT_TRUE(viewport.showGrid);
  }
  EXPECT_EQ(GetProfileInt("Settings", "Grid", -1), 0);
}

// Without an image, one viewport keeps what the view has cleared and several fill their own
// rectangle. An image covers either result, except during a drag with moveFast set, when the case
// falls back to the one without an image.
TEST_F(ViewportTest, PerspectiveBackgroundByViewportCountDragAndImage) {
  struct Case {
    const char* name;
    bool image, dragging, moveFast;
    int count;
    Rgb inside;
  };
  const Case cases[] = {
      {"one viewport leaves the view's clear", false, false, true, 1, red},
      {"four viewports fill with the background colour", false, false, true, 4, blue},
      {"the image covers one viewport", true, false, true, 1, green},
      {"the image covers one of four", true, false, true, 4, green},
      {"a slow drag still draws the image", true, true, false, 1, green},
      {"a fast drag drops the image, one viewport", true, true, true, 1, red},
      {"a fast drag drops the image, four viewports", true, true, true, 4, blue},
  };
  lvxtest::GLFramebuffer frame(100, 100);
  // Green is left as the scene has it, and the blue results rely on it being 0.
  scene->backgroundColor[0] = 0;
  scene->backgroundColor[2] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.image)
      LoadBackgroundImage(0, 255, 0);
    else
      scene->ClearBackgroundImage();
    host.viewportCount = c.count;
    host.dragging = c.dragging;
    host.moveFast = c.moveFast;
    COGLViewport3D viewport(&host);
    viewport.showGrid = false;
    // The viewport takes the right half of the frame, so x 75 lies inside it and x 25 must keep
    // the red of the clear.
    Place(viewport, 50, 0, 50, 100);
    Clear(1, 0, 0);
    viewport.Render(scene.get());
    EXPECT_EQ(frame.Pixel(75, 50), c.inside);
    EXPECT_EQ(frame.Pixel(25, 50), red);  // outside the viewport's rectangle
  }
}

TEST_F(ViewportTest, InvisibleOrEmptyViewportsDrawNothing) {
  lvxtest::GLFramebuffer frame(100, 100);
  CRecordingObject* object = AddSelectedObject();
  // With four viewports a perspective viewport that did draw would fill its rectangle with the
  // background colour, so even an empty scene would leave a trace.
  host.viewportCount = 4;
  struct Case {
    bool visible;
    int width, height;
  };
  const Case cases[] = {{false, 100, 100}, {true, 0, 100}, {true, 100, 0}, {true, -5, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.visible << " " << c.width << "x" << c.height);
    COGLViewport3D perspective(&host);
    COGLViewport2D orthographic(&host);
    // The casts give both pointers one type, which the braced list needs for the loop to deduce
    // its element type.
    for (COGLViewport* viewport :
         {static_cast<COGLViewport*>(&perspective), static_cast<COGLViewport*>(&orthographic)}) {
      Place(*viewport, 0, 0, c.width, c.height);
      viewport->visible = c.visible;
      viewport->showGrid = true;
      Clear(1, 0, 0);
      viewport->Render(scene.get());
      EXPECT_EQ(frame.Pixel(50, 50), red);
    }
  }
  // The object and the host live through all the cases, so empty records here mean that none of
  // the eight renders reached them.
  EXPECT_TRUE(object->renders.empty());
  EXPECT_EQ(object->selections, 0);
  EXPECT_TRUE(host.strings.empty());
}

TEST_F(ViewportTest, DrawModeStateReachesTheScenePass) {
  CRecordingObject* object = AddSelectedObject();
  lvxtest::GLFramebuffer frame(64, 64);
  COGLViewport3D viewport(&host);
  Place(viewport, 0, 0, 64, 64);
  viewport.showGrid = false;
  struct Case {
    int mode;
    bool depthTest, cullFace, lighting;
    GLint polygon, shade;
  };
  // The order matters for the last row: mode 2 sets nothing itself and must draw with the state
  // left by 129, the row before it.
  const Case cases[] = {
      {0, false, false, false, GL_POINT, GL_FLAT}, {1, false, false, true, GL_POINT, GL_SMOOTH},
      {32, true, false, false, GL_LINE, GL_FLAT},  {33, true, false, true, GL_LINE, GL_SMOOTH},
      {65, true, true, true, GL_FILL, GL_FLAT},    {129, true, true, true, GL_FILL, GL_SMOOTH},
      {2, true, true, true, GL_FILL, GL_SMOOTH},  // keeps the state of the mode before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    viewport.SetDrawMode(c.mode);
    viewport.Render(scene.get());
    ASSERT_FALSE(object->renders.empty());
    // The scene pass hands the mode number to the object unchanged as its flags, even for a mode
    // without a state of its own.
    EXPECT_EQ(object->renders.back(), static_cast<std::uint32_t>(c.mode));
    const PassState& s = object->state;
    EXPECT_EQ(s.depthTest, c.depthTest);
    // The depth function is compared only when the test is on, as it has no effect otherwise; the
    // cull face below is treated alike.
    if (c.depthTest) {
      EXPECT_EQ(s.depthFunc, GL_LEQUAL);
    }
    EXPECT_EQ(s.cullFace, c.cullFace);
    if (c.cullFace) {
      EXPECT_EQ(s.cullFaceMode, GL_BACK);
    }
    EXPECT_EQ(s.lighting, c.lighting);
    EXPECT_EQ(s.polygonMode, c.polygon);
    EXPECT_EQ(s.shadeModel, c.shade);
    // The enable, depth and polygon groups are restored afterwards.
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
  }
}

TEST_F(ViewportTest, DragStateDecidesHowTheSelectedObjectIsDrawn) {
  CRecordingObject* object = AddSelectedObject();
  lvxtest::GLFramebuffer frame(64, 64);
  struct Case {
    const char* name;
    bool dragging, moveFast, highlight;
    int tool;
    bool drawn, frameDrawn;
  };
  // In the perspective pass the object is left out when a fast drag moves, rotates or scales it.
  // The selection frame appears when highlighting is on or a fast drag is under way, so a fast pan
  // draws both the object and its frame.
  const Case cases[] = {
      {"idle", false, true, false, TOOL_MOVE, true, false},
      {"idle, highlighted", false, true, true, TOOL_SELECT, true, true},
      {"fast move", true, true, false, TOOL_MOVE, false, true},
      {"fast rotate", true, true, false, TOOL_ROTATE, false, true},
      {"fast scale", true, true, false, TOOL_SCALE, false, true},
      {"fast pan", true, true, false, TOOL_PAN, true, true},
      {"slow move", true, false, false, TOOL_MOVE, true, false},
      {"slow move, highlighted", true, false, true, TOOL_MOVE, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.dragging = c.dragging;
    host.moveFast = c.moveFast;
    host.highlightSelected = c.highlight;
    host.toolMode = c.tool;

    COGLViewport3D perspective(&host);
    Place(perspective, 0, 0, 64, 64);
    // The same object serves both viewports, so its records are emptied before each render.
    object->renders.clear();
    object->selections = 0;
    perspective.Render(scene.get());
    EXPECT_EQ(object->renders.size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(object->selections, c.frameDrawn ? 1 : 0);

    // The orthographic pass draws the selected object as its frame exactly
    // when the perspective pass skips it, otherwise as wireframe with axes.
    COGLViewport2D orthographic(&host);
    Place(orthographic, 0, 0, 64, 64);
    object->renders.clear();
    object->selections = 0;
    orthographic.Render(scene.get());
    EXPECT_EQ(object->selections, c.drawn ? 0 : 1);
    // 0x1020 is 0x20, the mode 32 that draws unlit lines, together with the flag 0x1000 for the
    // axes. It does not depend on the perspective viewport's draw mode.
    EXPECT_EQ(object->renders,
              c.drawn ? std::vector<std::uint32_t>{0x1020} : std::vector<std::uint32_t>{});
  }
}

TEST_F(ViewportTest, ProjectionsCentreTheCameraTargetInTheViewportRectangle) {
  lvxtest::GLFramebuffer frame(300, 300);
  // Sends one world point through the matrices left by the last Render and returns its window
  // position. A clipped point gives no feedback; the result is then -1 for all coordinates, which
  // fails the comparisons instead of indexing an empty vector.
  auto project = [](float wx, float wy, float wz) {
    const auto drawn = lvxtest::CaptureFeedback([&] {
      glBegin(GL_POINTS);
      glVertex3f(wx, wy, wz);
      glEnd();
    });
    EXPECT_EQ(drawn.size(), 1u);
    return drawn.empty() ? lvxtest::FeedbackVertex{-1, -1, -1} : drawn[0].vertices[0];
  };

  COGLViewport3D perspective(&host);
  perspective.showGrid = false;
  perspective.Camera().SetPerspective();
  Place(perspective, 20, 10, 200, 100);
  perspective.Render(scene.get());
  // The camera looks at (0, 1, 0), which must land in the middle of the rectangle: 20 + 200 / 2 =
  // 120 and 10 + 100 / 2 = 60.
  auto p = project(0, 1, 0);
  EXPECT_NEAR(p.x, 120, 1e-3);
  EXPECT_NEAR(p.y, 60, 1e-3);

  // Orthographic "Front": 1.5 units across the shorter side, zoom 0.625.
  struct Case {
    int width, height;
    float expectedX, expectedY;
  };
  // The distance from the centre to the edge is 1.5 on the shorter side and 3 on the longer. For
  // 200 by 100 the point (1, 1, 0) gives x = 20 + 100 * 1.2083 = 140.83 and y = 10 + 50 * 1.4167 =
  // 70.83. Both are 20.83 pixels from the centre, so the scale is the same in both directions, and
  // the tall viewport must give the same offsets.
  const Case cases[] = {
      {200, 100, 20 + 100 * (1 + 0.625f / 3.0f), 10 + 50 * (1 + 0.625f / 1.5f)},
      {100, 200, 20 + 50 * (1 + 0.625f / 1.5f), 10 + 100 * (1 + 0.625f / 3.0f)},
  };
  for (const Case& c : cases) {
    COGLViewport2D orthographic(&host);
    orthographic.showGrid = false;
    Place(orthographic, 20, 10, c.width, c.height);
    orthographic.Render(scene.get());
    p = project(1, 1, 0);
    EXPECT_NEAR(p.x, c.expectedX, 1e-2) << c.width;
    EXPECT_NEAR(p.y, c.expectedY, 1e-2) << c.width;
  }
}

TEST_F(ViewportTest, PickUsesAFiveByFivePixelRegionAroundThePoint) {
  auto* object = new CRecordingObject;
  scene->AddObject(object);
  COGLViewport3D perspective(&host);
  COGLViewport2D orthographic(&host);
  perspective.visible = false;  // hidden viewports can still be picked
  for (COGLViewport* viewport :
       {static_cast<COGLViewport*>(&perspective), static_cast<COGLViewport*>(&orthographic)}) {
    SCOPED_TRACE(viewport->IsOrtho() ? "orthographic" : "perspective");
    // The origin lies at the middle, pixel (50, 40) of a 100 x 80 viewport.
    Place(*viewport, 300, 200, 100, 80);
    struct Case {
      int px, py;
      bool hit;
    };
    // The points are relative to the viewport's corner, not to the window, which is why 300 and
    // 200 do not appear in them. An offset of 2 from the middle still hits and an offset of 3
    // misses, which gives 2 + 1 + 2 = 5 pixels.
    const Case cases[] = {{50, 40, true},  {52, 38, true},  {48, 42, true},
                          {53, 40, false}, {50, 43, false}, {10, 10, false}};
    for (const Case& c : cases) {
      GLuint hits[64];
      // The buffer must be named before selection mode is entered, and the name stack can be
      // filled only after that. The pushed 0 is the entry that glLoadName later replaces.
      glSelectBuffer(64, hits);
      glRenderMode(GL_SELECT);
      glInitNames();
      glPushName(0);
      viewport->Pick(c.px, c.py, scene.get());
      // Leaving selection mode returns the number of hit records.
      const GLint count = glRenderMode(GL_RENDER);
      EXPECT_EQ(count, c.hit ? 1 : 0) << c.px << "," << c.py;
      if (count == 1) {
        // A hit record starts with the number of names, the nearest depth and the farthest depth,
        // so with one name on the stack that name is at index 3.
        EXPECT_EQ(hits[3], object->pickName);
      }
    }
    // An empty viewport must add no hit, not even for a point at its own corner.
    viewport->width = 0;
    GLuint hits[64];
    glSelectBuffer(64, hits);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    viewport->Pick(0, 0, scene.get());
    EXPECT_EQ(glRenderMode(GL_RENDER), 0);
  }
}

TEST_F(ViewportTest, PerspectiveGridLinesAndOrthographicGridFacesItsCamera) {
  lvxtest::GLFramebuffer frame(100, 100);
  COGLViewport3D perspective(&host);
  perspective.Camera().SetTop();
  Place(perspective, 0, 0, 100, 100);
  perspective.showGrid = false;
  // Render sets the projection and camera for the capture below. The grid is switched off so that
  // the capture holds the lines of the explicit DrawGrid call alone.
  perspective.Render(scene.get());
  auto lines = lvxtest::CaptureFeedback([&] { perspective.DrawGrid(3, 12); });
  // Outline (4), two centre lines, 2 x 6 pairs of parallels.
  EXPECT_EQ(lines.size(), 4u + 2u + 24u);

  for (auto set : {&COGLCamera2D::SetTop, &COGLCamera2D::SetFront, &COGLCamera2D::SetLeft,
                   &COGLCamera2D::SetRight}) {
    COGLViewport2D orthographic(&host);
    (orthographic.Camera().*set)();
    orthographic.camera->distance = 12;  // zoomed out until the whole grid is seen
    SCOPED_TRACE(orthographic.camera->GetName());
    Place(orthographic, 0, 0, 100, 100);
    orthographic.showGrid = false;
    orthographic.Render(scene.get());
    lines = lvxtest::CaptureFeedback([&] { orthographic.DrawGrid(3, 12); });
    ASSERT_EQ(lines.size(), 30u);
    // Facing the camera, the grid's outline spans the view in both directions
    // (an edge-on grid would collapse to one line).
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Collects the bounds of all line ends in window pixels. The viewport is 100 pixels wide and
    // high, so the grid has to cover more than half of it both ways.
    for (const auto& line : lines)
      for (const auto& v : line.vertices) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
      }
    EXPECT_GT(maxX - minX, 50);
    EXPECT_GT(maxY - minY, 50);
  }
}

TEST_F(ViewportTest, OrthographicGridDashesItsParallels) {
  lvxtest::GLFramebuffer frame(100, 100);
  COGLViewport2D orthographic(&host);
  orthographic.Camera().SetTop();
  Place(orthographic, 0, 0, 100, 100);
  // A white ground lets the test count grid pixels as those that are not white.
  Clear(1, 1, 1);
  orthographic.Render(scene.get());
  // Count grey pixels up the column that holds a line most.
  auto litInBestColumn = [&](int from, int to) {
    int best = 0;
    for (int col = from; col <= to; ++col) {
      int lit = 0;
      for (int row = 20; row < 80; ++row) lit += frame.Pixel(col, row) != white;
      best = std::max(best, lit);
    }
    return best;
  };
  // Top view: world x to the right, 0.625 * 50 / 1.5 pixels per unit; the
  // centre line at x 0, the first dashed parallel at x 0.5 (pixel ~60).
  EXPECT_EQ(litInBestColumn(48, 51), 60);
  // The scale is 0.625 * 50 / 1.5 = 20.83 pixels per unit, so x 0.5 lies at 50 + 10.4 = 60.4,
  // inside the columns 58 to 62. Between 24 and 36 of 60 rows means that roughly half of the line
  // is drawn.
  const int dashed = litInBestColumn(58, 62);
  EXPECT_GE(dashed, 24);
  EXPECT_LE(dashed, 36);
  EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
}

TEST_F(ViewportTest, AxisMarkerSitsInTheCornerAtAFixedSizeFromOneList) {
  lvxtest::GLFramebuffer frame(400, 300);
  // One viewport serves all the cases, because the test also checks that its display list is kept
  // from one to the next.
  COGLViewport3D viewport(&host);
  viewport.showGrid = false;
  struct Case {
    int x, y, width, height;
    float addDistance, azimuth;
  };
  const Case cases[] = {{0, 0, 200, 150, 0, 0},
                        {0, 0, 200, 150, -4, 0},  // zoomed in
                        {100, 50, 300, 250, 3, 40}};
  float lengthPerHeight = -1;
  GLuint list = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Place(viewport, c.x, c.y, c.width, c.height);
    // Puts the camera back to a known position, so the distance and azimuth of one case do not add
    // to those of the case before.
    viewport.Camera().SetFront();
    viewport.Camera().AddDistance(c.addDistance);
    viewport.Camera().RotateAzimuth(c.azimuth);
    viewport.Render(scene.get());
    const auto lines = lvxtest::CaptureFeedback([&] { viewport.DrawAxisMarker(); });
    ASSERT_EQ(lines.size(), 3u + 4u + 4u);
    // The margin comes from the width and is used for both directions. It is cut to a whole pixel:
    // 200 * 0.065 gives 13 and 300 * 0.065 = 19.5 gives 19, so the last marker starts at (119,
    // 69).
    const int margin = static_cast<int>(c.width * 0.065);
    EXPECT_NEAR(lines[0].vertices[0].x, c.x + margin, 1e-2);
    EXPECT_NEAR(lines[0].vertices[0].y, c.y + margin, 1e-2);
    // The green axis points straight up the screen; its length follows the
    // viewport's height only, not the camera.
    const auto& yAxis = lines[3].vertices;
    EXPECT_NEAR(yAxis[1].x, yAxis[0].x, 1e-3);
    const float length = yAxis[1].y - yAxis[0].y;
    EXPECT_GT(length, 5);
    // The first case sets the ratio and the later ones must match it, although the height goes
    // from 150 to 250 and the camera moves.
    if (lengthPerHeight < 0) lengthPerHeight = length / c.height;
    EXPECT_NEAR(length / c.height, lengthPerHeight, 1e-4);
    // The list number is remembered after the first drawing. A later change would mean that the
    // marker had been built again.
    if (list == 0) list = viewport.axisList;
    EXPECT_NE(viewport.axisList, 0u);
    EXPECT_EQ(viewport.axisList, list);
    EXPECT_TRUE(glIsList(list));
  }
}

TEST_F(ViewportTest, OrthographicNameAndLabelsAtTheirRasterPositions) {
  struct Case {
    // A pointer to the member function that selects the camera's direction, so one loop can run
    // through all four.
    void (COGLCamera2D::*set)();
    const char *name, *top, *bottom, *left, *right;
  };
  // Left and Right look along the same axis from opposite sides, so their horizontal labels are
  // swapped while the vertical ones agree.
  const Case cases[] = {
      {&COGLCamera2D::SetTop, "Top", "-Z", "+Z", "-X", "+X"},
      {&COGLCamera2D::SetFront, "Front", "+Y", "-Y", "-X", "+X"},
      {&COGLCamera2D::SetLeft, "Left", "+Y", "-Y", "-Z", "+Z"},
      {&COGLCamera2D::SetRight, "Right", "+Y", "-Y", "+Z", "-Z"},
  };
  lvxtest::GLFramebuffer frame(300, 300);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    COGLViewport2D viewport(&host);
    (viewport.Camera().*c.set)();
    Place(viewport, 10, 20, 201, 151);
    host.strings.clear();
    viewport.Render(scene.get());
    // The name comes first, followed by the top, bottom, left and right labels; the comparison
    // below goes by this order.
    ASSERT_EQ(host.strings.size(), 5u);
    // Labels are 14 x 13 with the test host's metrics.
    const struct {
      const char* text;
      float x, y;
    } expected[] = {
        {c.name, 2, 3}, {c.top, 93, 143}, {c.bottom, 93, 2}, {c.left, 2, 72}, {c.right, 188, 72}};
    // The expected positions are relative to the viewport, so its corner (10, 20) is added. The
    // top label is centred at (201 - 14) / 2 = 93, rounded down, and therefore appears at window x
    // 103.
    for (size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(host.strings[i].text, expected[i].text);
      EXPECT_TRUE(host.strings[i].valid);
      EXPECT_NEAR(host.strings[i].windowX, 10 + expected[i].x, 1e-3);
      EXPECT_NEAR(host.strings[i].windowY, 20 + expected[i].y, 1e-3);
    }

    // The name and the labels belong to the grid, so switching it off must leave no strings at
    // all.
    viewport.showGrid = false;
    host.strings.clear();
    viewport.Render(scene.get());
    EXPECT_TRUE(host.strings.empty());
  }
}

}  // namespace
