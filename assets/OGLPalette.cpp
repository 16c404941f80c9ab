/*
 * Fills a table of up to 256 colours by cutting each index into the bit fields that the pixel
 * format gives red, green and blue, and stretching each field to 0..255. For a 3-3-2 layout, fixed
 * system colours then overwrite twelve slots. The result replaces the member palette only at the
 * end, so a call that returns 0 leaves an earlier palette in place.
 */
#include "assets/OGLPalette.h"

#include <new>
#include <utility>

namespace {

// Masking keeps the look-up inside its table whatever higher bits value still carries; a width
// other than 1 to 3 gives 0.
std::uint8_t Ramp(int value, int bits) {
  static constexpr std::uint8_t one[] = {0, 255};
  static constexpr std::uint8_t two[] = {0, 0x55, 0xAA, 0xFF};
  static constexpr std::uint8_t three[] = {0, 0x24, 0x49, 0x6D, 0x92, 0xB6, 0xDB, 0xFF};
  switch (bits) {
    case 1:
      return one[value & 1];
    case 2:
      return two[value & 3];
    case 3:
      return three[value & 7];
    default:
      return 0;
  }
}

// The ramp of the channel that sits at shift in index i.
std::uint8_t Channel(int i, int shift, int bits) {
  return shift >= 0 && shift < 31 ? Ramp(i >> shift, bits) : 0;
}

struct SystemColour {
  int index;
  std::uint8_t red, green, blue;
};

// The colours the system keeps in a 3-3-2 palette.
constexpr SystemColour kSystemColours[] = {
    {3, 0x80, 0x00, 0x00},   {24, 0x00, 0x80, 0x00},  {27, 0x80, 0x80, 0x00},
    {64, 0x00, 0x00, 0x80},  {67, 0x80, 0x00, 0x80},  {88, 0x00, 0x80, 0x80},
    {173, 0xC0, 0xC0, 0xC0}, {181, 0xC0, 0xDC, 0xC0}, {236, 0xA6, 0xCA, 0xF0},
    {247, 0xFF, 0xFB, 0xF0}, {164, 0xA0, 0xA0, 0xA4}, {91, 0x80, 0x80, 0x80},
};

bool Is332(const PixelFormatDescription& f) {
  return f.colorBits == 8 && f.redBits == 3 && f.redShift == 0 && f.greenBits == 3 &&
         f.greenShift == 3 && f.blueBits == 2 && f.blueShift == 6;
}

}  // namespace

int COGLPalette::BuildPalette(const PixelFormatDescription& format) {
  if ((format.flags & PFD_NEED_PALETTE) == 0) return 0;
  auto built = std::unique_ptr<LogicalPalette>(new (std::nothrow) LogicalPalette);
  if (!built) return 0;
  const int count = format.colorBits >= 8 ? 256 : format.colorBits <= 0 ? 1 : 1 << format.colorBits;
  for (int i = 0; i < count; ++i) {
    PaletteEntry& entry = built->entries[i];
    entry.red = Channel(i, format.redShift, format.redBits);
    entry.green = Channel(i, format.greenShift, format.greenBits);
    entry.blue = Channel(i, format.blueShift, format.blueBits);
  }
  // Must follow the loop, which would overwrite these slots: index 173 (binary 10101101) first
  // becomes B6 B6 AA, then C0 C0 C0.
  if (Is332(format)) {
    for (const SystemColour& c : kSystemColours) {
      built->entries[c.index] = PaletteEntry{c.red, c.green, c.blue, 0};
    }
  }
  palette = std::move(built);
  return 1;
}
