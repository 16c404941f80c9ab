/*
 * Renders the scene's background image into an offscreen framebuffer and checks single pixels, in
 * all three drawing modes. Small BMP files are written to temporary paths and loaded by the scene;
 * each frame is first cleared to the background colour, so a pixel tells whether the image covered
 * it. Stretch mode also keeps a copy scaled to the viewport, which is made by the first such
 * frame, reused while the size stays, and dropped when the image is replaced or cleared. The
 * remaining tests follow the texture filter and the labels under which GL errors are logged.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLImage.h"
#include "assets/OGLTexture2D.h"
#include "core/GLDiagnostics.h"
#include "scene/OGLScene.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Rgb = std::array<std::uint8_t, 3>;
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
// kGrey is the background colour from SetUp as a byte: 0.2 x 255 = 51.
constexpr Rgb kYellow{255, 255, 0}, kGrey{51, 51, 51};

// A 2 x 2 BMP, each pixel one colour (bottom row first), written by the
// program's own BMP writer.
std::string WriteBMPFile(const std::string& name, const std::array<Rgb, 4>& pixels) {
  // BMP rows are padded to a multiple of four bytes, so two pixels of three bytes take 8 bytes,
  // not 6.
  const int row = COGLImage::RowBytes(2);
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(row) * 2, 0);
  for (int i = 0; i < 4; ++i) {
    // Pixel i lies in row i / 2 and column i % 2: pixel 3 starts at row + 3, the second pixel of
    // the upper row.
    std::uint8_t* p = &bits[static_cast<std::size_t>((i / 2) * row + (i % 2) * 3)];
    // BMP stores blue, green, red, the reverse of Rgb.
    p[0] = pixels[i][2];
    p[1] = pixels[i][1];
    p[2] = pixels[i][0];
  }
  const std::string path = lvxtest::TempPath(name);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr);
  WriteBMP(2, 2, bits.data(), file);
  std::fclose(file);
  return path;
}

// Red bottom left, green bottom right, blue top left, white top right.
std::string QuadrantsFile() { return WriteBMPFile("quadrants.bmp", {kRed, kGreen, kBlue, kWhite}); }

class BackgroundImageTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // The scene lives strictly inside the base fixture's span: it is made after GLTest::SetUp and
    // destroyed before GLTest::TearDown, so whatever it frees is freed before the GL fixture is
    // taken down.
    scene = std::make_unique<COGLScene>();
    scene->backgroundColor[0] = scene->backgroundColor[1] = scene->backgroundColor[2] = 0.2f;
  }
  void TearDown() override {
    scene.reset();
    GLTest::TearDown();
  }

  // One frame of a viewport of width x height at the framebuffer's corner:
  // its background colour, then the background image.
  void DrawFrame(int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(scene->backgroundColor[0], scene->backgroundColor[1], scene->backgroundColor[2],
                 1.0f);
    // glClear is not limited by the viewport, so the whole framebuffer turns grey and stray
    // drawing outside the viewport can be seen.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene->RenderBackgroundImage(width, height);
  }

  std::unique_ptr<COGLScene> scene;
};

TEST_F(BackgroundImageTest, EveryModeFillsTheViewportWithTheWholeImage) {
  // The framebuffer is twice as high as the viewport drawn below, which leaves an upper half that
  // must stay grey.
  lvxtest::GLFramebuffer frame(64, 64);
  ASSERT_TRUE(scene->LoadBackgroundImage(QuadrantsFile()));
  EXPECT_TRUE(scene->backgroundImageLoaded);
  for (int mode : {BG_TEXTURE, BG_ZOOM, BG_STRETCH}) {
    SCOPED_TRACE(mode);
    scene->backgroundImageMode = mode;
    // Switched on anew for each mode, so the check after the frame shows whether that mode left it
    // on.
    glEnable(GL_DEPTH_TEST);
    // A wide viewport: the square image is squeezed to its shape.
    DrawFrame(64, 32);
    // In a 64 x 32 viewport each quadrant is 32 x 16, so (16, 8) is the middle of the bottom left
    // one and (48, 24) of the top right one.
    EXPECT_EQ(frame.Pixel(16, 8), kRed);
    EXPECT_EQ(frame.Pixel(48, 8), kGreen);
    EXPECT_EQ(frame.Pixel(16, 24), kBlue);
    EXPECT_EQ(frame.Pixel(48, 24), kWhite);
    // The outermost pixels show that the image reaches the edges without a border or a blend with
    // the opposite side.
    EXPECT_EQ(frame.Pixel(0, 0), kRed);
    EXPECT_EQ(frame.Pixel(63, 31), kWhite);
    EXPECT_EQ(frame.Pixel(32, 48), kGrey) << "drawn outside the viewport";
    // What the viewport draws next finds its own state.
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint matrixMode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    // The pixel zoom stays set in the context until changed, so a leftover factor would scale
    // every later glDrawPixels.
    GLfloat zoom[2] = {0, 0};
    glGetFloatv(GL_ZOOM_X, &zoom[0]);
    glGetFloatv(GL_ZOOM_Y, &zoom[1]);
    EXPECT_EQ(zoom[0], 1.0f);
    EXPECT_EQ(zoom[1], 1.0f);
    GLint depth = 0;
    // A depth of 1 means each pushed matrix was popped again; a leftover push would add up frame
    // by frame until the stack overflows.
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(BackgroundImageTest, StretchRebuildsItsCopyOnlyWhenTheViewportSizeChanges) {
  lvxtest::GLFramebuffer frame(64, 64);
  ASSERT_TRUE(scene->LoadBackgroundImage(QuadrantsFile()));
  scene->backgroundImageMode = BG_STRETCH;
  EXPECT_TRUE(scene->stretchedBackground.IsEmpty()) << "made before a frame in Stretch";

  DrawFrame(64, 32);
  ASSERT_EQ(scene->stretchedBackground.Width(), 64);
  ASSERT_EQ(scene->stretchedBackground.Height(), 32);
  // The bits pointer refers into the stretched image and owns nothing, so it has to change
  // whenever that image is rebuilt or emptied.
  ASSERT_EQ(scene->stretchedBackgroundBits, scene->stretchedBackground.Bits());
  EXPECT_EQ(frame.Pixel(0, 0), kRed);

  // Mark the cached copy: a frame of the same size must show the mark.
  scene->stretchedBackgroundBits[0] = scene->stretchedBackgroundBits[1] =
      scene->stretchedBackgroundBits[2] = 0;
  DrawFrame(64, 32);
  // The first three bytes of the copy are its bottom left pixel, shown at (0, 0). Black occurs
  // nowhere in the image, and a rebuild would have brought red back.
  EXPECT_EQ(frame.Pixel(0, 0), (Rgb{0, 0, 0})) << "rebuilt although the size stayed";

  // A resized viewport gets a fresh copy at its size.
  DrawFrame(32, 48);
  EXPECT_EQ(scene->stretchedBackground.Width(), 32);
  EXPECT_EQ(scene->stretchedBackground.Height(), 48);
  EXPECT_EQ(frame.Pixel(0, 0), kRed);
  EXPECT_EQ(frame.Pixel(31, 47), kWhite);
  // The quadrants are now 16 x 24, so (8, 36) is the middle of the top left one.
  EXPECT_EQ(frame.Pixel(8, 36), kBlue);
}

TEST_F(BackgroundImageTest, AfterAClearOnlyTheBackgroundColourShows) {
  lvxtest::GLFramebuffer frame(64, 64);
  ASSERT_TRUE(scene->LoadBackgroundImage(QuadrantsFile()));
  scene->backgroundImageMode = BG_STRETCH;
  DrawFrame(64, 64);
  // Shows that the image was visible and the stretched copy in use before the clear, or the grey
  // pixels below would prove nothing.
  ASSERT_EQ(frame.Pixel(16, 16), kRed);

  scene->ClearBackgroundImage();
  EXPECT_EQ(scene->backgroundTexture, nullptr);
  EXPECT_FALSE(scene->backgroundImageLoaded);
  EXPECT_TRUE(scene->stretchedBackground.IsEmpty());
  // The pointer has to become null together with the image it points into, or it would dangle.
  EXPECT_EQ(scene->stretchedBackgroundBits, nullptr);
  // Every mode is tried, so that none can still draw from a leftover texture or stretched copy.
  for (int mode : {BG_TEXTURE, BG_ZOOM, BG_STRETCH}) {
    scene->backgroundImageMode = mode;
    DrawFrame(64, 64);
    for (auto [x, y] : {std::pair{16, 16}, {48, 16}, {16, 48}, {48, 48}})
      EXPECT_EQ(frame.Pixel(x, y), kGrey) << "mode " << mode << " at " << x << ", " << y;
  }
}

TEST_F(BackgroundImageTest, ASecondImageReplacesTheFirstAndAFailedLoadKeepsIt) {
  lvxtest::GLFramebuffer frame(64, 64);
  ASSERT_TRUE(scene->LoadBackgroundImage(QuadrantsFile()));
  scene->backgroundImageMode = BG_STRETCH;
  DrawFrame(64, 64);
  ASSERT_FALSE(scene->stretchedBackground.IsEmpty());

  ASSERT_TRUE(
      scene->LoadBackgroundImage(WriteBMPFile("yellow.bmp", {kYellow, kYellow, kYellow, kYellow})));
  // The viewport stays 64 x 64, so a size comparison alone would keep showing the old picture;
  // loading itself must empty the copy.
  EXPECT_TRUE(scene->stretchedBackground.IsEmpty()) << "the old stretched copy survived";
  DrawFrame(64, 64);
  EXPECT_EQ(frame.Pixel(16, 16), kYellow);
  EXPECT_EQ(frame.Pixel(48, 48), kYellow);

  // Kept only to compare identity, while the scene goes on owning the texture: after a failed load
  // the very same object must still be in place.
  const COGLTexture2D* yellow = scene->backgroundTexture.get();
  EXPECT_FALSE(scene->LoadBackgroundImage(lvxtest::TempPath("missing.bmp")));
  EXPECT_EQ(scene->backgroundTexture.get(), yellow);
  EXPECT_TRUE(scene->backgroundImageLoaded);
  DrawFrame(64, 64);
  EXPECT_EQ(frame.Pixel(16, 16), kYellow);
}

TEST_F(BackgroundImageTest, LoadingGivesTheImageTheSceneTextureQuality) {
  // Set before loading, because the image is to take over the quality the scene has at that
  // moment.
  scene->textureQuality = TEXTURE_BEST;
  ASSERT_TRUE(scene->LoadBackgroundImage(QuadrantsFile()));
  // Name 0 would bind GL's default texture, and the filter read below would belong to that one.
  ASSERT_NE(scene->backgroundTexture->textureName, 0u);
  glBindTexture(GL_TEXTURE_2D, scene->backgroundTexture->textureName);
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR);
  // A later change of quality reaches the background as well.
  scene->SetTextureQuality(TEXTURE_FAST);
  // Bound again so that the query reads this texture, whatever SetTextureQuality left bound.
  glBindTexture(GL_TEXTURE_2D, scene->backgroundTexture->textureName);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
  EXPECT_EQ(filter, GL_NEAREST);
}

// Two pending errors: one before the image is drawn, one after.
unsigned QueuedError() {
  // Each error is followed by GL_NO_ERROR, so a caller that reads until none is left gets one
  // error per round.
  static const unsigned queue[] = {GL_INVALID_ENUM, GL_NO_ERROR, GL_INVALID_VALUE, GL_NO_ERROR};
  // The position is static and is not rewound: after four calls the function only returns
  // GL_NO_ERROR.
  static int next = 0;
  return next < 4 ? queue[next++] : GL_NO_ERROR;
}

TEST_F(BackgroundImageTest, GLErrorsAroundTheDrawGoToTheLogUnderTheirLabels) {
  lvxtest::GLFramebuffer frame(8, 8);
  const GLErrorSource previous = SetGLErrorSource(&QueuedError);
  // No image has been loaded, so the error checks have to run even when there is nothing to draw.
  scene->RenderBackgroundImage(8, 8);
  // The source is put back before any check, so that later GL error checks do not read from the
  // queue.
  SetGLErrorSource(previous);
  const std::string log = lvxtest::ReadDebugLog();
  EXPECT_NE(log.find("Before Render BG Image Received an OpenGL Error 'invalid enumerant'"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("After Render BG Image Received an OpenGL Error 'invalid value'"),
            std::string::npos)
      << log;
}

}  // namespace
