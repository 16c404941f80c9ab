// PCX pictures read from a pak entry (the input is the entry), stored both at
// their own size and snapped to texture sizes.
#include <cstdint>
#include <cstdio>

#include "assets/OGLImage.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;  // fmemopen needs at least one byte
  for (bool snapSizes : {false, true}) {
    std::FILE* file = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (file == nullptr) return 0;
    COGLImage image;
    if (image.LoadFromPak(file, 0, static_cast<long>(size), snapSizes)) {
      // Every row of the stored picture must be readable.
      const std::size_t bytes =
          static_cast<std::size_t>(COGLImage::RowBytes(image.width)) * image.height;
      volatile std::uint8_t sink = image.bits[0] ^ image.bits[bytes - 1];
      (void)sink;
    }
    std::fclose(file);
  }
  return 0;
}
