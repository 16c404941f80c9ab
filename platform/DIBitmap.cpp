/*
 * Manages a 24-bit pixel buffer with an optional opacity byte per pixel. Create sets the size, and
 * StretchFrom then fills that size from another bitmap. An empty alpha vector means no opacity;
 * otherwise it holds width * height bytes, which StretchFrom relies on.
 */
#include "platform/DIBitmap.h"

#include <cstring>
#include <new>
#include <utility>

bool CDIBitmap::IsSizeAllowed(std::int64_t width, std::int64_t height) {
  if (width <= 0 || height <= 0) return false;
  // Rows are padded to a multiple of 4 bytes: width 5 gives 15, and 18 & ~3 = 16.
  const std::int64_t rowBytes = (width * 3 + 3) & ~std::int64_t{3};
  return rowBytes * height <= static_cast<std::int64_t>(kMaxBytes);
}

bool CDIBitmap::Create(int newWidth, int newHeight) {
  // Comes first, so a refused size or failed allocation leaves an empty bitmap, not the old
  // picture.
  Clear();
  if (!IsSizeAllowed(newWidth, newHeight)) return false;
  try {
    pixels.assign(static_cast<std::size_t>(RowBytes(newWidth)) * newHeight, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  width = newWidth;
  height = newHeight;
  return true;
}

void CDIBitmap::Clear() {
  // The swap releases the memory, which clear() would keep as capacity.
  std::vector<std::uint8_t>().swap(pixels);
  DropAlpha();
  width = 0;
  height = 0;
}

bool CDIBitmap::StretchFrom(const CDIBitmap& source) {
  if (IsEmpty() || source.IsEmpty()) return false;
  DropAlpha();
  if (source.width == width && source.height == height) {
    std::memcpy(pixels.data(), source.pixels.data(), pixels.size());
    alpha = source.alpha;
    return true;
  }
  std::vector<std::uint8_t> opacity;
  if (!source.alpha.empty()) {
    try {
      opacity.resize(static_cast<std::size_t>(width) * height);
    } catch (const std::bad_alloc&) {
      return false;
    }
  }
  // Sample at the centre of each target pixel, in integer arithmetic.
  std::vector<int> columns(width);
  // From 4 columns to 2, x = 0 reads column 1 * 4 / 4 = 1 and x = 1 reads column 3.
  for (int x = 0; x < width; ++x) {
    columns[x] =
        static_cast<int>((std::int64_t{2} * x + 1) * source.width / (std::int64_t{2} * width));
  }
  for (int y = 0; y < height; ++y) {
    const int sy =
        static_cast<int>((std::int64_t{2} * y + 1) * source.height / (std::int64_t{2} * height));
    const std::uint8_t* from = source.Row(sy);
    std::uint8_t* to = Row(y);
    for (int x = 0; x < width; ++x) {
      std::memcpy(to + 3 * x, from + 3 * columns[x], 3);
    }
    if (!opacity.empty()) {
      // Opacity rows have no padding, so their offsets are counted in pixels.
      const std::uint8_t* fromAlpha =
          source.alpha.data() + static_cast<std::size_t>(sy) * source.width;
      std::uint8_t* toAlpha = opacity.data() + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x) toAlpha[x] = fromAlpha[columns[x]];
    }
  }
  alpha = std::move(opacity);
  return true;
}

bool CDIBitmap::SetAlpha(std::vector<std::uint8_t> opacity) {
  // The old opacity goes even when the new one is refused.
  DropAlpha();
  if (opacity.size() != static_cast<std::size_t>(width) * height) return false;
  alpha = std::move(opacity);
  return true;
}
