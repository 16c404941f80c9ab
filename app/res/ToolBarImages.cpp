#include "app/res/ToolBarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {
const QColor kInk(0, 0, 0);
const QColor kRed(192, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kBlue(0, 0, 192);
const QColor kPaper(255, 255, 255);
const QColor kFolder(224, 192, 64);
const QColor kGrey(128, 128, 128);

// An arrow head at tip pointing along (dx, dy), one of the four directions.
void ArrowHead(QPainter& p, QPointF tip, int dx, int dy, double size = 2.5) {
  const QPointF back(tip.x() - dx * size, tip.y() - dy * size);
  const QPointF side(dy * size, dx * size);
  p.drawPolygon(QPolygonF({tip, back + side, back - side}));
}

void DoubleArrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const int dx = to.x() > from.x() ? 1 : (to.x() < from.x() ? -1 : 0);
  const int dy = to.y() > from.y() ? 1 : (to.y() < from.y() ? -1 : 0);
  ArrowHead(p, to, dx, dy);
  ArrowHead(p, from, -dx, -dy);
}

void FourWayArrow(QPainter& p, const QColor& color) {
  p.setPen(QPen(color, 1.2));
  p.setBrush(color);
  DoubleArrow(p, {2, 7.5}, {14, 7.5});
  DoubleArrow(p, {8, 1.5}, {8, 13.5});
}

void CurvedArrow(QPainter& p, const QColor& color, QRectF box) {
  p.setPen(QPen(color, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawArc(box, 30 * 16, 280 * 16);
  p.setBrush(color);
  const QPointF end(box.right() - 0.5, box.top() + box.height() * 0.3);
  ArrowHead(p, end, 0, -1, 2.5);
}

void ScaleArrow(QPainter& p, const QColor& color) {
  p.setPen(QPen(color, 1.2));
  p.setBrush(color);
  p.drawLine(QPointF(4, 11), QPointF(12, 3));
  p.drawPolygon(QPolygonF({QPointF(13, 2), QPointF(8.5, 3), QPointF(12, 6.5)}));
}

void Checker(QPainter& p) {
  p.setPen(Qt::NoPen);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      p.setBrush((x + y) % 2 ? QColor(96, 96, 192) : QColor(208, 208, 255));
      p.drawRect(QRectF(2 + x * 3, 1.5 + y * 3, 3, 3));
    }
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, 1.5, 12, 12));
}

void Letter(QPainter& p, const QString& text, const QColor& color) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(13);
  font.setBold(true);
  p.setFont(font);
  p.setPen(color);
  p.drawText(QRectF(0, 0, kToolBarImageWidth, kToolBarImageHeight), Qt::AlignCenter, text);
}

