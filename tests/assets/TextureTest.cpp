/*
 * Loads pictures from files and from an archive into GL textures and compares what GL then holds
 * with the decoded image. The fixture supplies a live context and a hub that counts calls, so a
 * test can check both the GL state and how often the loader asked for the texture quality. A load
 * that works leaves an image and a texture name; one that fails leaves the name 0. The last tests
 * check that destroying a texture object deletes its own texture and no other.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

class TextureTest : public lvxtest::GLTest {};

GLint LevelParameter(int level, GLenum name) {
  GLint value = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, level, name, &value);
  return value;
}

TEST_F(TextureTest, LoadFromFileUploadsTheSnappedPicture) {
  // These unpack settings would skew an upload that trusted them: a row length of 7 makes GL step
  // 7 pixels per row instead of 256. The loader has to set its own values, which are read back
  // below as 4 and 0.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 7);
  const std::string path = lvxtest::WriteTempFile(
      "wide.bmp", lvxtest::BuildBMP(300, 100, [](int x, int y) {
        return lvxtest::Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 9};
      }));
  COGLTexture2D texture;
  ASSERT_EQ(texture.LoadFromFile(path), 1);
  ASSERT_NE(texture.image, nullptr);
  // Each side moves to its nearest power of two: 300 shrinks to 256 and 100 grows to 128.
  EXPECT_EQ(texture.image->width, 256);
  EXPECT_EQ(texture.image->height, 128);
  ASSERT_NE(texture.textureName, 0u);
  EXPECT_TRUE(glIsTexture(texture.textureName));

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), texture.textureName);
  EXPECT_EQ(LevelParameter(0, GL_TEXTURE_WIDTH), 256);
  EXPECT_EQ(LevelParameter(0, GL_TEXTURE_HEIGHT), 128);
  EXPECT_EQ(LevelParameter(1, GL_TEXTURE_WIDTH), 0);  // no mipmaps
  GLint alignment = 0, rowLength = -1;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  glGetIntegerv(GL_UNPACK_ROW_LENGTH, &rowLength);
  EXPECT_EQ(alignment, 4);
  EXPECT_EQ(rowLength, 0);
  EXPECT_EQ(hub.textureQualityCalls, 1);
  EXPECT_GE(hub.makeCurrentCalls, 1);

  // The texture holds the image's rows as they are: bottom row first.
  std::vector<std::uint8_t> texels(static_cast<std::size_t>(COGLImage::RowBytes(256)) * 128);
  // The pack alignment has to match the image's row layout, or the byte-for-byte comparison would
  // shift. 256 BGR texels take 768 bytes, a multiple of 4, so no padding arises here.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(texels,
            std::vector<std::uint8_t>(texture.image->bits, texture.image->bits + texels.size()));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureTest, LoadFromPakReadsAPcxEntry) {
  const lvxtest::Bytes pcx =
      lvxtest::BuildPCX(4, 4, lvxtest::Bytes(16, 3), lvxtest::DistinctPalette());
  const lvxtest::Bytes pak = lvxtest::BuildPak({{"a", {1, 2}}, {"skin.pcx", pcx}});
  std::FILE* file = std::fopen(lvxtest::WriteTempFile("skins.pak", pak).c_str(), "rb");
  COGLTexture2D texture;
  // The offset is the 12-byte PAK header plus the 2 bytes of entry "a". The caller keeps ownership
  // of the file and closes it after the load.
  EXPECT_EQ(texture.LoadFromPak(file, 14, static_cast<long>(pcx.size())), 1);
  std::fclose(file);
  EXPECT_NE(texture.textureName, 0u);
  EXPECT_EQ(texture.image->name, "from .pak");
  EXPECT_EQ(texture.image->width, 4);
}

TEST_F(TextureTest, FailedLoadsCreateNoTextureAndDeleteNone) {
  COGLTexture2D kept;
  ASSERT_EQ(kept.LoadFromFile(
                lvxtest::WriteTempFile("kept.bmp", lvxtest::BuildBMP(2, 2, lvxtest::PatternPixel))),
            1);
  {
    // The inner scope makes the failed objects run their destructors before the kept texture is
    // checked. An object with the name 0 must not delete a texture that belongs to another.
    COGLTexture2D other;
    EXPECT_EQ(other.LoadFromFile(lvxtest::WriteTempFile("skin.dds", {1, 2, 3})), 0);
    EXPECT_EQ(other.textureName, 0u);
    // After an unsupported extension the image object exists but has no pixels, so code that reads
    // it must test bits as well as image.
    ASSERT_NE(other.image, nullptr);
    EXPECT_EQ(other.image->bits, nullptr);
    COGLTexture2D broken;
    EXPECT_EQ(broken.LoadFromFile(lvxtest::WriteTempFile("broken.pcx", {1, 2, 3})), 0);
    EXPECT_EQ(broken.textureName, 0u);
  }
  EXPECT_TRUE(glIsTexture(kept.textureName));
  // Only the load of the kept texture got as far as asking for the quality.
  EXPECT_EQ(hub.textureQualityCalls, 1);
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"Could not load Bitmap."});
}

TEST_F(TextureTest, DestructorDeletesTheTexture) {
  GLuint name = 0;
  {
    COGLTexture2D texture;
    ASSERT_EQ(texture.LoadFromFile(lvxtest::WriteTempFile(
                  "gone.bmp", lvxtest::BuildBMP(2, 2, lvxtest::PatternPixel))),
              1);
    // The name is copied out because the object no longer exists when the deletion is checked.
    name = texture.textureName;
    ASSERT_TRUE(glIsTexture(name));
  }
  EXPECT_FALSE(glIsTexture(name));
}

}  // namespace
