#include "app/PictureWriter.h"

#include <unistd.h>

#include <QBuffer>
#include <QFileDevice>
#include <QImageWriter>
#include <cerrno>
#include <cstdio>
#include <cstring>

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

// The system's reason for the last failed call, kept where the caller wants it.
void KeepReason(std::string& reason, int error) {
  if (reason.empty() && error != 0) reason = std::strerror(error);
}

bool WriteBMPTo(int fd, int width, int height, const std::uint8_t* bits, std::string& reason) {
  const int own = ::dup(fd);
  if (own < 0) {
    KeepReason(reason, errno);
    return false;
  }
  std::FILE* file = ::fdopen(own, "wb");
  if (file == nullptr) {
    KeepReason(reason, errno);
    ::close(own);
    return false;
  }
  bool written = true;
  errno = 0;
  try {
    WriteBMP(width, height, bits, file);
  } catch (const CFileException&) {
    KeepReason(reason, errno);
    written = false;
  }
  errno = 0;
  if (std::fclose(file) != 0) {
    KeepReason(reason, errno);
    return false;
  }
  return written;
}

// Through the descriptor, as the bitmap is: Qt's buffered write loses errno's
// reason for a full disk or a file-size limit.
bool WriteAllTo(int fd, const QByteArray& bytes, std::string& reason) {
  for (qsizetype done = 0; done < bytes.size();) {
    const ssize_t wrote =
        ::write(fd, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      KeepReason(reason, wrote < 0 ? errno : ENOSPC);
      return false;
    }
    done += wrote;
  }
  return true;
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
             const std::uint8_t* bits, std::string& reason) {
  if (extension != ".tga" && QtFormat(extension).isEmpty())
    return WriteBMPTo(file.handle(), width, height, bits, reason);
  const QByteArray bytes = Encode(extension, width, height, bits);
  return !bytes.isEmpty() && WriteAllTo(file.handle(), bytes, reason);
}
}  // namespace

PictureWrite WritePictureFile(const std::string& path, int width, int height,
                              const std::uint8_t* bits, std::string* reason) {
  const std::string extension = LowerExtension(path);
  std::string writeReason, fileReason;
  const PictureWrite result =
      WriteFilesAtomically({{path,
                             [&](QFileDevice& file) {
                               return WriteTo(file, extension, width, height, bits, writeReason);
                             }}},
                           &fileReason);
  if (reason)
    *reason = result == PictureWrite::Written ? std::string()
              : writeReason.empty()           ? fileReason
                                              : writeReason;
  return result;
}

bool CanWritePictureFormat(const std::string& path) {
  const QByteArray format = QtFormat(LowerExtension(path));
  return format.isEmpty() || QImageWriter::supportedImageFormats().contains(format);
}
