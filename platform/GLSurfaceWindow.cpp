/*
 * Passes the window's exposures, size changes and input to one client, and calls nothing while no
 * client is set. Pictures are drawn through Paint, which an exposure calls directly and Invalidate
 * reaches through a later UpdateRequest; paintPending and paintsHeld settle whether that request
 * still has to draw. Qt's logical mouse positions are multiplied by the device pixel ratio on the
 * way to the client, and ClientToScreen divides by it on the way back.
 */
#include "platform/GLSurfaceWindow.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>
#include <cmath>

#include "platform/GLContext.h"

namespace {
// F10 needs exactly Shift, so Ctrl+Shift+F10 does not match; the menu key counts with any
// modifiers.
bool IsContextMenuKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Menu ||
         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
}

// The left button held with Shift gives 0x0001 | 0x0004 = 0x0005. In a release event Qt has
// already taken the released button out of buttons, so its flag is absent.
unsigned MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}
}  // namespace

CGLSurfaceWindow::CGLSurfaceWindow(IGLSurfaceClient* client) : client(client) {
  // Surface type and format must be set before the platform window is created, which takes them
  // over at that moment.
  setSurfaceType(QWindow::OpenGLSurface);
  setFormat(CGLContext::DefaultFormat());
}

QWidget* CGLSurfaceWindow::CreateContainer() {
  QWidget* container = QWidget::createWindowContainer(this);
  container->installEventFilter(this);
  return container;
}

// Only the context-menu keys: the others keep their meaning for the widget
// (Tab moves the focus on).
bool CGLSurfaceWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsContextMenuKey(static_cast<QKeyEvent*>(event))) {
    if (client) client->OnSurfaceContextMenu({-1, -1});
    return true;
  }
  return QWindow::eventFilter(watched, event);
}

void CGLSurfaceWindow::Invalidate() {
  // Marks the picture as owed; without it the UpdateRequest that follows would draw nothing.
  paintPending = true;
  requestUpdate();
}

void CGLSurfaceWindow::HoldPaints() { paintsHeld = true; }

void CGLSurfaceWindow::ReleasePaints() {
  if (!paintsHeld) return;
  paintsHeld = false;
  if (paintPending) Paint();
}

void CGLSurfaceWindow::Paint() {
  // Leaves paintPending as it is, so a picture owed while the window is hidden is still owed when
  // it is exposed.
  if (!client || !isExposed()) return;
  if (paintsHeld) {
    // Records an exposure as well, so ReleasePaints draws even if Invalidate was not called during
    // the hold.
    paintPending = true;
    return;
  }
  // Cleared before the client draws, so that an Invalidate made inside OnSurfacePaint leads to
  // another paint.
  paintPending = false;
  client->OnSurfacePaint();
}

// An update asked for before an exposure that painted already would draw the
// same picture again (showing a window resizes it, then exposes it).
bool CGLSurfaceWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) {
    if (paintPending) Paint();
    return true;
  }
  return QWindow::event(event);
}

// Qt sends this also when the window stops being exposed; the isExposed test in Paint drops that
// case.
void CGLSurfaceWindow::exposeEvent(QExposeEvent*) { Paint(); }

void CGLSurfaceWindow::resizeEvent(QResizeEvent*) {
  if (client) client->OnSurfaceResize(width(), height());
}

void CGLSurfaceWindow::SetCapture() { setMouseGrabEnabled(true); }

void CGLSurfaceWindow::ReleaseCapture() { setMouseGrabEnabled(false); }

void CGLSurfaceWindow::SetCursorHidden(bool hidden) {
  if (hidden)
    setCursor(Qt::BlankCursor);
  else
    unsetCursor();
}

// Rounds to the nearest logical pixel: at a ratio of 1.5, client x = 100 becomes 66.67 and then 67
// before the window's position is added.
CPoint CGLSurfaceWindow::ClientToScreen(CPoint point) const {
  const qreal ratio = devicePixelRatio();
  const QPoint global = mapToGlobal(QPoint(static_cast<int>(std::lround(point.x / ratio)),
                                           static_cast<int>(std::lround(point.y / ratio))));
  return {global.x(), global.y()};
}

