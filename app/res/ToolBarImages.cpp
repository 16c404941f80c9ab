#include "app/res/ToolBarImages.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {
// The strip drawn from app/res/ToolBarImages.svg at scale times its size: a
// whole multiple, so each image's edges fall on pixel edges at 1x and 2x.
QImage DrawStrip(int scale) {
  static QSvgRenderer renderer(QStringLiteral(":/toolbar/ToolBarImages.svg"));
  QImage strip(kToolBarImageWidth * kToolBarImageCount * scale, kToolBarImageHeight * scale,
               QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  renderer.render(&p);
  return strip;
}

const QImage& Strip(int scale) {
  static const QImage one = DrawStrip(1), two = DrawStrip(2);
  return scale == 2 ? two : one;
}
}  // namespace

QImage ToolBarStrip(int scale) {
  return scale == 1 || scale == 2 ? Strip(scale) : DrawStrip(scale);
}

QIcon ToolBarImage(int index) {
  if (index < 0 || index >= kToolBarImageCount) return {};
  QIcon icon;
  for (int scale : {1, 2}) {
    QPixmap pixmap = QPixmap::fromImage(Strip(scale).copy(index * kToolBarImageWidth * scale, 0,
                                                          kToolBarImageWidth * scale,
                                                          kToolBarImageHeight * scale));
    pixmap.setDevicePixelRatio(scale);
    icon.addPixmap(pixmap);
  }
  return icon;
}
