#pragma once
// A push button. Created with BS_OWNERDRAW it paints nothing of its own: each
// paint hands a DRAWITEMSTRUCT to DrawItem, which a derived class overrides.
#include <QPushButton>

class QPainter;

enum : unsigned { ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4 };
enum : unsigned { ODS_SELECTED = 0x1, ODS_FOCUS = 0x10 };

// The item rectangle runs from (left, top) to just before (right, bottom).
struct DRAWITEMSTRUCT {
  unsigned itemAction;  // what changed since the last paint: ODA_*
  unsigned itemState;   // ODS_SELECTED while pressed, ODS_FOCUS while focused
  QPainter* painter;
  int left, top, right, bottom;
};

class CButton : public QPushButton {
 public:
  explicit CButton(const QString& text = {}, QWidget* parent = nullptr);

  void SetOwnerDraw(bool ownerDraw);
  bool IsOwnerDraw() const { return ownerDraw; }

 protected:
  // Qt repaints the whole button every time, so the rectangle is first filled
  // with the button face; the action says which state changed since the last
  // paint (a press or release: ODA_SELECT; focus: ODA_FOCUS; else ODA_DRAWENTIRE).
  virtual void DrawItem(const DRAWITEMSTRUCT& item) { (void)item; }

  void paintEvent(QPaintEvent* event) override;

 private:
  bool ownerDraw = false;
  bool paintedDown = false;
  bool paintedFocus = false;
};
