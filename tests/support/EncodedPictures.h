#pragma once
// Pictures in the formats the platform's image reader decodes (PNG, JPEG,
// TGA), for skin and texture tests.
#include <array>
#include <cstdint>
#include <functional>

#include "tests/support/FileBuilders.h"

namespace lvxtest {

// Encoded by Qt's writer for format ("png", "jpg").
Bytes EncodePicture(int width, int height, const PixelFunction& pixel, const char* format);
// The same with an alpha channel: pixel gives red, green, blue, alpha.
using RgbaFunction = std::function<std::array<std::uint8_t, 4>(int x, int y)>;
Bytes EncodeRgbaPicture(int width, int height, const RgbaFunction& pixel, const char* format);
// An uncompressed 24-bit TGA, top row first.
Bytes BuildTGA(int width, int height, const PixelFunction& pixel);

}  // namespace lvxtest
