#pragma once
// Bitmap font display lists: one glBitmap list per character code, drawn with
// glCallLists after glListBase(base). Glyphs are rendered by Qt without
// antialiasing; codes 128..255 are the characters of the Windows-1252 code page.
#include <string>
#include <vector>

struct CSize {
  int cx = 0;
  int cy = 0;
};

// The lists base..base+count-1 for codes first..first+count-1 of the font
// family at pointSize (96 dpi). Rendering a glyph costs far more than drawing
// it, so each code's glyph goes into its list the first time a text holds it;
// until then the list is empty, which keeps its name from other lists.
class CBitmapFontLists {
 public:
  CBitmapFontLists(std::string family, int pointSize, int first, int count, unsigned int base);
  // Makes the empty lists in the current GL context; false on failure.
  bool Reserve();
  // Puts the glyphs of text's codes that have none yet into their lists, in
  // the current context (outside glBegin/glEnd and list compilation).
  void Prepare(const std::string& text);

 private:
  std::string family;
  int pointSize, first;
  unsigned int base;
  std::vector<bool> built;  // by code - first
};

// Size in pixels of text in the application's default font.
CSize MeasureDefaultFontString(const std::string& text);
