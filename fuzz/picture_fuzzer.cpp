// PNG, JPEG and TGA pictures, as skins and textures reach the platform's
// picture reader (Qt's decoders): the size the header claims, checked against
// the budget before anything is decoded, then the decoding and the stretch
// to texture sizes. The first byte chooses the format, the rest is the file.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/OGLImage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kExtensions[] = {".png", ".jpg", ".tga"};
  const std::string extension = kExtensions[data[0] % 3];
  const std::vector<std::uint8_t> bytes(data + 1, data + size);
  (void)COGLImage::DecodedBytes(bytes, extension);
  COGLImage image;
  if (image.LoadFromBytes(bytes, (data[0] & 4) != 0, extension)) {
    const std::size_t last =
        static_cast<std::size_t>(COGLImage::RowBytes(image.width)) * image.height - 1;
    volatile std::uint8_t sink = image.bits[0] ^ image.bits[last];
    (void)sink;
  }
  return 0;
}
