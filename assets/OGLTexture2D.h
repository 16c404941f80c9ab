#pragma once
// One OpenGL 2D texture made from a picture; owns the picture and the GL name.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLImage.h"
#include "platform/Object.h"

class COGLTexture2D : public CObject {
 public:
  COGLTexture2D() = default;
  ~COGLTexture2D() override;

  int LoadFromFile(const std::string& path);
  // A PCX picture in the bytes of an archive entry, or another format named
  // by extension (see COGLImage::LoadFromPak).
  int LoadFromPak(std::FILE* file, long offset, long length, const std::string& extension = ".pcx");
  // The same for a picture already in memory.
  int LoadFromBytes(const std::vector<std::uint8_t>& bytes, const std::string& extension);

  // True when the texture carries the opacity of its picture: some texels
  // are less than opaque and the picture was loaded with keepAlpha.
  bool HasAlpha() const;

  unsigned int textureName = 0;  // GL texture name, 0 while none exists
  std::unique_ptr<COGLImage> image;
  // Keep the opacity of pictures that have one (model skins); set before
  // loading.
  bool keepAlpha = false;

 private:
  void Upload();
};
