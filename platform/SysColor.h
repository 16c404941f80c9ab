#pragma once
// The desktop's system colours, read from the application palette at each call
// so that a changed theme shows at the next paint.
#include <QColor>

enum SysColorIndex {
  COLOR_BTNFACE,     // button face
  COLOR_BTNSHADOW,   // the inner shadow of a raised edge
  COLOR_3DDKSHADOW,  // the outer, darkest shadow
  COLOR_3DHILIGHT,   // the outer highlight
  COLOR_3DLIGHT,     // the inner highlight
};

QColor GetSysColor(SysColorIndex index);
