#include "app/PictureWriter.h"

#include <unistd.h>

#include <QBuffer>
#include <QFileDevice>
#include <QImageWriter>
#include <cstdio>

#include "assets/OGLImage.h"
#include "core/FileExtension.h"
#include "platform/DIBitmapImage.h"

namespace {
// The Qt writer of the format an extension names; empty for BMP and TGA,
// which are written here.
QByteArray QtFormat(const std::string& extension) {
  if (extension == ".png") return "png";
  if (extension == ".jpg" || extension == ".jpeg") return "jpeg";
  if (extension == ".webp") return "webp";
  return {};
}

bool WriteBMPTo(int fd, int width, int height, const std::uint8_t* bits) {
  const int own = ::dup(fd);
  if (own < 0) return false;
  std::FILE* file = ::fdopen(own, "wb");
  if (file == nullptr) {
    ::close(own);
    return false;
  }
  bool written = true;
  try {
    WriteBMP(width, height, bits, file);
  } catch (const CFileException&) {
    written = false;
  }
  return std::fclose(file) == 0 && written;
}

// Uncompressed true-colour TGA 2.0, bottom row first like the bits themselves.
QByteArray EncodeTGA(int width, int height, const std::uint8_t* bits) {
  if (bits == nullptr || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return {};
  // No id, no colour map, type 2; origin, size, 24 bits, bottom-left first.
  QByteArray bytes(18, '\0');
  bytes[2] = 2;
  bytes[12] = static_cast<char>(width & 0xFF);
  bytes[13] = static_cast<char>(width >> 8);
  bytes[14] = static_cast<char>(height & 0xFF);
  bytes[15] = static_cast<char>(height >> 8);
  bytes[16] = 24;
  const int rowBytes = COGLImage::RowBytes(width);
  for (int y = 0; y < height; ++y)
    bytes.append(reinterpret_cast<const char*>(bits) + static_cast<std::ptrdiff_t>(y) * rowBytes,
                 width * 3);
  // The version 2 footer, without which some readers (Qt's among them) refuse it.
  bytes.append(8, '\0');
  bytes.append("TRUEVISION-XFILE.", 18);
  return bytes;
}

// The encoders do not see a device's write errors, so they encode into memory
// and the bytes are written and flushed here, where failures show.
QByteArray Encode(const std::string& extension, int width, int height, const std::uint8_t* bits) {
  if (extension == ".tga") return EncodeTGA(width, height, bits);
  const QImage image = DIBitsToImage(width, height, bits);
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) ||
      !QImageWriter(&buffer, QtFormat(extension)).write(image))
    return {};
  return bytes;
}

bool WriteTo(QFileDevice& file, const std::string& extension, int width, int height,
             const std::uint8_t* bits) {
  if (extension != ".tga" && QtFormat(extension).isEmpty())
    return WriteBMPTo(file.handle(), width, height, bits);
  const QByteArray bytes = Encode(extension, width, height, bits);
  return !bytes.isEmpty() && WriteAllBytes(file, bytes.constData(), bytes.size());
}
}  // namespace

PictureWrite WritePictureFile(const std::string& path, int width, int height,
                              const std::uint8_t* bits) {
  const std::string extension = LowerExtension(path);
  return WriteFileAtomically(
      path, [&](QFileDevice& file) { return WriteTo(file, extension, width, height, bits); });
}

bool CanWritePictureFormat(const std::string& path) {
  const QByteArray format = QtFormat(LowerExtension(path));
  return format.isEmpty() || QImageWriter::supportedImageFormats().contains(format);
}
