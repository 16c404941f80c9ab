/*
 * Tests a COGLView from creation to destruction: layout, drawing, context nesting, fonts, captions
 * and settings. The fixture installs a hub that returns the view under test and records the
 * captions it sets, then creates the view and runs its initial update. Most drawing tests set
 * fields of the view, its viewports or its scene, render to a memory image and read single pixels
 * back or compare whole frames. The hub is shared program state, so the previous one is put back
 * after each test.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "assets/OGLTexture2D.h"
#include "core/Hub.h"
#include "platform/GL.h"
#include "platform/GLContext.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/TestEnvironment.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

// Stands in for the application: it answers with the one view under test, passes context requests
// on to it and keeps the last captions for inspection. The view pointer is borrowed, and the
// fixture owns both objects.
class CViewHub : public CHub {
 public:
  explicit CViewHub(COGLView* view) : view(view) {}
  COGLView* ActiveView() override { return view; }
  bool MakeActiveViewCurrent() override { return view->MakeCurrent(); }
  void ReleaseActiveViewCurrent() override { view->ReleaseCurrent(); }
  void SetMainWindowCaption(const std::string& text) override { caption = text; }
  void SetSceneWindowCaption(const std::string& text) override { sceneCaption = text; }
  COGLView* view;
  std::string caption, sceneCaption;
};

// A view with its window, made the active one, after its initial update.
class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lvxtest::ClearMessages();
    view = std::make_unique<COGLView>();
    hub = std::make_unique<CViewHub>(view.get());
    // Installed before the view is created, because the initial update already sets captions,
    // which must land in this hub. The returned pointer is kept for TearDown.
    previous = SetHub(hub.get());
    ASSERT_TRUE(view->OnCreate());
    view->OnInitialUpdate();
  }
  void TearDown() override {
    // The view goes first, while its own hub is still installed, so calls made during its
    // destruction do not reach another hub.
    view.reset();
    SetHub(previous);
  }

  // BGR pixel of a frame drawn off screen at width x height.
  std::array<int, 3> PixelAt(const std::vector<std::uint8_t>& bits, int width, int x, int y) {
    // Rows are padded to a multiple of four bytes: a width of 101 takes 303 bytes and so a row of
    // 304. Leaving the padding out would skew every row after the first.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // Row 0 is the bottom of the picture, so a larger y lies higher up.
    const std::uint8_t* p = &bits[row * y + x * 3];
    // The stored order is blue, green, red. It is turned round so that expected colours read as
    // red, green, blue.
    return {p[2], p[1], p[0]};
  }

  std::unique_ptr<COGLView> view;
  std::unique_ptr<CViewHub> hub;
  CHub* previous = nullptr;
};

TEST_F(ViewTest, InitialUpdateMakesTheDefaultLightAndNamedCameras) {
  ASSERT_NE(view->scene, nullptr);
  // Asserted because the next line indexes the list.
  ASSERT_EQ(view->scene->lights.size(), 1u);
  COGLLight* light = view->scene->lights[0];
  EXPECT_NE(dynamic_cast<COGLPointLight*>(light), nullptr);
  EXPECT_EQ(light->name, "Default");
  EXPECT_EQ(hub->caption, "Lumivex");
  EXPECT_EQ(hub->sceneCaption, "Scene");
  const char* names[4] = {"Perspective", "Front", "Top", "Left"};
  for (int i = 0; i < 4; ++i) EXPECT_STREQ(view->viewports[i]->camera->GetName(), names[i]);
  EXPECT_FLOAT_EQ(dynamic_cast<COGLViewport3D*>(view->viewports[0])->fov, 45.0f);
}

// Halves are rounded down, 401 to 200 and 301 to 150. The right column starts at 200 + 2 = 202 and
// is 401 - 202 = 199 wide, and the upper row starts at 151 and is 150 high. Columns 199 to 201 and
// rows 148 to 150 belong to no viewport.
TEST_F(ViewTest, FourViewportLayoutOf401By301) {
  view->viewportCount = 4;
  view->OnSize(401, 301);
  EXPECT_EQ(view->halfWidth, 200);
  EXPECT_EQ(view->halfHeight, 150);
  // Each row is x, y, width, height with y counted from the bottom, so viewport 0 is the upper
  // right one.
  const int expected[4][4] = {
      {202, 151, 199, 150}, {0, 151, 199, 150}, {0, 0, 199, 148}, {202, 0, 199, 148}};
  for (int i = 0; i < 4; ++i) {
    const COGLViewport* v = view->viewports[i];
    EXPECT_EQ((std::array<int, 4>{v->x, v->y, v->width, v->height}),
              (std::array<int, 4>{expected[i][0], expected[i][1], expected[i][2], expected[i][3]}))
        << "viewport " << i;
  }
  // A minimised window (zero height) keeps the layout.
  view->OnSize(401, 0);
  EXPECT_EQ(view->viewports[3]->width, 199);
  EXPECT_EQ(view->clientHeight, 301);
}

// With one viewport shown, a resize gives the whole client area to the active one, and the others
// keep their old rectangles until four are shown again. Viewport 0 therefore still has the width
// 199 from 401, and only the last resize moves it to 640 / 2 + 2 = 322.
TEST_F(ViewTest, OneViewportResizeChangesOnlyTheActiveOne) {
  view->viewportCount = 4;
  view->OnSize(401, 301);
  view->viewportCount = 1;
  view->activeViewport = 2;
  view->OnSize(640, 480);
  EXPECT_EQ(view->viewports[2]->width, 640);
  EXPECT_EQ(view->viewports[2]->height, 480);
  EXPECT_EQ(view->viewports[0]->width, 199);
  view->viewportCount = 4;
  view->OnSize(640, 480);
  EXPECT_EQ(view->viewports[0]->x, 322);
}

// The scene's background colour is used only when the perspective viewport is shown alone. A
// single orthographic viewport and the four together clear to a grey of 191.
TEST_F(ViewTest, ClearColourDependsOnTheViewportsShown) {
  view->scene->backgroundColor[0] = 1.0f;  // red background
  view->scene->backgroundColor[1] = 0.0f;
  view->scene->backgroundColor[2] = 0.0f;
  view->scene->lights[0]->marker->visible = false;  // nothing in the corner
  std::vector<std::uint8_t> bits;
  struct Case {
    int count, active;
    std::array<int, 3> corner;
  };
  for (const Case c :
       {Case{1, 0, {255, 0, 0}}, Case{1, 1, {191, 191, 191}}, Case{4, 0, {191, 191, 191}}}) {
    view->viewportCount = c.count;
    view->activeViewport = c.active;
    // With four viewports all of them are hidden. With one, only the active viewport is hidden, so
    // the corner would show a wrong picture if an inactive one were drawn.
    for (COGLViewport* v : view->viewports) v->visible = c.count == 1;  // only the clear shows
    view->viewports[c.active]->visible = false;
    ASSERT_TRUE(view->RenderToImage(64, 48, bits));
    EXPECT_EQ(PixelAt(bits, 64, 1, 1), c.corner) << c.count << " viewports, active " << c.active;
  }
}

TEST_F(ViewTest, FourViewportsAreSeparatedByACrossInTheDesktopColours) {
  view->viewportCount = 4;
  // Hidden viewports leave just the clear and the cross in the picture, so each pixel below has
  // one exact colour.
  for (COGLViewport* v : view->viewports) v->visible = false;
  view->separatorFace[0] = 1.0f;  // red, green and blue stand for the three colours
  view->separatorFace[1] = view->separatorFace[2] = 0.0f;
  view->separatorShadow[1] = 1.0f;
  view->separatorShadow[0] = view->separatorShadow[2] = 0.0f;
  view->separatorHighlight[2] = 1.0f;
  view->separatorHighlight[0] = view->separatorHighlight[1] = 0.0f;
  std::vector<std::uint8_t> bits;
  ASSERT_TRUE(view->RenderToImage(101, 81, bits));  // half width 50, half height 40
  // The cross is three pixels thick around column 50 and row 40, with the face colour in the
  // middle. Since y counts from the bottom, row 41 lies above the face and row 39 below it.
  EXPECT_EQ(PixelAt(bits, 101, 50, 10), (std::array<int, 3>{255, 0, 0}));  // face, vertical
  EXPECT_EQ(PixelAt(bits, 101, 20, 40), (std::array<int, 3>{255, 0, 0}));  // face, horizontal
  EXPECT_EQ(PixelAt(bits, 101, 51, 10), (std::array<int, 3>{0, 255, 0}));  // shadow right of it
  EXPECT_EQ(PixelAt(bits, 101, 49, 10), (std::array<int, 3>{0, 0, 255}));  // highlight left
  EXPECT_EQ(PixelAt(bits, 101, 20, 41), (std::array<int, 3>{0, 0, 255}));  // highlight above
  EXPECT_EQ(PixelAt(bits, 101, 20, 39), (std::array<int, 3>{0, 255, 0}));  // shadow below
  EXPECT_EQ(PixelAt(bits, 101, 20, 20), (std::array<int, 3>{191, 191, 191}));
}

TEST_F(ViewTest, RenderedFrameShowsTheLightMarkerAndTheGrid) {
  auto* perspective = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  ASSERT_NE(perspective, nullptr);
  // Without the grid, its lines cannot be counted as marker pixels.
  perspective->showGrid = false;
  std::vector<std::uint8_t> bits;
  ASSERT_TRUE(view->RenderToImage(160, 120, bits));
  // The "Default" light sits at (0, 1, 3), in front of the camera's centre.
  int lit = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 160; ++x) {
      const auto p = PixelAt(bits, 160, x, y);
      if (p[0] > 128 && p[1] > 128 && p[2] < p[0]) ++lit;  // yellowish marker
    }
  EXPECT_GT(lit, 10);

  std::vector<std::uint8_t> withGrid;
  perspective->showGrid = true;
  view->scene->lights[0]->marker->visible = false;
  ASSERT_TRUE(view->RenderToImage(160, 120, withGrid));
  int changed = 0;
  // This counts bytes, not pixels, so one changed pixel can add up to three.
  for (std::size_t i = 0; i < bits.size(); ++i) changed += bits[i] != withGrid[i];
  EXPECT_GT(changed, 100);
  perspective->showGrid = false;
}

// The line modes send a model's edges from arrays; the pixels must be those its
// strips and fans give in the polygon mode GL_LINE, in every state they are
// drawn in: the orthographic viewports (flat, unlit, one selected), Wireframe
// (smooth, lit, textured) and Wireframe Fast (flat, unlit) in perspective,
// blended for a transparent model, and between two frames of an animation.
TEST_F(ViewTest, ModelEdgesFromArraysAreThePixelsOfTheirStripsAndFans) {
  const std::string sample = LVX_SAMPLES_DIR "/rivet.md2";
  // The sample without its commands draws from its triangle list.
  lvxtest::Bytes listed = lvxtest::ReadWholeFile(sample);
  // Bytes 36 to 39 are overwritten next, so the file has to reach past them.
  ASSERT_GT(listed.size(), 40u);
  // In an MD2 header this is the four byte count of drawing commands. Zero means there are no
  // strips or fans to use.
  std::fill(listed.begin() + 36, listed.begin() + 40, 0);
  const std::string listedPath = lvxtest::TempPath("listed") + ".md2";
  lvxtest::WriteWholeFile(listedPath, listed);
  lvxtest::WriteWholeFile(lvxtest::TempPath("rivet") + ".pcx",
                          lvxtest::ReadWholeFile(LVX_SAMPLES_DIR "/rivet.pcx"));
  // A copy whose skin is a PNG with clear stripes, drawn with the alpha test.
  const std::string cutOut = lvxtest::TempPath("cutout");
  // A directory of its own keeps the PNG skin apart from the PCX skin copied above.
  std::filesystem::create_directories(cutOut);
  lvxtest::WriteWholeFile(cutOut + "/rivet.md2", lvxtest::ReadWholeFile(sample));
  lvxtest::WriteWholeFile(
      cutOut + "/rivet.png",
      lvxtest::EncodeRgbaPicture(
          64, 64,
          [](int x, int) {
            // Four opaque columns alternate with four clear ones, which gives eight stripes of
            // each across the 64 pixels.
            return std::array<std::uint8_t, 4>{200, 120, 40, std::uint8_t(x % 8 < 4 ? 255 : 0)};
          },
          "png"));

  constexpr int kWidth = 480, kHeight = 360;
  view->viewportCount = 4;
  // Switches every model in the scene to one way of drawing before it renders, so two calls differ
  // in nothing else.
  const auto frame = [&](bool fromArrays) {
    for (COGLObject* object : view->scene->objects)
      if (auto* model = dynamic_cast<COGLMD2*>(object)) model->edgesFromArrays = fromArrays;
    std::vector<std::uint8_t> bits;
    EXPECT_TRUE(view->RenderToImage(kWidth, kHeight, bits));
    return bits;
  };
  auto* perspective = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  ASSERT_NE(perspective, nullptr);
  perspective->SetDrawMode(DRAW_WIREFRAME);
  // Rendered before any model is loaded, as the baseline for counting the bytes the models change.
  const std::vector<std::uint8_t> empty = frame(true);

  const float places[4] = {-1.2f, -0.4f, 0.4f, 1.2f};
  for (const std::string& path : {sample, listedPath, sample, cutOut + "/rivet.md2"}) {
    ASSERT_TRUE(view->LoadModel(path)) << path;
    auto* model = dynamic_cast<COGLMD2*>(view->scene->objects.back());
    ASSERT_NE(model, nullptr);
    // Loading has already appended the model, so size - 1 is its own index and each of the four
    // gets a separate place.
    model->position[0] = places[view->scene->objects.size() - 1];
    model->SetScale(0.03f, 0.03f, 0.03f);
  }
  auto* moving = dynamic_cast<COGLMD2*>(view->scene->objects[0]);
  for (int step = 0; step < 13; ++step) moving->Animate();
  // Guards the case between two frames: at a fraction of zero the model would stand exactly on a
  // frame and no blending of frames would be tested.
  ASSERT_GT(moving->fraction, 0.0f);
  view->scene->objects[2]->transparent = true;
  // These two assertions make sure that the textured and the alpha tested drawing really take
  // place. A skin that failed to load would otherwise let the comparison pass without them.
  ASSERT_NE(view->scene->objects[0]->texture, nullptr);
  ASSERT_TRUE(view->scene->objects[3]->texture->HasAlpha());

  for (const int mode : {DRAW_WIREFRAME, DRAW_WIREFRAME_FAST}) {
    SCOPED_TRACE(mode);
    perspective->SetDrawMode(mode);
    const std::vector<std::uint8_t> fromStrips = frame(false);
    const std::vector<std::uint8_t> fromArrays = frame(true);
    ASSERT_EQ(fromArrays.size(), fromStrips.size());
    std::size_t drawn = 0, differing = 0;
    for (std::size_t i = 0; i < fromStrips.size(); ++i) {
      drawn += fromStrips[i] != empty[i];
      differing += fromArrays[i] != fromStrips[i];
    }
    // Two empty pictures would also be equal, so the models must first be shown to change enough
    // bytes.
    EXPECT_GT(drawn, 3000u);  // the models are in the picture
    EXPECT_EQ(differing, 0u);
  }
}

// Only the release that brings the counter back to zero lets go of the context. After the first of
// the two releases it must still be current.
TEST_F(ViewTest, MakeCurrentNestsByItsCounter) {
  ASSERT_TRUE(view->MakeCurrent());
  ASSERT_TRUE(view->MakeCurrent());
  EXPECT_EQ(view->CurrentCount(), 2);
  view->ReleaseCurrent();
  EXPECT_TRUE(IsGLContextCurrent());
  view->ReleaseCurrent();
  EXPECT_FALSE(IsGLContextCurrent());
  EXPECT_EQ(view->CurrentCount(), 0);
}

TEST_F(ViewTest, DrawStringUsesTheFontListsAndSkipsCode255) {
  ASSERT_TRUE(view->MakeCurrent());
  // The glyph of a character is the display list numbered 1000 plus its code.
  EXPECT_TRUE(glIsList(1000 + 'A'));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // A range of 100 units on a viewport of 100 pixels makes one unit one pixel, so the raster
  // position read below starts from x = 10.
  gluOrtho2D(0, 100, 0, 100);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glViewport(0, 0, 100, 100);
  GLfloat withA[4], with255[4];
  view->DrawString("A", 10, 10);
  glGetFloatv(GL_CURRENT_RASTER_POSITION, withA);
  view->DrawString(std::string("A") + '\xff', 10, 10);
  glGetFloatv(GL_CURRENT_RASTER_POSITION, with255);
  EXPECT_GT(withA[0], 10.0f);
  // Drawing a glyph advances the raster position. An equal end position shows that code 255 added
  // no advance.
  EXPECT_FLOAT_EQ(with255[0], withA[0]);
  view->ReleaseCurrent();
}

// Glyphs are made when first needed, in the middle of a frame. Making them must not disturb the
// drawing state, so the first frame has to equal the second byte for byte.
TEST_F(ViewTest, LabelGlyphsMadeDuringTheFirstFrameDrawItAsLaterFramesDo) {
  view->viewportCount = 4;
  constexpr int kWidth = 320, kHeight = 240;
  std::vector<std::uint8_t> first, second;
  ASSERT_TRUE(view->RenderToImage(kWidth, kHeight, first));  // makes the glyphs it needs
  ASSERT_TRUE(view->RenderToImage(kWidth, kHeight, second));
  // Compared inside EXPECT_TRUE so that a failure does not print both pictures.
  EXPECT_TRUE(first == second);
  // The bottom-left viewport's name is there, in black, at its corner.
  int black = 0;
  for (int y = 3; y < 16; ++y)
    for (int x = 2; x < 40; ++x) black += PixelAt(first, kWidth, x, y) == std::array<int, 3>{};
  EXPECT_GT(black, 10);
}

TEST_F(ViewTest, PaintsIntoARealWindow) {
  QWidget* container = view->Widget();
  ASSERT_NE(container, nullptr);
  container->resize(200, 150);
  container->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(container->windowHandle() ? container : container));
  // Leaves time for the resize and the first paint to arrive before the layout is read.
  QTest::qWait(50);
  EXPECT_EQ(view->viewports[0]->width, 200);
  EXPECT_EQ(view->viewports[0]->height, 150);
  view->OnDraw();  // must not fail with the window exposed
  // Drawing has to release the context as often as it takes it.
  EXPECT_EQ(view->CurrentCount(), 0);
  EXPECT_EQ(hub->caption, "Lumivex");
  view->showFrameTime = true;  // each frame then puts its time into the caption
  view->OnDraw();
  // A search limited to position 0 means that the caption must begin with this text.
  EXPECT_EQ(hub->caption.rfind("Timed Interval = ", 0), 0u) << hub->caption;
  EXPECT_EQ(hub->caption.find('\n'), std::string::npos);
  // Switched off again because the view writes its settings when it is destroyed, and later tests
  // would read them.
  view->showFrameTime = false;
  EXPECT_EQ(lvxtest::ReadDebugLog().find("After OnDraw"), std::string::npos)
      << lvxtest::ReadDebugLog();
  container->hide();
}

// The settings are written by the destructor and read by the constructor, so a second view sees
// the flag without being created as a window.
TEST_F(ViewTest, SettingsAreWrittenWhenTheViewGoes) {
  view->showFrameTime = true;
  view.reset();
  COGLView reread;
  EXPECT_TRUE(reread.showFrameTime);
  // The second view writes its settings too when the test ends, which stores the flag as off for
  // later tests.
  reread.showFrameTime = false;
}

}  // namespace
