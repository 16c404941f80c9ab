/*
 * Checks the memory layout, size limits and scaling of a 24-bit bitmap whose rows run from the
 * bottom up. Number gives each pixel its own coordinates as its colour, so after a stretch the
 * bytes tell which source pixel was taken.
 */
#include <gtest/gtest.h>

#include "platform/DIBitmap.h"

namespace {

// Fills pixel (x, y) of a bitmap (y from the bottom) with (x, y, 7).
void Number(CDIBitmap& bitmap) {
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      std::uint8_t* p = bitmap.Row(y) + 3 * x;
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = 7;
    }
  }
}

TEST(DIBitmapTest, RowsArePaddedToFourBytes) {
  CDIBitmap bitmap;
  ASSERT_TRUE(bitmap.Create(3, 2));
  // Three pixels take 9 bytes, rounded up to 12.
  EXPECT_EQ(bitmap.Stride(), 12);
  EXPECT_EQ(bitmap.Row(1), bitmap.Bits() + 12);
  EXPECT_EQ(CDIBitmap::RowBytes(1), 4);
  EXPECT_EQ(CDIBitmap::RowBytes(4), 12);
  EXPECT_EQ(CDIBitmap::RowBytes(5), 16);
}

TEST(DIBitmapTest, SizesOutsideTheBudgetAreRefused) {
  CDIBitmap bitmap;
  // 8192 x 8192 is 67,108,864 pixels and just fits; one more column does not.
  EXPECT_TRUE(CDIBitmap::IsSizeAllowed(8192, 8192));
  EXPECT_TRUE(CDIBitmap::IsSizeAllowed(65535, 1));
  EXPECT_FALSE(CDIBitmap::IsSizeAllowed(8193, 8192));
  EXPECT_FALSE(CDIBitmap::IsSizeAllowed(0, 5));
  EXPECT_FALSE(CDIBitmap::IsSizeAllowed(5, -1));
  // The size is passed as 64 bits, since 2^40 would be cut to 0 in an int.
  EXPECT_FALSE(CDIBitmap::IsSizeAllowed(std::int64_t{1} << 40, 1));
  EXPECT_FALSE(bitmap.Create(100000, 100000));
  EXPECT_TRUE(bitmap.IsEmpty());
  EXPECT_EQ(bitmap.Bits(), nullptr);
}

TEST(DIBitmapTest, StretchRepeatsAndDropsWholeRowsAndColumns) {
  CDIBitmap source;
  ASSERT_TRUE(source.Create(4, 3));
  Number(source);
  CDIBitmap grown;
  ASSERT_TRUE(grown.Create(8, 6));
  ASSERT_TRUE(grown.StretchFrom(source));
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 8; ++x) {
      const std::uint8_t* p = grown.Row(y) + 3 * x;
      EXPECT_EQ(p[0], x / 2);
      EXPECT_EQ(p[1], y / 2);
      EXPECT_EQ(p[2], 7);
    }
  }
  CDIBitmap shrunk;
  ASSERT_TRUE(shrunk.Create(2, 1));
  ASSERT_TRUE(shrunk.StretchFrom(source));
  EXPECT_EQ(shrunk.Row(0)[0], 1);  // centre samples: columns 1 and 3, row 1
  EXPECT_EQ(shrunk.Row(0)[3], 3);
  EXPECT_EQ(shrunk.Row(0)[1], 1);
  CDIBitmap same;
  ASSERT_TRUE(same.Create(4, 3));
  ASSERT_TRUE(same.StretchFrom(source));
  // Compares whole strides, 3 rows of 12 bytes.
  EXPECT_TRUE(std::equal(same.Bits(), same.Bits() + 3 * same.Stride(), source.Bits()));
  CDIBitmap empty;
  EXPECT_FALSE(same.StretchFrom(empty));
}

}  // namespace
