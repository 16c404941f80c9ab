#include "platform/GLContext.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWindow>

#include "platform/FreedMemory.h"
#include "platform/GL.h"

namespace {
// Display lists and textures are built once for the whole program, in whatever
// context is current; every context shares them with the first one made,
// which stays with the application when its owner goes, so that they last as
// long as the application. (A context of its own for that would cost a
// context's start, and the driver's threads, for nothing.)
QPointer<QOpenGLContext>& GroupContext() {
  static QPointer<QOpenGLContext> first;
  return first;
}
}  // namespace

CGLContext::CGLContext() = default;

CGLContext::~CGLContext() {
  if (context && QOpenGLContext::currentContext() == context.get()) context->doneCurrent();
  if (context && context.get() == GroupContext() && QCoreApplication::instance() != nullptr)
    context.release()->setParent(QCoreApplication::instance());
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
  context->setShareContext(GroupContext());
  if (!context->create()) {
    context.reset();
    return false;
  }
  if (!GroupContext() && QCoreApplication::instance() != nullptr) GroupContext() = context.get();
  offscreen = std::make_unique<QOffscreenSurface>();
  offscreen->setFormat(context->format());
  offscreen->create();
  settleTimer = std::make_unique<QTimer>();
  settleTimer->setSingleShot(true);
  settleTimer->setInterval(kSettleMs);
  QObject::connect(settleTimer.get(), &QTimer::timeout, [this] { ReleaseFrameData(); });
  return true;
}

bool CGLContext::IsValid() const { return context && context->isValid(); }

bool CGLContext::Bind() {
  savedContext = QOpenGLContext::currentContext();
  savedSurface = savedContext ? savedContext->surface() : nullptr;
  // If this context is already current, its surface stays as it is, perhaps a window being
  // painted, and Unbind likewise changes nothing.
  if (savedContext == context.get()) return true;
  return context->makeCurrent(offscreen.get());
}

void CGLContext::Unbind() {
  if (savedContext != context.get()) {
    if (savedContext && savedSurface)
      savedContext->makeCurrent(savedSurface);
    else
      context->doneCurrent();
  }
  savedContext = nullptr;
  savedSurface = nullptr;
}

bool CGLContext::BeginPaint(QWindow* window) {
  // After false, paintWindow is not set by this call.
  if (!IsValid() || window == nullptr || !window->isExposed()) return false;
  if (!context->makeCurrent(window)) return false;
  paintWindow = window;
  return true;
}

void CGLContext::SwapBuffers() {
  if (paintWindow != nullptr) context->swapBuffers(paintWindow);
}

void CGLContext::EndPaint() {
  if (paintWindow == nullptr) return;
  paintWindow = nullptr;
  settleTimer->start();
  if (Nesting() > 0)
    context->makeCurrent(offscreen.get());
  else
    context->doneCurrent();
}

void CGLContext::ReleaseFrameData() {
  // Whoever holds the context (a nested event loop inside a pair) may have
  // its own framebuffer bound: leave it be.
  if (IsPainting() || Nesting() > 0 || !MakeCurrent()) return;
  glClear(GL_COLOR_BUFFER_BIT);
  glFlush();
  ReleaseCurrent();
  ReturnFreedMemory();
}
