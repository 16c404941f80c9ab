// BMP pictures through the platform's picture loader (Qt's image reader),
// then stretched to texture sizes.
#include <cstdint>

#include "assets/OGLImage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  COGLImage image;
  if (image.Load(lvxfuzz::WriteScratchFile("input.bmp", data, size), true)) {
    const std::size_t bytes =
        static_cast<std::size_t>(COGLImage::RowBytes(image.width)) * image.height;
    volatile std::uint8_t sink = image.bits[0] ^ image.bits[bytes - 1];
    (void)sink;
  }
  return 0;
}
