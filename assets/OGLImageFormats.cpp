// Which extensions name pictures, apart from the decoders, so that a job that
// only sorts files by kind links none of them.
#include "assets/OGLImage.h"

const char* COGLImage::ReaderFormat(const std::string& extension) {
  if (extension == ".png") return "png";
  if (extension == ".tga") return "tga";
  if (extension == ".jpg" || extension == ".jpeg") return "jpg";
  return nullptr;
}

bool COGLImage::IsPictureExtension(const std::string& extension) {
  return extension == ".pcx" || extension == ".bmp" || ReaderFormat(extension) != nullptr;
}
