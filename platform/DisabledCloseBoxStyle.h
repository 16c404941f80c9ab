#pragma once
// The caption of a window that has no Close command: its close box is drawn
// greyed out and does not answer the mouse. Every other part of the caption
// is the base style's.
#include <QProxyStyle>

class CDisabledCloseBoxStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   const QPoint& point, const QWidget* widget) const override;
};
