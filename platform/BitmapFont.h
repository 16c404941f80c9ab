#pragma once
// Bitmap font display lists: one glBitmap list per character code, drawn with
// glCallLists after glListBase(base). Glyphs are rendered by Qt without
// antialiasing; codes 128..255 are the characters of the Windows-1252 code page.
#include <string>

struct CSize {
  int cx = 0;
  int cy = 0;
};

// Builds count lists from base for codes first..first+count-1 of the font
// family at pointSize (96 dpi) in the current GL context; false on failure.
bool UseFontBitmaps(const std::string& family, int pointSize, int first, int count,
                    unsigned int base);

// Size in pixels of text in the application's default font.
CSize MeasureDefaultFontString(const std::string& text);
