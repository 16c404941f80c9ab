/*
 * A thin layer over QWidget that turns Qt's activation and focus events into the virtual hooks
 * OnActivate and OnSetFocus, after the base class has handled them. Create sets the owner and
 * caption before OnCreate runs, so an override can rely on both.
 */
#include "platform/MiniFrameWnd.h"

#include <QEvent>

CMiniFrameWnd::CMiniFrameWnd() { setFocusPolicy(Qt::StrongFocus); }

bool CMiniFrameWnd::Create(const std::string& caption, QWidget* owner) {
  setParent(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  SetWindowText(caption);
  return OnCreate() == 0;
}

void CMiniFrameWnd::SetWindowText(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

std::string CMiniFrameWnd::GetWindowText() const { return windowTitle().toStdString(); }

QRect CMiniFrameWnd::GetWindowRect() const { return frameGeometry(); }

void CMiniFrameWnd::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Qt sends this event on gaining and on losing activation; isActiveWindow tells which.
  if (event->type() == QEvent::ActivationChange) OnActivate(isActiveWindow());
}

void CMiniFrameWnd::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  OnSetFocus();
}
