#pragma once
// A logical font record: what the program keeps to recreate a font later (the
// text object's letters, the Text page's font list and sample).
#include <cstdint>
#include <string>

class QFont;

enum : int { FW_DONTCARE = 0, FW_NORMAL = 400, FW_BOLD = 700 };

struct LOGFONT {
  int lfHeight = 0;            // character height in pixels; 0 for the default size
  int lfWeight = FW_DONTCARE;  // 1..1000; FW_DONTCARE draws normal
  std::uint8_t lfItalic = 0;   // non-zero: italic
  std::string lfFaceName;      // family name; empty for the default font

  bool operator==(const LOGFONT&) const = default;
};

// The Qt font the record describes; an empty face name gives the
// application's default family. Qt's font matching substitutes families that
// are not installed (fontconfig maps "Arial" to Liberation Sans).
QFont FontFromLogFont(const LOGFONT& font);
