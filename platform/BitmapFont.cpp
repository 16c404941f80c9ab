/*
 * Draws characters with Qt, packs them into one-bit bitmaps and compiles these into OpenGL display
 * lists. Reserve runs first and claims the list names with empty lists; Prepare then fills the
 * lists of the codes a text holds, so it must run before that text is drawn. The built flags,
 * indexed by code minus first, keep a glyph from being rendered twice.
 */
#include "platform/BitmapFont.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/CodePage1252.h"
#include "platform/GL.h"

namespace {
// Rows of a monochrome glyph packed MSB first, bottom row first, 1-byte aligned.
std::vector<GLubyte> PackBitmap(const QImage& glyph, int width, int height) {
  // Rounds up to whole bytes: 9 pixels need (9 + 7) / 8 = 2 bytes, and the unused low bits stay 0.
  const int rowBytes = (width + 7) / 8;
  std::vector<GLubyte> bits(static_cast<std::size_t>(rowBytes) * height + 1, 0);
  for (int y = 0; y < height; ++y) {
    const int sourceRow = height - 1 - y;
    for (int x = 0; x < width; ++x)
      if (qGray(glyph.pixel(x, sourceRow)) < 128)
        bits[static_cast<std::size_t>(y) * rowBytes + x / 8] |=
            static_cast<GLubyte>(0x80 >> (x % 8));
  }
  return bits;
}
}  // namespace

// A negative count is taken as 0, which leaves built empty and makes Reserve return false.
CBitmapFontLists::CBitmapFontLists(std::string family, int pointSize, int first, int count,
                                   unsigned int base)
    : family(std::move(family)),
      pointSize(pointSize),
      first(first),
      base(base),
      built(static_cast<std::size_t>(std::max(0, count)), false) {}

bool CBitmapFontLists::Reserve() {
  if (built.empty()) return false;
  for (std::size_t i = 0; i < built.size(); ++i) {
    glNewList(base + static_cast<unsigned>(i), GL_COMPILE);
    glEndList();
  }
  return glGetError() == GL_NO_ERROR;
}

void CBitmapFontLists::Prepare(const std::string& text) {
  std::vector<int> missing;
  for (const char c : text) {
    // Without the cast, a signed char holding 0xE9 would be -23 and fall outside the range.
    const int index = static_cast<unsigned char>(c) - first;
    if (index < 0 || index >= static_cast<int>(built.size()) || built[index]) continue;
    // Marked while collecting, so a code that occurs twice in text is queued once.
    built[index] = true;
    missing.push_back(index);
  }
  if (missing.empty()) return;
  QFont font(QString::fromStdString(family));
  // Points at 96 dpi, so the size does not depend on the X server's setting.
  font.setPixelSize(std::max(1, pointSize * 96 / 72));
  font.setStyleStrategy(QFont::NoAntialias);
  const QFontMetrics metrics(font);
  const int height = metrics.height();
  const int descent = metrics.descent();

  GLint previousAlignment = 4;
  // PackBitmap does not pad its rows, so with an alignment of 4 GL would look for them at wrong
  // offsets. The bitmap is unpacked while its list is compiled, so the caller's setting can return
  // after the loop.
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const int i : missing) {
    const QChar character(CharacterOfCodePage1252(static_cast<unsigned char>(first + i)));
    const int advance = metrics.horizontalAdvance(character);
    const int width = std::max(1, advance);
    QImage glyph(width, height, QImage::Format_RGB32);
    glyph.fill(Qt::white);
    {
      QPainter painter(&glyph);
      painter.setFont(font);
      painter.setPen(Qt::black);
      painter.drawText(0, height - descent, QString(character));
    }
    const std::vector<GLubyte> bits = PackBitmap(glyph, width, height);
    // Mesa refuses a null bitmap inside a list, so there is always one byte.
    glNewList(base + static_cast<unsigned>(i), GL_COMPILE);
    // A character without advance gets an empty bitmap. The y origin puts the baseline on the
    // raster position, which then moves on by the advance.
    glBitmap(advance > 0 ? width : 0, advance > 0 ? height : 0, 0.0f, static_cast<GLfloat>(descent),
             static_cast<GLfloat>(advance), 0.0f, bits.data());
    glEndList();
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
}

CSize MeasureDefaultFontString(const std::string& text) {
  const QFontMetrics metrics(QGuiApplication::font());
  return {metrics.horizontalAdvance(FromCodePage1252(text)), metrics.height()};
}
