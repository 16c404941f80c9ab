/*
 * Builds a QFont from a logical font record, with defaults for fields left empty or zero.
 */
#include "platform/LogFont.h"

#include <QFont>
#include <QGuiApplication>
#include <algorithm>

QFont FontFromLogFont(const LOGFONT& font) {
  QFont result = font.lfFaceName.empty() ? QGuiApplication::font()
                                         : QFont(QString::fromStdString(font.lfFaceName));
  // The sign is dropped: -12 and 12 both give 12 pixels.
  if (font.lfHeight != 0) result.setPixelSize(font.lfHeight < 0 ? -font.lfHeight : font.lfHeight);
  if (font.lfWeight > 0)
    result.setWeight(static_cast<QFont::Weight>(std::min(font.lfWeight, 1000)));
  else
    result.setWeight(QFont::Normal);
  result.setItalic(font.lfItalic != 0);
  return result;
}
