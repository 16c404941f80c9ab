#pragma once
// A device-independent 24-bit bitmap: blue, green, red bytes per pixel, bottom
// row first, every row padded to a multiple of 4 bytes. This is the layout
// OpenGL receives with GL_BGR_EXT and an unpack alignment of 4.
#include <cstddef>
#include <cstdint>
#include <vector>

class CDIBitmap {
 public:
  // Largest pixel memory a bitmap may have (an 8192 x 8192 picture), so that
  // a lying file header cannot ask for gigabytes.
  static constexpr std::size_t kMaxBytes = std::size_t{8192} * 8192 * 3;

  // Bytes per row of a picture of the given width.
  static int RowBytes(int width) { return (width * 3 + 3) & ~3; }
  // True when a bitmap of that size may be created.
  static bool IsSizeAllowed(std::int64_t width, std::int64_t height);

  // Makes a black width x height bitmap; false (and empty) when the size is
  // not allowed or the memory cannot be had.
  bool Create(int width, int height);
  void Clear();
  bool IsEmpty() const { return pixels.empty(); }

  int Width() const { return width; }
  int Height() const { return height; }
  int Stride() const { return RowBytes(width); }
  std::uint8_t* Bits() { return pixels.empty() ? nullptr : pixels.data(); }
  const std::uint8_t* Bits() const { return pixels.empty() ? nullptr : pixels.data(); }
  // Row y counted from the bottom.
  std::uint8_t* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * Stride(); }
  const std::uint8_t* Row(int y) const {
    return pixels.data() + static_cast<std::size_t>(y) * Stride();
  }

  // Fills this whole bitmap from the whole of source, dropping or repeating
  // rows and columns (nearest neighbour), its opacity with it. False when
  // either bitmap is empty.
  bool StretchFrom(const CDIBitmap& source);

  // Opacity beside the colours, for pictures that have texels less than
  // opaque: one byte per pixel (255 opaque), rows bottom first, unpadded.
  // Null for an opaque picture.
  const std::uint8_t* Alpha() const { return alpha.empty() ? nullptr : alpha.data(); }
  // Takes width x height bytes; false (and no opacity) for another count.
  bool SetAlpha(std::vector<std::uint8_t> opacity);
  void DropAlpha() { std::vector<std::uint8_t>().swap(alpha); }

 private:
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> alpha;
};
