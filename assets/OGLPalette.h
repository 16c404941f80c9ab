#pragma once
// The logical colour palette that a palette-based (8-bit) pixel format needs
// for OpenGL output.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/Object.h"

constexpr std::uint32_t PFD_NEED_PALETTE = 0x80;

// What the palette is computed from: the rendering context's pixel format.
struct PixelFormatDescription {
  std::uint32_t flags = 0;  // PFD_NEED_PALETTE when the format is palette-based
  int colorBits = 0;
  int redBits = 0, redShift = 0;
  int greenBits = 0, greenShift = 0;
  int blueBits = 0, blueShift = 0;
};

struct PaletteEntry {
  std::uint8_t red = 0, green = 0, blue = 0, flags = 0;
};

struct LogicalPalette {
  std::uint16_t version = 0x300;
  std::array<PaletteEntry, 256> entries{};
};

class COGLPalette : public CObject {
 public:
  COGLPalette() = default;

  // Nonzero when the format needs a palette and one was built.
  int BuildPalette(const PixelFormatDescription& format);

  std::unique_ptr<LogicalPalette> palette;  // null until built
};
