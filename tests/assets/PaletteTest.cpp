/*
 * Builds palettes from hand-written pixel formats and checks chosen entries, with no window or GL
 * context set up here. Format supplies the channel widths and shifts, BuildPalette fills the
 * palette object from them, and ExpectEntry compares one entry, including its zero flags. The
 * cases go from a format that asks for no palette, through 3-3-2 with its replaced entries, to
 * layouts that use fewer bits or other channel widths.
 */
#include <gtest/gtest.h>

#include "assets/OGLPalette.h"

namespace {

PixelFormatDescription Format(int colorBits, int r, int rs, int g, int gs, int b, int bs) {
  PixelFormatDescription f;
  f.flags = PFD_NEED_PALETTE;
  f.colorBits = colorBits;
  f.redBits = r;
  f.redShift = rs;
  f.greenBits = g;
  f.greenShift = gs;
  f.blueBits = b;
  f.blueShift = bs;
  return f;
}

void ExpectEntry(const LogicalPalette& palette, int index, int r, int g, int b) {
  const PaletteEntry& e = palette.entries[index];
  EXPECT_EQ(e.red, r) << index;
  EXPECT_EQ(e.green, g) << index;
  EXPECT_EQ(e.blue, b) << index;
  EXPECT_EQ(e.flags, 0) << index;
}

TEST(PaletteTest, FormatsWithoutPaletteBuildNothing) {
  COGLPalette palette;
  PixelFormatDescription trueColour = Format(24, 8, 16, 8, 8, 8, 0);
  trueColour.flags = 0;
  EXPECT_EQ(palette.BuildPalette(trueColour), 0);
  EXPECT_EQ(palette.palette, nullptr);
}

TEST(PaletteTest, ThreeThreeTwoHasTheSystemColours) {
  COGLPalette palette;
  ASSERT_NE(palette.BuildPalette(Format(8, 3, 0, 3, 3, 2, 6)), 0);
  ASSERT_NE(palette.palette, nullptr);
  EXPECT_EQ(palette.palette->version, 0x300);
  ExpectEntry(*palette.palette, 0, 0, 0, 0);
  ExpectEntry(*palette.palette, 255, 0xFF, 0xFF, 0xFF);
  ExpectEntry(*palette.palette, 3, 0x80, 0, 0);  // the ramp would give 0x6D
  ExpectEntry(*palette.palette, 247, 0xFF, 0xFB, 0xF0);
  // The index is 2 + 40 + 64 = 106. Red 2 of 7 gives 2 * 255 / 7 = 72.9, which rounds to 0x49;
  // green 5 of 7 gives 182.1, so 0xB6; blue 1 of 3 gives 85, so 0x55.
  ExpectEntry(*palette.palette, 2 | 5 << 3 | 1 << 6, 0x49, 0xB6, 0x55);  // a plain ramp entry
}

TEST(PaletteTest, OtherFormatsKeepTheRampAndOnlyTheirEntries) {
  COGLPalette palette;
  // 2-2-2 in the low six bits of a 6-bit format: 64 entries, the rest zero.
  ASSERT_NE(palette.BuildPalette(Format(6, 2, 0, 2, 2, 2, 4)), 0);
  ExpectEntry(*palette.palette, 3, 0xFF, 0, 0);
  ExpectEntry(*palette.palette, 63, 0xFF, 0xFF, 0xFF);
  ExpectEntry(*palette.palette, 64, 0, 0, 0);
  ExpectEntry(*palette.palette, 255, 0, 0, 0);
  // Four-bit channels have no ramp; a one-bit channel is off or full.
  ASSERT_NE(palette.BuildPalette(Format(8, 4, 0, 1, 4, 3, 5)), 0);
  ExpectEntry(*palette.palette, 0xFF, 0, 0xFF, 0xFF);
}

}  // namespace
