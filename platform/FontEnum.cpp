#include "platform/FontEnum.h"

#include <QFontDatabase>
#include <QStringList>

std::vector<FontFamily> EnumFontFamilies() {
  std::vector<FontFamily> families;
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isPrivateFamily(family)) continue;
    FontFamily entry;
    entry.logFont.lfFaceName = family.toStdString();
    entry.logFont.lfWeight = FW_NORMAL;
    // Any font Qt can scale smoothly has outlines the outline service can use.
    entry.fontType =
        QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    families.push_back(std::move(entry));
  }
  return families;
}
