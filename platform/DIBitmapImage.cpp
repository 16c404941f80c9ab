#include "platform/DIBitmapImage.h"

#include "platform/DIBitmap.h"

QImage DIBitsToImage(int width, int height, const std::uint8_t* bits) {
  if (bits == nullptr || width <= 0 || height <= 0) return {};
  // mirrored() copies, so the picture does not point into the caller's rows.
  return QImage(bits, width, height, CDIBitmap::RowBytes(width), QImage::Format_BGR888)
      .mirrored(false, true);
}
