/*
 * Paints an owner-drawn push button with a colour swatch on its face and passes that colour to the
 * picker. DrawItem picks a raised or pressed face from the item's action and state bits, then
 * DrawSwatch reads the bound floats afresh, so a repaint is enough to show a changed colour. The
 * drawing helpers share Box, whose exclusive right and bottom edges explain the many "- 1" terms.
 * SetColor has to come before PickColor, because the picker takes the colour pointer from the
 * button when it is handed over.
 */
#include "ui/ColorButton.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "core/Hub.h"
#include "platform/SysColor.h"

namespace {
// A rectangle in the desktop's manner: right and bottom lie just outside it.
struct Box {
  int left, top, right, bottom;
  // A small box can come out with right below left; FrameRect and DrawFocusRect skip such a box.
  Box Shrunk(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

// A horizontal or vertical one-pixel line that stops just before its end point.
void Line(QPainter& painter, const QColor& color, int x0, int y0, int x1, int y1) {
  // Without this an empty line would still fill one pixel, since both sizes fall back to 1 when dx
  // and dy are 0.
  if (x0 == x1 && y0 == y1) return;
  const int dx = (x1 > x0) - (x1 < x0);
  const int dy = (y1 > y0) - (y1 < y0);
  const int length = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  // fillRect wants the top left corner, but a line may run leftwards or upwards. From x 9 to -1,
  // dx is -1 and length 10, so the rectangle starts at min(9, 0) = 0 and covers 0 to 9.
  painter.fillRect(std::min(x0, x0 + dx * (length - 1)), std::min(y0, y0 + dy * (length - 1)),
                   dx != 0 ? length : 1, dy != 0 ? length : 1, color);
}

// One-pixel frame just inside the box.
void FrameRect(QPainter& painter, const Box& box, const QColor& color) {
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  if (width <= 0 || height <= 0) return;
  painter.fillRect(box.left, box.top, width, 1, color);
  painter.fillRect(box.left, box.bottom - 1, width, 1, color);
  painter.fillRect(box.left, box.top, 1, height, color);
  painter.fillRect(box.right - 1, box.top, 1, height, color);
}

void DrawFocusRect(QPainter& painter, const Box& box) {
  if (box.right - box.left < 2 || box.bottom - box.top < 2) return;
  QPen pen(GetSysColor(COLOR_3DDKSHADOW), 1, Qt::DotLine);
  pen.setCosmetic(true);
  painter.save();
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // A one-pixel pen makes drawRect cover one pixel more than the size given, so 1 is taken off to
  // stay inside the box.
  painter.drawRect(box.left, box.top, box.right - box.left - 1, box.bottom - box.top - 1);
  painter.restore();
}

void DrawFocusFrame(QPainter& painter, const Box& box) {
  FrameRect(painter, box, GetSysColor(COLOR_3DDKSHADOW));
  DrawFocusRect(painter, box.Shrunk(4));
}

void DrawRaisedFace(QPainter& painter, const Box& b) {
  const QColor hilight = GetSysColor(COLOR_3DHILIGHT);
  Line(painter, hilight, b.left, b.top, b.right, b.top);
  Line(painter, hilight, b.left, b.top, b.left, b.bottom);
  const QColor darkShadow = GetSysColor(COLOR_3DDKSHADOW);
  Line(painter, darkShadow, b.right - 1, b.top, b.right - 1, b.bottom - 1);
  // Runs right to left and ends before b.left - 1, so it includes the bottom left corner and
  // covers the highlight pixel there.
  Line(painter, darkShadow, b.right - 1, b.bottom - 1, b.left - 1, b.bottom - 1);
  const QColor light = GetSysColor(COLOR_3DLIGHT);
  Line(painter, light, b.left + 1, b.top + 1, b.right - 1, b.top + 1);
  Line(painter, light, b.left + 1, b.top + 1, b.left + 1, b.bottom - 1);
  const QColor shadow = GetSysColor(COLOR_BTNSHADOW);
  Line(painter, shadow, b.right - 2, b.top + 1, b.right - 2, b.bottom - 2);
  Line(painter, shadow, b.right - 2, b.bottom - 2, b.left, b.bottom - 2);
  FrameRect(painter, b.Shrunk(2), GetSysColor(COLOR_BTNFACE));
}

// Three nested one-pixel frames, as deep as the raised bevel with its face ring.
void DrawPressedFace(QPainter& painter, const Box& box) {
  FrameRect(painter, box, GetSysColor(COLOR_3DDKSHADOW));
  FrameRect(painter, box.Shrunk(1), GetSysColor(COLOR_BTNSHADOW));
  FrameRect(painter, box.Shrunk(2), GetSysColor(COLOR_BTNFACE));
}

// Truncates, so 0.5 gives 127 and 1.0 gives 255; the mask keeps the result in the 0 to 255 that
// QColor accepts.
int ColorByte(float component) { return static_cast<int>(component * 255.0f) & 255; }

void DrawSwatch(QPainter& painter, const Box& item, const float* color) {
  const Box b = item.Shrunk(5);
  const QColor shadow = GetSysColor(COLOR_BTNSHADOW);
  Line(painter, shadow, b.left, b.top, b.right, b.top);
  Line(painter, shadow, b.left, b.top, b.left, b.bottom);
  const QColor light = GetSysColor(COLOR_3DLIGHT);
  Line(painter, light, b.right - 1, b.top, b.right - 1, b.bottom - 1);
  Line(painter, light, b.right - 1, b.bottom - 1, b.left - 1, b.bottom - 1);
  const Box inside = b.Shrunk(1);
  // An unbound button keeps its sunken border without a fill. The size test covers tiny buttons:
  // an item 12 wide leaves an inside 0 wide.
  if (color == nullptr || inside.right <= inside.left || inside.bottom <= inside.top) return;
  painter.fillRect(inside.left, inside.top, inside.right - inside.left, inside.bottom - inside.top,
                   QColor(ColorByte(color[0]), ColorByte(color[1]), ColorByte(color[2])));
}
}  // namespace

CColorButton::CColorButton(const QString& text, QWidget* parent) : CButton(text, parent) {
  SetOwnerDraw(true);
}

QWidget* CColorButton::CreateOwnerDrawn(const DialogControlTemplate& control, QWidget* parent) {
  if ((control.style & BS_OWNERDRAW) == 0) return nullptr;
  return new CColorButton(QString::fromUtf8(control.text), parent);
}

// Only the pointers are kept, so the colour must outlive the binding. A null colour is allowed and
// leaves the swatch empty.
void CColorButton::SetColor(COGLView* newView, float* newColor) {
  view = newView;
  color = newColor;
  update();
}

void CColorButton::PickColor(const std::string& caption) {
  // The picker is shown first, because its page ignores the caption and button while it has no
  // window.
  Hub().ShowColorPicker();
  Hub().SetColorPickerTarget(view, caption, this);
}

void CColorButton::DrawItem(const DRAWITEMSTRUCT& item) {
  QPainter& painter = *item.painter;
  Box box{item.left, item.top, item.right, item.bottom};
  const bool focus = (item.itemState & ODS_FOCUS) != 0;
  if (item.itemAction & ODA_DRAWENTIRE) {
    if (focus) {
      DrawFocusFrame(painter, box);
      // The focus frame takes the outermost pixel, so the face moves in by one and the swatch,
      // drawn from the same box, moves with it.
      box = box.Shrunk(1);
    }
    DrawRaisedFace(painter, box);
  } else if (item.itemAction & ODA_SELECT) {
    if (item.itemState & ODS_SELECTED) {
      DrawPressedFace(painter, box);
    } else {
      FrameRect(painter, box, GetSysColor(COLOR_3DDKSHADOW));
      box = box.Shrunk(1);
      DrawRaisedFace(painter, box);
    }
  } else if (item.itemAction & ODA_FOCUS) {
    DrawFocusFrame(painter, box);
    box = box.Shrunk(1);
    DrawRaisedFace(painter, box);
  }
  DrawSwatch(painter, box, color);
}
