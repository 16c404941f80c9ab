#include "platform/DisabledCloseBoxStyle.h"

#include <QPainter>
#include <QStyleOptionTitleBar>

void CDisabledCloseBoxStyle::drawComplexControl(ComplexControl control,
                                                const QStyleOptionComplex* option,
                                                QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionTitleBar*>(option);
  if (control != CC_TitleBar || bar == nullptr || !(bar->subControls & SC_TitleBarCloseButton)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionTitleBar rest(*bar);
  rest.subControls &= ~SC_TitleBarCloseButton;
  rest.activeSubControls &= ~SC_TitleBarCloseButton;
  QProxyStyle::drawComplexControl(control, &rest, painter, widget);
  // The box alone, disabled; styles paint the caption behind each pass, so
  // the second one is kept to the box.
  QStyleOptionTitleBar box(*bar);
  box.activeSubControls = SC_None;
  box.state &= ~(State_Enabled | State_MouseOver | State_Sunken);
  box.palette.setCurrentColorGroup(QPalette::Disabled);
  painter->save();
  painter->setClipRect(subControlRect(CC_TitleBar, &box, SC_TitleBarCloseButton, widget));
  QProxyStyle::drawComplexControl(control, &box, painter, widget);
  painter->restore();
}

QStyle::SubControl CDisabledCloseBoxStyle::hitTestComplexControl(ComplexControl control,
                                                                 const QStyleOptionComplex* option,
                                                                 const QPoint& point,
                                                                 const QWidget* widget) const {
  const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, point, widget);
  return control == CC_TitleBar && hit == SC_TitleBarCloseButton ? SC_TitleBarLabel : hit;
}
