/*
 * Encodes a picture as PNG or BMP and reports whether opening or writing failed. WritePictureFile
 * picks the format from the extension and the route from the target: ordinary paths go through a
 * temporary file, existing special files are written directly. Both routes share the same two
 * encoders, which return false on failure and leave closing or committing to the caller.
 */
#include "app/PictureWriter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>
#include <cstdio>
#include <unistd.h>

#include "assets/OGLImage.h"
#include "core/FileExtension.h"
#include "platform/DIBitmapImage.h"

namespace {
bool WriteBMPTo(int fd, int width, int height, const std::uint8_t* bits) {
  // fclose closes the descriptor it was given, so the stream gets a duplicate and the caller's Qt
  // file stays open for its commit or close.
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
  // fclose runs first, even after a failed write, to free the stream; it also flushes, so a full
  // disk may show only here.
  return std::fclose(file) == 0 && written;
}

bool WritePNGTo(QFileDevice& file, int width, int height, const std::uint8_t* bits) {
  const QImage image = DIBitsToImage(width, height, bits);
  if (image.isNull()) return false;
  // The PNG encoder does not see a device's write errors, so it encodes into
  // memory and the bytes are written and flushed here, where failures show.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !QImageWriter(&buffer, "png").write(image)) return false;
  // A short write counts as failure.
  return file.write(bytes) == bytes.size() && file.flush();
}

// A device or pipe cannot be replaced by a renamed file: it is written in place.
PictureWrite WriteInPlace(const std::string& path, int width, int height,
                          const std::uint8_t* bits, bool png) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return PictureWrite::OpenFailed;
  const bool written =
      png ? WritePNGTo(file, width, height, bits) : WriteBMPTo(file.handle(), width, height, bits);
  file.close();
  return written && file.error() == QFileDevice::NoError ? PictureWrite::Written
                                                         : PictureWrite::WriteFailed;
}
}  // namespace

PictureWrite WritePictureFile(const std::string& path, int width, int height,
                              const std::uint8_t* bits) {
  const bool png = LowerExtension(path) == ".png";
  const QFileInfo target(QString::fromStdString(path));
  // A directory is left to QSaveFile, whose open refuses it, giving OpenFailed.
  if (target.exists() && !target.isFile() && !target.isDir())
    return WriteInPlace(path, width, height, bits, png);
  QSaveFile file(target.filePath());
  if (!file.open(QIODevice::WriteOnly)) return PictureWrite::OpenFailed;
  const bool written =
      png ? WritePNGTo(file, width, height, bits) : WriteBMPTo(file.handle(), width, height, bits);
  if (!written) {
    // Must precede commit, which would otherwise rename the incomplete file over the target.
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return PictureWrite::WriteFailed;
  }
  return file.commit() ? PictureWrite::Written : PictureWrite::WriteFailed;
}
