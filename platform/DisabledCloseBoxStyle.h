#pragma once
// The caption of a window that has no Close command, and the buttons it shows
// in the menu bar while maximised: its close box is drawn greyed out and does
// not answer the mouse. Everything else is the base style's.
#include "platform/ResourceIconStyle.h"

class CDisabledCloseBoxStyle : public CResourceIconStyle {
 public:
  using CResourceIconStyle::CResourceIconStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   const QPoint& point, const QWidget* widget) const override;

 private:
  void DrawMenuBarControls(const QStyleOptionComplex* option, QPainter* painter,
                           const QWidget* widget) const;
};
