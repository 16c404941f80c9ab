#pragma once
// Outline-font display lists: a character becomes one list of extruded filled
// polygons or one list of outlines, in em units (the em height is 1.0, the
// baseline at y = 0, the front face at z = 0 and the back at z = -extrusion).
// Each list ends by translating by the glyph's advance, so lists called in a
// row lay a line out from x = 0. Codes 128..255 are the characters of the
// Windows-1252 code page.
#include <memory>
#include <string>

#include "platform/LogFont.h"

class QRawFont;

struct POINTFLOAT {
  float x = 0.0f;
  float y = 0.0f;
};

// Glyph metrics in em units, y up.
struct GLYPHMETRICSFLOAT {
  float gmfBlackBoxX = 0.0f;    // width of the glyph's ink
  float gmfBlackBoxY = 0.0f;    // height of the ink
  POINTFLOAT gmfptGlyphOrigin;  // top-left corner of the ink from the character origin
  float gmfCellIncX = 0.0f;     // advance to the next character's origin
  float gmfCellIncY = 0.0f;
};

enum : int { WGL_FONT_LINES = 0, WGL_FONT_POLYGONS = 1 };

// The font of a LOGFONT record, ready to make outline lists (the record's
// weight and italic byte choose the face; its height does not matter).
class COutlineFont {
 public:
  explicit COutlineFont(const LOGFONT& font);
  ~COutlineFont();
  COutlineFont(const COutlineFont&) = delete;
  COutlineFont& operator=(const COutlineFont&) = delete;

  // The family Qt chose for the record, e.g. "Liberation Sans" for "Arial".
  std::string FamilyName() const;

  // Compiles the lists listBase .. listBase + count - 1 for the codes first ..
  // first + count - 1 in the current GL context and writes each character's
  // metrics to metrics[i] (may be null). deviation is the largest distance, in
  // em, of the flattened curves from the true outline; 0 gives the finest.
  // A character the font has no glyph for gets no list and zero metrics; the
  // result is then false, the other characters are still made.
  bool UseFontOutlines(unsigned first, unsigned count, unsigned listBase, float deviation,
                       float extrusion, int format, GLYPHMETRICSFLOAT* metrics) const;

 private:
  bool MakeGlyph(unsigned code, unsigned list, float deviation, float extrusion, int format,
                 GLYPHMETRICSFLOAT& metrics) const;

  std::unique_ptr<QRawFont> rawFont;
};
