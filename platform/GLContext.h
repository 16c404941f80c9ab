#pragma once
// The one rendering context of a view. It is current inside a paint of its
// window, or inside MakeCurrent / ReleaseCurrent pairs, which bind an off-screen
// surface of the same format when no paint is running.
#include <memory>

#include "platform/RenderContext.h"

class QOpenGLContext;
class QOffscreenSurface;
class QSurface;
class QSurfaceFormat;
class QWindow;

class CGLContext : public CRenderContext {
 public:
  CGLContext();
  ~CGLContext() override;
  CGLContext(const CGLContext&) = delete;
  CGLContext& operator=(const CGLContext&) = delete;

  // 24-bit colour, 24-bit depth, double-buffered, compatibility profile.
  static QSurfaceFormat DefaultFormat();

  bool Create();
  bool IsValid() const override;
  QOpenGLContext* Context() const { return context.get(); }

  // Paint bracket on a window surface.
  bool BeginPaint(QWindow* window);
  void SwapBuffers();
  void EndPaint();
  bool IsPainting() const { return paintWindow != nullptr; }

 protected:
  bool Bind() override;
  void Unbind() override;
  bool IsHeldByPaint() const override { return IsPainting(); }

 private:
  std::unique_ptr<QOpenGLContext> context;
  std::unique_ptr<QOffscreenSurface> offscreen;
  QWindow* paintWindow = nullptr;
  QOpenGLContext* savedContext = nullptr;
  QSurface* savedSurface = nullptr;
};
