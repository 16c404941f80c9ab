#include "assets/OGLTexture2D.h"

#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/GL.h"

COGLTexture2D::~COGLTexture2D() {
  if (textureName != 0) glDeleteTextures(1, &textureName);
}

int COGLTexture2D::LoadFromFile(const std::string& path) {
  image = std::make_unique<COGLImage>();
  if (!image->Load(path, true)) return 0;
  Upload();
  return 1;
}

int COGLTexture2D::LoadFromPak(std::FILE* file, long offset, long length,
                               const std::string& extension) {
  image = std::make_unique<COGLImage>();
  if (!image->LoadFromPak(file, offset, length, true, extension)) return 0;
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
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  glTexImage2D(GL_TEXTURE_2D, 0, 3, image->width, image->height, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
               image->bits);
  ApplyActiveTextureQuality(this);
}
