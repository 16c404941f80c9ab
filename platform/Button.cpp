/*
 * Works out, at each owner-drawn paint, which state changed by comparing the pressed and focus
 * states with those kept from the previous one, then passes the answer and a painter to DrawItem.
 */
#include "platform/Button.h"

#include <QPainter>

#include "platform/SysColor.h"

CButton::CButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void CButton::SetOwnerDraw(bool newOwnerDraw) {
  ownerDraw = newOwnerDraw;
  update();
}

void CButton::paintEvent(QPaintEvent* event) {
  if (!ownerDraw) {
    QPushButton::paintEvent(event);
    return;
  }
  const bool down = isDown();
  const bool focus = hasFocus();
  // A click that also brings focus changes both states and is reported as ODA_SELECT.
  unsigned action = ODA_DRAWENTIRE;
  if (down != paintedDown)
    action = ODA_SELECT;
  else if (focus != paintedFocus)
    action = ODA_FOCUS;
  paintedDown = down;
  paintedFocus = focus;

  QPainter painter(this);
  painter.fillRect(rect(), GetSysColor(COLOR_BTNFACE));
  const DRAWITEMSTRUCT item{
      action,  (down ? ODS_SELECTED : 0u) | (focus ? ODS_FOCUS : 0u), &painter, 0, 0, width(),
      height()};
  DrawItem(item);
}
