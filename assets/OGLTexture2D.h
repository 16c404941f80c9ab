#pragma once
// One OpenGL 2D texture made from a picture; owns the picture and the GL name.
#include <cstdio>
#include <memory>
#include <string>

#include "assets/OGLImage.h"
#include "platform/Object.h"

class COGLTexture2D : public CObject {
 public:
  COGLTexture2D() = default;
  ~COGLTexture2D() override;

  int LoadFromFile(const std::string& path);
  int LoadFromPak(std::FILE* file, long offset, long length);

  unsigned int textureName = 0;  // GL texture name, 0 while none exists
  std::unique_ptr<COGLImage> image;

 private:
  void Upload();
};
