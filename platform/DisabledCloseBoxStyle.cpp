#include "platform/DisabledCloseBoxStyle.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionTitleBar>
#include <QWidget>

void CDisabledCloseBoxStyle::drawComplexControl(ComplexControl control,
                                                const QStyleOptionComplex* option,
                                                QPainter* painter, const QWidget* widget) const {
  if (control == CC_MdiControls && (option->subControls & SC_MdiCloseButton)) {
    DrawMenuBarControls(option, painter, widget);
    return;
  }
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

// The buttons a maximised window shows in the menu bar: the styles draw their
// icons the same whatever the state, so the close box is drawn here.
void CDisabledCloseBoxStyle::DrawMenuBarControls(const QStyleOptionComplex* option,
                                                 QPainter* painter, const QWidget* widget) const {
  // All three first, so the others keep their places; the box is then
  // painted over.
  QStyleOptionComplex all(*option);
  all.activeSubControls &= ~SC_MdiCloseButton;
  QProxyStyle::drawComplexControl(CC_MdiControls, &all, painter, widget);
  QStyleOptionButton box;
  box.QStyleOption::operator=(*option);
  box.state = (option->state & ~(State_Enabled | State_MouseOver | State_Sunken)) | State_Raised;
  box.palette.setCurrentColorGroup(QPalette::Disabled);
  box.rect = subControlRect(CC_MdiControls, option, SC_MdiCloseButton, widget);
  drawPrimitive(PE_PanelButtonCommand, &box, painter, widget);
  const int side = pixelMetric(PM_TitleBarButtonIconSize, &box, widget);
  const qreal ratio = widget ? widget->devicePixelRatioF() : painter->device()->devicePixelRatioF();
  const QPixmap cross = standardIcon(SP_TitleBarCloseButton, &box, widget)
                            .pixmap(QSize(side, side), ratio, QIcon::Disabled);
  drawItemPixmap(painter, box.rect, Qt::AlignCenter, cross);
}

QStyle::SubControl CDisabledCloseBoxStyle::hitTestComplexControl(ComplexControl control,
                                                                 const QStyleOptionComplex* option,
                                                                 const QPoint& point,
                                                                 const QWidget* widget) const {
  const SubControl hit = QProxyStyle::hitTestComplexControl(control, option, point, widget);
  if (control == CC_TitleBar && hit == SC_TitleBarCloseButton) return SC_TitleBarLabel;
  if (control == CC_MdiControls && hit == SC_MdiCloseButton) return SC_None;
  return hit;
}
