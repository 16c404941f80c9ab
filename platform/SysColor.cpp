/*
 * Maps each named index to one colour role of the application palette; a value outside the
 * enumeration falls past the switch and gets the button colour.
 */
#include "platform/SysColor.h"

#include <QApplication>
#include <QPalette>

QColor GetSysColor(SysColorIndex index) {
  const QPalette palette = QApplication::palette();
  switch (index) {
    case COLOR_BTNFACE:
      return palette.color(QPalette::Button);
    case COLOR_BTNSHADOW:
      return palette.color(QPalette::Dark);
    case COLOR_3DDKSHADOW:
      return palette.color(QPalette::Shadow);
    case COLOR_3DHILIGHT:
      return palette.color(QPalette::Light);
    case COLOR_3DLIGHT:
      return palette.color(QPalette::Midlight);
  }
  return palette.color(QPalette::Button);
}