void DrawImage(QPainter& p, int index) {
  switch (index) {
    case 0:  // clear: an empty page crossed out
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawRect(QRectF(3.5, 1.5, 9, 12));
      p.setPen(QPen(kRed, 1.6));
      p.drawLine(QPointF(2, 3), QPointF(14, 13));
      p.drawLine(QPointF(14, 3), QPointF(2, 13));
      break;
    case 1:  // open: a folder
      p.setPen(QPen(kInk, 1));
      p.setBrush(kFolder);
      p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5),
                               QPointF(13.5, 5), QPointF(13.5, 12.5), QPointF(1.5, 12.5)}));
      p.setBrush(kFolder.lighter(125));
      p.drawPolygon(QPolygonF(
          {QPointF(3.5, 7.5), QPointF(15.5, 7.5), QPointF(13.5, 12.5), QPointF(1.5, 12.5)}));
      break;
    case 2:  // save: a disk
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(64, 64, 160));
      p.drawRect(QRectF(2.5, 1.5, 11, 12));
      p.setBrush(kPaper);
      p.drawRect(QRectF(4.5, 1.5, 7, 5));
      p.setBrush(kGrey);
      p.drawRect(QRectF(5.5, 9.5, 5, 4));
      break;
    case 3:  // select: the arrow pointer
      p.setPen(QPen(kInk, 1));
      p.setBrush(kPaper);
      p.drawPolygon(
          QPolygonF({QPointF(4.5, 1.5), QPointF(4.5, 12.5), QPointF(7, 10), QPointF(9, 14),
                     QPointF(10.5, 13), QPointF(8.5, 9.5), QPointF(12, 9.5)}));
      break;
    case 4:  // move
      FourWayArrow(p, kRed);
      break;
    case 5:  // rotate
      CurvedArrow(p, kRed, QRectF(3, 2.5, 10, 10));
      break;
    case 6:  // scale: a small box grown into a big one
      p.setPen(QPen(kGrey, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(1.5, 1.5, 13, 12));
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(255, 208, 208));
      p.drawRect(QRectF(1.5, 8.5, 5, 5));
      ScaleArrow(p, kRed);
      break;
    case 7:  // move texture
      Checker(p);
      p.setPen(QPen(kRed, 1.2));
      p.setBrush(kRed);
      DoubleArrow(p, {4, 7.5}, {12, 7.5});
      break;
    case 8:  // rotate texture
      Checker(p);
      CurvedArrow(p, kRed, QRectF(4, 4, 8, 7));
      break;
    case 9:  // scale texture
      Checker(p);
      ScaleArrow(p, kRed);
      break;
    case 10:  // pan: the camera slides
      FourWayArrow(p, kBlue);
      break;
    case 11:  // orbit: a path around a centre
      p.setPen(QPen(kBlue, 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(1.5, 4, 13, 7));
      p.setBrush(kInk);
      p.drawEllipse(QRectF(6.5, 6, 3, 3));
      p.setBrush(kBlue);
      ArrowHead(p, QPointF(11, 10.8), 1, 0, 2.5);
      break;
    case 12:  // zoom: a magnifier
      p.setPen(QPen(kInk, 1.2));
      p.setBrush(QColor(208, 232, 255));
      p.drawEllipse(QRectF(1.5, 1.5, 8, 8));
      p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(9, 9), QPointF(13.5, 13.5));
      break;
    case 13:  // field of view: an eye's cone
      p.setPen(QPen(kBlue, 1));
      p.setBrush(QColor(208, 232, 255));
      p.drawPolygon(QPolygonF({QPointF(2, 7.5), QPointF(14.5, 1.5), QPointF(14.5, 13.5)}));
      p.setBrush(kInk);
      p.drawEllipse(QRectF(1, 6, 3, 3));
      break;
    case 14:
      Letter(p, QStringLiteral("X"), kRed);
      break;
    case 15:
      Letter(p, QStringLiteral("Y"), kGreen);
      break;
    case 16:
      Letter(p, QStringLiteral("Z"), kBlue);
      break;
    case 17:  // left-right on the screen
      p.setPen(QPen(kRed, 1.4));
      p.setBrush(kRed);
      DoubleArrow(p, {2, 7.5}, {14, 7.5});
      break;
    case 18:  // up-down on the screen
      p.setPen(QPen(kGreen, 1.4));
      p.setBrush(kGreen);
      DoubleArrow(p, {8, 1.5}, {8, 13.5});
      break;
    case 19:  // in-out of the screen: the arrow seen head on
      p.setPen(QPen(kBlue, 1.4));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QRectF(2.5, 2, 11, 11));
      p.setBrush(kBlue);
      p.drawEllipse(QRectF(6.5, 6, 3, 3));
      break;
    case 20:  // test: a flask
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(160, 224, 160));
      p.drawPolygon(QPolygonF({QPointF(6.5, 1.5), QPointF(9.5, 1.5), QPointF(9.5, 6),
                               QPointF(13.5, 13.5), QPointF(2.5, 13.5), QPointF(6.5, 6)}));
      break;
    case 21:  // about: a question mark in a bubble
      p.setPen(QPen(kBlue, 1));
      p.setBrush(QColor(255, 255, 208));
      p.drawEllipse(QRectF(1.5, 1, 13, 13));
      Letter(p, QStringLiteral("?"), kBlue);
      break;
    default:
      break;
  }
}

QImage DrawOne(int index, int scale) {
  QImage image(kToolBarImageWidth * scale, kToolBarImageHeight * scale,
               QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, scale > 1);
  p.setRenderHint(QPainter::TextAntialiasing, scale > 1);
  p.scale(scale, scale);
  DrawImage(p, index);
  return image;
}
}  // namespace

QImage ToolBarStrip(int scale) {
  QImage strip(kToolBarImageWidth * kToolBarImageCount * scale, kToolBarImageHeight * scale,
               QImage::Format_ARGB32_Premultiplied);
  strip.fill(Qt::transparent);
  QPainter p(&strip);
  for (int i = 0; i < kToolBarImageCount; ++i)
    p.drawImage(i * kToolBarImageWidth * scale, 0, DrawOne(i, scale));
  return strip;
}

QIcon ToolBarImage(int index) {
  if (index < 0 || index >= kToolBarImageCount) return {};
  QIcon icon;
  for (int scale : {1, 2}) {
    QPixmap pixmap = QPixmap::fromImage(DrawOne(index, scale));
    pixmap.setDevicePixelRatio(scale);
    icon.addPixmap(pixmap);
  }
  return icon;
}
