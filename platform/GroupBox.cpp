#include "platform/GroupBox.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyle>

namespace {
// The title starts a little in from the frame's left end and keeps a small
// gap of background on both sides of its text.
constexpr int kTitleIndent = 6;
constexpr int kTitleGap = 2;
}  // namespace

CGroupBox::CGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect CGroupBox::FrameRect() const { return rect().adjusted(0, fontMetrics().height() / 2, 0, 0); }

QRect CGroupBox::TitleRect() const {
  if (title().isEmpty()) return {};
  const QFontMetrics metrics = fontMetrics();
  const int width = metrics.size(Qt::TextShowMnemonic, title()).width() + 2 * kTitleGap;
  return QRect(kTitleIndent, 0, std::min(width, std::max(0, this->width() - 2 * kTitleIndent)),
               metrics.height());
}

void CGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // An etched line, as dialog frames are drawn; the style's own group box
  // frame would leave room for a title above it.
  qDrawShadeRect(&painter, FrameRect(), palette(), true, 1, 0);
  const QRect titleRect = TitleRect();
  if (titleRect.isEmpty()) return;
  painter.fillRect(titleRect, palette().brush(backgroundRole()));
  style()->drawItemText(&painter, titleRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                        isEnabled(), title(), QPalette::WindowText);
}
