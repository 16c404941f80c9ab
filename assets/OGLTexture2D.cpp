/*
 * Loads a picture from a file, an archive entry or memory and turns it into an OpenGL 2D texture.
 * Each load replaces the held picture, passes keepAlpha on before decoding, and ends in one shared
 * upload step. That step makes a four-channel or three-channel texture, depending on whether the
 * picture has opacity.
 */
#include "assets/OGLTexture2D.h"

#include <cstdint>
#include <vector>

#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/GL.h"

namespace {
// The picture's colours and opacity interleaved, rows bottom first.
std::vector<std::uint8_t> BgraTexels(const COGLImage& picture, const std::uint8_t* alpha) {
  // Starting the product with a size_t keeps it out of int arithmetic; a 2 x 2 picture gives 16
  // bytes.
  std::vector<std::uint8_t> texels(std::size_t{4} * picture.width * picture.height);
  std::uint8_t* to = texels.data();
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* from = picture.bitmap.Row(y);
    for (int x = 0; x < picture.width; ++x, to += 4, from += 3) {
      to[0] = from[0];
      to[1] = from[1];
      to[2] = from[2];
      // Opacity is read as one unpadded byte per pixel, so its pointer runs on across rows while
      // the colour pointer restarts at each row.
      to[3] = *alpha++;
    }
  }
  return texels;
}
}  // namespace

COGLTexture2D::~COGLTexture2D() {
  if (textureName != 0) glDeleteTextures(1, &textureName);
}

int COGLTexture2D::LoadFromFile(const std::string& path) {
  image = std::make_unique<COGLImage>();
  image->keepAlpha = keepAlpha;
  if (!image->Load(path, true)) return 0;
  // Upload can return without making a texture, so the 1 below means that the picture loaded, not
  // that textureName is set.
  Upload();
  return 1;
}

int COGLTexture2D::LoadFromPak(std::FILE* file, long offset, long length,
                               const std::string& extension) {
  image = std::make_unique<COGLImage>();
  image->keepAlpha = keepAlpha;
  if (!image->LoadFromPak(file, offset, length, true, extension)) return 0;
  Upload();
  return 1;
}

int COGLTexture2D::LoadFromBytes(const std::vector<std::uint8_t>& bytes,
                                 const std::string& extension) {
  image = std::make_unique<COGLImage>();
  image->keepAlpha = keepAlpha;
  if (!image->LoadFromBytes(bytes, true, extension)) return 0;
  Upload();
  return 1;
}

void COGLTexture2D::Upload() {
  CActiveViewContext context;
  // Without any context the GL calls would go nowhere and leave no name.
  // With no view at all (reading files for --info) that is expected: the
  // picture alone is wanted.
  if (!IsGLContextCurrent()) {
    if (Hub().ActiveView() != nullptr)
      WriteDebugLog("COGLTexture2D::Upload: no rendering context is current\n");
    return;
  }
  glGenTextures(1, &textureName);
  glBindTexture(GL_TEXTURE_2D, textureName);
  // GL takes each source row to start on a 4-byte boundary: a BGR row of 3 pixels has 9 bytes and
  // occupies 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  if (const std::uint8_t* alpha = image->bitmap.Alpha()) {
    const std::vector<std::uint8_t> texels = BgraTexels(*image, alpha);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, image->width, image->height, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                 texels.data());
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image->width, image->height, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                 image->bits);
  }
  ApplyActiveTextureQuality(this);
}

bool COGLTexture2D::HasAlpha() const {
  // A picture uploaded without a context has no texture name, so its opacity alone does not count.
  return textureName != 0 && image && image->bitmap.Alpha() != nullptr;
}
