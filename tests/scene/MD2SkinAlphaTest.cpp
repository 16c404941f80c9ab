// Skins with transparent texels: a model's PNG skin keeps its opacity and the
// texels under half opacity are not drawn, lit or not; other pictures and
// other textures stay opaque.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "scene/OGLMD2.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using lvxtest::MD2Builder;
using Pixel = std::array<std::uint8_t, 3>;

// A 40 x 40 square facing the viewer, its skin's left half at s < 0.5.
MD2Builder Card(const std::string& skin) {
  MD2Builder builder;
  builder.AddSkin(skin).AddFrame(
      {"card", {{0, 0, 0, 143}, {0, 40, 0, 143}, {0, 0, 40, 143}, {0, 40, 40, 143}}});
  // The corners are in strip order: 0, 1, 2 and 1, 2, 3 together cover the square, which a fan
  // over the same order would not. s grows with y and t with z.
  builder.AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}}});
  return builder;
}

// Left half see-through green, right half opaque red.
std::array<std::uint8_t, 4> HalfClear(int x, int) {
  // The clear texels are green, not black or blue, so a left half drawn by mistake can't pass for
  // the blue background.
  return x < 4 ? std::array<std::uint8_t, 4>{0, 255, 0, 0}
               : std::array<std::uint8_t, 4>{255, 0, 0, 255};
}

class MD2SkinAlphaTest : public lvxtest::GLTest {
 protected:
  // Writes the skin before the model is loaded, because loading looks for it beside card.md2 under
  // the name that Card stored.
  std::unique_ptr<COGLMD2> LoadCard(const std::string& skinFile, const lvxtest::Bytes& skin) {
    const std::string folder = lvxtest::TempPath("alpha") + "/";
    std::filesystem::create_directories(folder);
    lvxtest::WriteWholeFile(folder + skinFile, skin);
    const std::string path = folder + "card.md2";
    lvxtest::WriteWholeFile(path, Card(skinFile).Build());
    auto model = std::make_unique<COGLMD2>();
    model->LoadFromFile(path);
    // EXPECT rather than ASSERT, which can only return from a void function; a failed load
    // therefore goes on, and the texture needs its null check.
    EXPECT_TRUE(model->loaded) << testing::PrintToString(lvxtest::MessageTexts());
    if (model->texture != nullptr) {
      // The scene's texture quality is not applied here: no view.
      glBindTexture(GL_TEXTURE_2D, model->texture->textureName);
      // Nearest sampling needs no mipmaps and keeps the two halves from blending where they meet.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    model->rotation[0] = 0.0f;
    model->SetScale(1.0f, 1.0f, 1.0f);
    // Brings the 40-unit card around the middle of the view, where Halves reads its pixels.
    model->position[0] = -20.0f;
    model->position[1] = 20.0f;
    return model;
  }
};

// Pixels of the left and right half of the card drawn lit over blue.
std::array<Pixel, 2> Halves(COGLMD2& model) {
  // One unit is one pixel. Pixel 40 has its centre at x = -9.5, so on a card from -20 to 20 it
  // shows s = 10.5 / 40 = 0.26, texel 2 of 8 and clear; pixel 60 shows s = 0.76, texel 6 and red.
  lvxtest::GLFramebuffer framebuffer(100, 100);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-50, 50, -50, 50, -50, 50);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  model.Render(RENDER_MATERIAL);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHT0);
  glDisable(GL_LIGHTING);
  // Render has to leave the alpha test off, or whatever is drawn next could lose its fragments of
  // low alpha.
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  return {framebuffer.Pixel(40, 50), framebuffer.Pixel(60, 50)};
}

TEST_F(MD2SkinAlphaTest, TransparentHalfOfAPngSkinShowsTheBackgroundLitOrNot) {
  const auto model = LoadCard("card.png", lvxtest::EncodeRgbaPicture(8, 8, HalfClear, "png"));
  ASSERT_NE(model->texture, nullptr);
  EXPECT_TRUE(model->texture->HasAlpha());
  // GL_DECAL uses the texture's alpha only to mix colours and passes on the fragment's own alpha,
  // so a plain alpha test that works under GL_MODULATE would not drop the clear half here.
  for (const unsigned int mode : {GL_MODULATE, GL_DECAL}) {
    model->textureMode = mode;
    ASSERT_NE(model->texture, nullptr);
    const auto [left, right] = Halves(*model);
    EXPECT_EQ(left, (Pixel{0, 0, 255})) << "mode " << mode;
    // Lighting may dim the red, so only a lower bound is checked; zero blue proves that the
    // background is covered.
    EXPECT_GT(right[0], 100) << "mode " << mode;
    EXPECT_EQ(right[2], 0) << "mode " << mode;
  }
}

TEST_F(MD2SkinAlphaTest, OpaquePicturesAndTexturesOutsideModelsStayOpaque) {
  const auto opaque =
      LoadCard("solid.png", lvxtest::EncodeRgbaPicture(
                                8, 8,
                                [](int, int) {
                                  return std::array<std::uint8_t, 4>{255, 0, 0, 255};
                                },
                                "png"));
  ASSERT_NE(opaque->texture, nullptr);
  // The picture is given with an alpha for each texel, yet all are 255, so it must count as
  // opaque.
  EXPECT_FALSE(opaque->texture->HasAlpha());
  const Pixel left = Halves(*opaque)[0];
  EXPECT_GT(left[0], 100) << "the whole card is drawn";
  EXPECT_EQ(left[2], 0) << "with its skin";

  // The same half-clear picture that has alpha as a skin loses it when a texture loads it
  // directly: keeping opacity belongs to the loading of skins.
  const std::string png =
      lvxtest::WriteTempFile("page.png", lvxtest::EncodeRgbaPicture(8, 8, HalfClear, "png"));
  COGLTexture2D pageTexture;
  ASSERT_EQ(pageTexture.LoadFromFile(png), 1);
  EXPECT_FALSE(pageTexture.HasAlpha());
}

}  // namespace