bool CGLSurfaceWindow::CanWarpCursor() {
  // A prefix test, so that variants such as "wayland-egl" count too.
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool CGLSurfaceWindow::SetCursorPos(CPoint point) {
  if (!cursorWarpAllowed) return false;
  QCursor::setPos(screen(), point.x, point.y);
  return true;
}

CPoint CGLSurfaceWindow::ClientPoint(const QPointF& logical) const {
  const qreal ratio = devicePixelRatio();
  return {static_cast<int>(std::floor(logical.x() * ratio)),
          static_cast<int>(std::floor(logical.y() * ratio))};
}

void CGLSurfaceWindow::SendMouse(MouseMessage message, QMouseEvent* event) {
  if (client)
    client->OnSurfaceMouse(message, MouseFlags(event->buttons(), event->modifiers()),
                           ClientPoint(event->position()));
}

// At a ratio of 1.25, a press at logical x = 3 reaches the client as 3 (3.75 floored), which
// ClientToScreen would turn into 2 (2.4 rounded); the stored point avoids that shift.
CPoint CGLSurfaceWindow::PressScreenPoint(CPoint client) const {
  if (!pressScreenPoint) return ClientToScreen(client);
  return {pressScreenPoint->x(), pressScreenPoint->y()};
}

void CGLSurfaceWindow::mousePressEvent(QMouseEvent* event) {
  // Set before SendMouse, since the client asks for it from inside its handler.
  pressScreenPoint = event->globalPosition().toPoint();
  if (event->button() == Qt::LeftButton)
    SendMouse(MouseMessage::LButtonDown, event);
  else if (event->button() == Qt::RightButton)
    SendMouse(MouseMessage::RButtonDown, event);
  else if (event->button() == Qt::MiddleButton)
    SendMouse(MouseMessage::MButtonDown, event);
  pressScreenPoint.reset();
}

void CGLSurfaceWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    SendMouse(MouseMessage::LButtonUp, event);
  } else if (event->button() == Qt::RightButton) {
    SendMouse(MouseMessage::RButtonUp, event);
    const QPoint global = event->globalPosition().toPoint();
    // The client is tested again because the release handler just run may have changed it through
    // SetClient.
    if (client) client->OnSurfaceContextMenu({global.x(), global.y()});
  } else if (event->button() == Qt::MiddleButton) {
    SendMouse(MouseMessage::MButtonUp, event);
  }
}

// Qt reports the second press of a double click as a press and then as a
// double click; only the left button's double click has a handler.
void CGLSurfaceWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  // The client thus sees LButtonDown, LButtonUp, LButtonDown, LButtonDblClk, LButtonUp.
  if (event->button() == Qt::LeftButton) SendMouse(MouseMessage::LButtonDblClk, event);
}

void CGLSurfaceWindow::mouseMoveEvent(QMouseEvent* event) {
  SendMouse(MouseMessage::MouseMove, event);
}

void CGLSurfaceWindow::wheelEvent(QWheelEvent* event) {
  if (client)
    client->OnSurfaceWheel(event->angleDelta().y(),
                           MouseFlags(event->buttons(), event->modifiers()),
                           ClientPoint(event->position()));
}

void CGLSurfaceWindow::keyPressEvent(QKeyEvent* event) {
  if (IsContextMenuKey(event)) {
    if (client) client->OnSurfaceContextMenu({-1, -1});
    return;
  }
  // The keypad flag is masked out so that the keypad's Del counts; Delete with Shift, Ctrl or Alt
  // is left to others.
  const bool handled = client != nullptr && event->key() == Qt::Key_Delete &&
                       (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
                       client->OnSurfaceKeyDown(VK_DELETE);
  if (!handled) event->ignore();
}
