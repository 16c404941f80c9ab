#pragma once
// What lists of textures show for a texture: the name of its picture.
#include <string>

#include "assets/OGLImage.h"
#include "assets/OGLTexture2D.h"

inline std::string TextureName(const COGLTexture2D& texture) {
  return texture.image ? texture.image->name : std::string();
}
