/*
 * Grabs what the screen shows of a view's window and compares two pictures with a small tolerance
 * per colour channel.
 */
#include "tests/support/ShownPicture.h"

#include <QScreen>
#include <QWindow>
#include <cstdlib>

#include "view/OGLView.h"

namespace lvxtest {

QImage ShownPicture(COGLView& view) {
  QWindow* surface = view.Surface();
  return surface->screen()->grabWindow(surface->winId()).toImage();
}

bool SamePicture(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  // One common format gives each pixel a 32-bit QRgb, which the casts of the scan lines below rely
  // on.
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  // Applies to each channel alone: 100 against 108 passes, 100 against 109 fails.
  constexpr int kRounding = 8;
  auto near = [](int p, int q) { return std::abs(p - q) <= kRounding; };
  for (int row = 0; row < x.height(); ++row) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
    for (int column = 0; column < x.width(); ++column)
      if (!near(qRed(p[column]), qRed(q[column])) || !near(qGreen(p[column]), qGreen(q[column])) ||
          !near(qBlue(p[column]), qBlue(q[column])))
        return false;
  }
  return true;
}

}  // namespace lvxtest
