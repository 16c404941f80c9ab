#pragma once
// The button that shows an editable colour as a swatch and hands that colour
// to the Color Picker when pressed. It edits the first three floats (red,
// green, blue in 0..1) of a colour it does not own; the view it is given is
// redrawn when the picker changes them.
//
// Pages put it in place of their template's owner-drawn buttons:
//   QWidget* CreateControl(const DialogControlTemplate& c, QWidget* parent) override {
//     return CColorButton::CreateOwnerDrawn(c, parent);
//   }
// bind it in their reload with SetColor, and call PickColor from OnButtonClicked.
#include <string>

#include "platform/Button.h"
#include "platform/DialogTemplate.h"

class COGLView;

class CColorButton : public CButton {
 public:
  explicit CColorButton(const QString& text = {}, QWidget* parent = nullptr);

  // A colour button for a BS_OWNERDRAW push button of a template, else null.
  static QWidget* CreateOwnerDrawn(const DialogControlTemplate& control, QWidget* parent);

  // Binds the button to a colour (its first three floats) and repaints it.
  void SetColor(COGLView* view, float* color);
  // Shows the Color Picker if hidden and makes this button's colour its
  // target, with the caption naming it. The hub carries the button as void*.
  void PickColor(const std::string& caption);

  COGLView* GetView() const { return view; }
  float* GetColor() const { return color; }

 protected:
  void DrawItem(const DRAWITEMSTRUCT& item) override;

 private:
  COGLView* view = nullptr;
  float* color = nullptr;
};
