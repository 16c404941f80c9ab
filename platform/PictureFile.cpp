#include "platform/PictureFile.h"

#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/DIBitmap.h"
#include "platform/LoadFailure.h"
#include "platform/OutsideFile.h"

namespace {

// Longest side the reader is asked to decode.
constexpr int kMaxSide = 16384;
// A TGA file holding the largest bitmap at 32 bits per pixel, with room to spare.
constexpr std::size_t kMaxTgaBytes = CDIBitmap::kMaxBytes / 3 * 4 + (1 << 20);
// The end of a version 2 TGA file: "TRUEVISION-XFILE", a dot and a NUL.
constexpr char kTgaSignature[] = "TRUEVISION-XFILE.";

std::uint32_t Little(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// Opens path for reading only when it is a regular file, without blocking on
// a FIFO or device that merely carries a picture's name.
bool OpenRegularFile(const std::string& path, QFile& file) {
  CLoadFailure refusal;
  const int fd = OpenOutsideDescriptor(path, refusal);
  if (fd < 0) return false;
  if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
  ::close(fd);
  return false;
}

// True for an open file that starts like a BMP and, when uncompressed, holds
// all the rows its header claims; the reader would otherwise allocate for the
// claimed size and hand back a half-filled picture. Leaves the file at its start.
bool IsCompleteBitmapFile(QFile& file) {
  unsigned char h[54] = {};
  const qint64 got = file.read(reinterpret_cast<char*>(h), sizeof h);
  if (!file.seek(0)) return false;
  if (got < 26 || h[0] != 'B' || h[1] != 'M') return false;
  const std::uint32_t infoSize = Little(h + 14, 4);
  std::int64_t width = 0, height = 0, bitsPerPixel = 0;
  if (infoSize == 12) {
    width = Little(h + 18, 2);
    height = Little(h + 20, 2);
    bitsPerPixel = Little(h + 24, 2);
  } else if (infoSize >= 40 && got >= 54) {
    const std::uint32_t compression = Little(h + 30, 4);
    if (compression != 0 && compression != 3) return true;  // compressed: the size cap guards
    width = static_cast<std::int32_t>(Little(h + 18, 4));
    height = std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Little(h + 22, 4))));
    bitsPerPixel = Little(h + 28, 2);
  } else {
    return true;  // the reader refuses what it does not know
  }
  if (width > kMaxSide || height > kMaxSide || bitsPerPixel > 32) return false;
  const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  return Little(h + 10, 4) + rowBytes * height <= file.size();
}

// The picture's opacity, bottom row first, when any pixel is less than
// opaque; else nothing.
std::vector<std::uint8_t> Opacity(const QImage& image) {
  if (!image.hasAlphaChannel()) return {};
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  if (argb.isNull()) return {};
  const int width = argb.width(), height = argb.height();
  std::vector<std::uint8_t> opacity(static_cast<std::size_t>(width) * height);
  bool translucent = false;
  for (int y = 0; y < height; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    std::uint8_t* to = opacity.data() + static_cast<std::size_t>(height - 1 - y) * width;
    for (int x = 0; x < width; ++x) {
      to[x] = static_cast<std::uint8_t>(qAlpha(from[x]));
      translucent = translucent || to[x] != 255;
    }
  }
  return translucent ? opacity : std::vector<std::uint8_t>();
}

// Decodes what the reader is set up for, after checking the size its header
// claims against the budget of a bitmap, before anything is allocated.
bool Decode(QImageReader& reader, CDIBitmap& picture) {
  reader.setDecideFormatFromContent(false);
  reader.setAutoTransform(false);
  // The size comes from the header (negative height for top-down files).
  const QSize size = reader.size();
  const int width = std::abs(size.width()), height = std::abs(size.height());
  if (width > kMaxSide || height > kMaxSide || !CDIBitmap::IsSizeAllowed(width, height)) {
    return false;
  }
  // Room for the picture at 32 bits per pixel, in megabytes.
  reader.setAllocationLimit(static_cast<int>(CDIBitmap::kMaxBytes / 3 * 4 >> 20));
  QImage image;
  if (!reader.read(&image) || image.isNull()) return false;
  if (image.width() > kMaxSide || image.height() > kMaxSide) return false;
  std::vector<std::uint8_t> opacity = Opacity(image);
  image = image.convertToFormat(QImage::Format_BGR888);
  if (image.isNull() || !picture.Create(image.width(), image.height())) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(picture.Row(image.height() - 1 - y), image.constScanLine(y), rowBytes);
  }
  if (!opacity.empty()) picture.SetAlpha(std::move(opacity));
  return true;
}

// The bytes as the reader takes them. Qt reads only TGA files that end in the
// version 2 footer; most game files are older and have none. A footer with no
// extension areas says nothing more than the header does.
QByteArray ReaderBytes(const std::uint8_t* bytes, std::size_t size, const char* format) {
  QByteArray data =
      QByteArray::fromRawData(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
  if (std::strcmp(format, "tga") == 0 && !data.endsWith(QByteArray(kTgaSignature, 18))) {
    data.append(QByteArray(8, '\0'));
    data.append(kTgaSignature, 18);
  }
  return data;
}

}  // namespace

bool LoadBitmapFile(const std::string& path, CDIBitmap& picture) {
  picture.Clear();
  QFile file;
  if (!OpenRegularFile(path, file) || !IsCompleteBitmapFile(file)) return false;
  QImageReader reader(&file, "bmp");
  return Decode(reader, picture);
}

bool LoadPictureFile(const std::string& path, const char* format, CDIBitmap& picture) {
  picture.Clear();
  QFile file;
  if (!OpenRegularFile(path, file)) return false;
  if (std::strcmp(format, "tga") != 0) {
    QImageReader reader(&file, format);
    return Decode(reader, picture);
  }
  // TGA pictures go through memory, where the footer the reader wants can be
  // added; no picture in the budget needs more bytes than a bitmap holds.
  if (file.size() > qint64{kMaxTgaBytes}) return false;
  const QByteArray bytes = file.readAll();
  return DecodePicture(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                       static_cast<std::size_t>(bytes.size()), format, picture);
}

bool DecodePicture(const std::uint8_t* bytes, std::size_t size, const char* format,
                   CDIBitmap& picture) {
  picture.Clear();
  QBuffer buffer;
  buffer.setData(ReaderBytes(bytes, size, format));
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, format);
  return Decode(reader, picture);
}

bool PictureSize(const std::uint8_t* bytes, std::size_t size, const char* format, int& width,
                 int& height) {
  QBuffer buffer;
  buffer.setData(ReaderBytes(bytes, size, format));
  if (!buffer.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&buffer, format);
  reader.setDecideFormatFromContent(false);
  const QSize claimed = reader.size();
  if (!claimed.isValid()) return false;
  width = std::abs(claimed.width());
  height = std::abs(claimed.height());
  return true;
}
