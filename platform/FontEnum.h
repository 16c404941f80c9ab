#pragma once
// The installed font families, one record per family.
#include <vector>

#include "platform/LogFont.h"

// Font type bits of a family.
enum : unsigned { RASTER_FONTTYPE = 0x1, TRUETYPE_FONTTYPE = 0x4 };

struct FontFamily {
  LOGFONT logFont;    // face name = family, normal weight, upright
  unsigned fontType;  // TRUETYPE_FONTTYPE for outline (scalable) fonts
};

// Every family of the font database, in its order (sorted by name).
std::vector<FontFamily> EnumFontFamilies();
