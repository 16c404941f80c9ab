#include "platform/PictureFile.h"

#include <QImage>
#include <QImageReader>
#include <cstring>

#include "platform/DIBitmap.h"

bool LoadPictureFile(const std::string& path, CDIBitmap& picture) {
  picture.Clear();
  QImageReader reader(QString::fromLocal8Bit(path.c_str()));
  reader.setAutoTransform(false);
  // The size comes from the header; check it before the reader allocates.
  const QSize size = reader.size();
  if (!size.isValid() || !CDIBitmap::IsSizeAllowed(size.width(), size.height())) return false;
  reader.setAllocationLimit(static_cast<int>(CDIBitmap::kMaxBytes >> 20) * 2);
  QImage image;
  if (!reader.read(&image) || image.isNull()) return false;
  image = image.convertToFormat(QImage::Format_BGR888);
  if (image.isNull() || !picture.Create(image.width(), image.height())) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(image.width()) * 3;
  for (int y = 0; y < image.height(); ++y) {
    std::memcpy(picture.Row(image.height() - 1 - y), image.constScanLine(y), rowBytes);
  }
  return true;
}
