#include "platform/GLSurfaceWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/GLContext.h"

CGLSurfaceWindow::CGLSurfaceWindow(IGLSurfaceClient* client) : client(client) {
  setSurfaceType(QWindow::OpenGLSurface);
  setFormat(CGLContext::DefaultFormat());
}

bool CGLSurfaceWindow::event(QEvent* event) {
  if (event->type() == QEvent::UpdateRequest) {
    if (client && isExposed()) client->OnSurfacePaint();
    return true;
  }
  return QWindow::event(event);
}

void CGLSurfaceWindow::exposeEvent(QExposeEvent*) {
  if (client && isExposed()) client->OnSurfacePaint();
}

void CGLSurfaceWindow::resizeEvent(QResizeEvent*) {
  if (client) client->OnSurfaceResize(width(), height());
}

void CGLSurfaceWindow::mousePressEvent(QMouseEvent* event) {
  if (client) client->OnSurfaceMouse(event);
}
void CGLSurfaceWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (client) client->OnSurfaceMouse(event);
}
void CGLSurfaceWindow::mouseDoubleClickEvent(QMouseEvent* event) {
  if (client) client->OnSurfaceMouse(event);
}
void CGLSurfaceWindow::mouseMoveEvent(QMouseEvent* event) {
  if (client) client->OnSurfaceMouse(event);
}
void CGLSurfaceWindow::wheelEvent(QWheelEvent* event) {
  if (client) client->OnSurfaceWheel(event);
}
void CGLSurfaceWindow::keyPressEvent(QKeyEvent* event) {
  if (client) client->OnSurfaceKey(event);
}
void CGLSurfaceWindow::keyReleaseEvent(QKeyEvent* event) {
  if (client) client->OnSurfaceKey(event);
}
