// Seeds for picture_fuzzer: small PNG (with and without alpha), JPEG and TGA
// pictures, each behind the byte that chooses its format.
#include <array>

#include "fuzz/SeedWriter.h"
#include "tests/support/EncodedPictures.h"

namespace {
lvxtest::Bytes Chosen(std::uint8_t format, lvxtest::Bytes picture) {
  picture.insert(picture.begin(), format);
  return picture;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace lvxtest;
  const auto alpha = [](int x, int y) {
    const Rgb c = PatternPixel(x, y);
    return std::array<std::uint8_t, 4>{c.r, c.g, c.b, static_cast<std::uint8_t>(x * 80)};
  };
  const bool ok =
      lvxfuzz::WriteSeed(argv[1], "rgb.png", Chosen(0, EncodePicture(4, 3, PatternPixel, "png"))) &&
      lvxfuzz::WriteSeed(argv[1], "rgba.png", Chosen(4, EncodeRgbaPicture(3, 2, alpha, "png"))) &&
      lvxfuzz::WriteSeed(argv[1], "small.jpg",
                         Chosen(1, EncodePicture(8, 8, PatternPixel, "jpg"))) &&
      lvxfuzz::WriteSeed(argv[1], "topdown.tga", Chosen(2, BuildTGA(3, 2, PatternPixel)));
  return ok ? 0 : 1;
}
