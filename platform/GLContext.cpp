#include "platform/GLContext.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QWindow>

#include "platform/GL.h"

CGLContext::CGLContext() = default;

CGLContext::~CGLContext() {
  if (context && QOpenGLContext::currentContext() == context.get()) context->doneCurrent();
}

QSurfaceFormat CGLContext::DefaultFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setDepthBufferSize(24);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  return format;
}

bool CGLContext::Create() {
  context = std::make_unique<QOpenGLContext>();
  context->setFormat(DefaultFormat());
  if (!context->create()) {
    context.reset();
    return false;
  }
  offscreen = std::make_unique<QOffscreenSurface>();
  offscreen->setFormat(context->format());
  offscreen->create();
  return true;
}

bool CGLContext::IsValid() const { return context && context->isValid(); }

bool CGLContext::MakeCurrent() {
  if (!IsValid()) return false;
  if (nesting++ > 0 || IsPainting()) return true;
  savedContext = QOpenGLContext::currentContext();
  savedSurface = savedContext ? savedContext->surface() : nullptr;
  if (savedContext == context.get()) return true;
  if (!context->makeCurrent(offscreen.get())) {
    --nesting;
    return false;
  }
  return true;
}

void CGLContext::ReleaseCurrent() {
  if (nesting == 0) return;
  if (--nesting > 0 || IsPainting()) return;
  if (savedContext == context.get()) return;
  if (savedContext && savedSurface)
    savedContext->makeCurrent(savedSurface);
  else
    context->doneCurrent();
  savedContext = nullptr;
  savedSurface = nullptr;
}

bool CGLContext::BeginPaint(QWindow* window) {
  if (!IsValid() || window == nullptr || !window->isExposed()) return false;
  if (!context->makeCurrent(window)) return false;
  paintWindow = window;
  return true;
}

void CGLContext::EndPaint(bool swap) {
  if (paintWindow == nullptr) return;
  if (swap) context->swapBuffers(paintWindow);
  paintWindow = nullptr;
  if (nesting > 0)
    context->makeCurrent(offscreen.get());
  else
    context->doneCurrent();
}
