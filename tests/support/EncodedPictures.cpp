/*
 * Turns per-pixel colour functions into encoded picture bytes held in memory. Two encoders fill a
 * QImage and let Qt write it to a buffer, while the TGA is put together by hand from a header and
 * raw pixels. The functions share no state, and pixel is asked row by row from the top.
 */
#include "tests/support/EncodedPictures.h"

#include <QBuffer>
#include <QImage>

namespace lvxtest {

Bytes EncodePicture(int width, int height, const PixelFunction& pixel, const char* format) {
  QImage image(width, height, QImage::Format_RGB888);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = pixel(x, y);
      image.setPixel(x, y, qRgb(c.r, c.g, c.b));
    }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // 100 is Qt's highest quality; JPEG is lossy even so, and decoded colours may differ slightly.
  image.save(&buffer, format, 100);
  const QByteArray& data = buffer.data();
  return Bytes(data.begin(), data.end());
}

Bytes EncodeRgbaPicture(int width, int height, const RgbaFunction& pixel, const char* format) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::array<std::uint8_t, 4> c = pixel(x, y);
      image.setPixel(x, y, qRgba(c[0], c[1], c[2], c[3]));
    }
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 100);
  const QByteArray& data = buffer.data();
  return Bytes(data.begin(), data.end());
}

Bytes BuildTGA(int width, int height, const PixelFunction& pixel) {
  Bytes tga(18, 0);
  tga[2] = 2;  // uncompressed true colour
  PutLE16(tga, 12, static_cast<std::uint16_t>(width));
  PutLE16(tga, 14, static_cast<std::uint16_t>(height));
  tga[16] = 24;
  tga[17] = 0x20;  // top row first
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = pixel(x, y);
      // A TGA pixel starts with blue, and rows follow one another without padding.
      tga.insert(tga.end(), {c.b, c.g, c.r});
    }
  return tga;
}

}  // namespace lvxtest
