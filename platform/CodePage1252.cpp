/*
 * Converts between Qt's UTF-16 strings and Windows-1252 bytes. Both directions share one table for
 * 0x80..0x9F; other bytes equal their code points. Text of unknown encoding is tried as UTF-8
 * first.
 */
#include "platform/CodePage1252.h"

#include <QString>
#include <QStringDecoder>

namespace {

// 0x80..0x9F; the rest of the page is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool ByteOf(char16_t character, unsigned char& byte) {
  // U+0080..U+009F must not take this shortcut, because most of those byte values mean other
  // characters.
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    byte = static_cast<unsigned char>(character);
    return true;
  }
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == character) {
      // The position gives the byte: 0x2122 is entry 25, hence 0x80 + 25 = 0x99.
      byte = static_cast<unsigned char>(0x80 + i);
      return true;
    }
  }
  return false;
}

}  // namespace

char16_t CharacterOfCodePage1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

std::string ToCodePage1252(const QString& text) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar character = text.at(i);
    // A character outside the basic plane is one '?', not two.
    if (character.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
    // For a skipped pair, character still holds the high half, which ByteOf finds no byte for.
    unsigned char byte = 0;
    bytes.push_back(ByteOf(character.unicode(), byte) ? static_cast<char>(byte) : '?');
  }
  return bytes;
}

QString FromCodePage1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (const char byte : bytes)
    text.append(QChar(CharacterOfCodePage1252(static_cast<unsigned char>(byte))));
  return text;
}

QString FromUtf8OrCodePage1252(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end an error instead of keeping it for a later call.
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return utf8.hasError() ? FromCodePage1252(bytes) : text;
}
