#pragma once
// The one rendering context of a view. It is current inside a paint of its
// window, or inside MakeCurrent / ReleaseCurrent pairs, which bind an off-screen
// surface of the same format when no paint is running. Once no paint has come
// for a moment, it lets the driver and the heap give back what the last frames
// left them (see ReleaseFrameData).
#include <memory>

#include "platform/RenderContext.h"

class QOpenGLContext;
class QOffscreenSurface;
class QSurface;
class QSurfaceFormat;
class QTimer;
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

  // Milliseconds without a paint after which ReleaseFrameData runs.
  static constexpr int kSettleMs = 500;
  // Begins an empty frame on the off-screen surface, so that a driver that
  // keeps the last frame's binned primitives until it starts the next one
  // (llvmpipe does) frees them, then returns the heap's free pages. The
  // window's pixels are not touched.
  void ReleaseFrameData();

 protected:
  bool Bind() override;
  void Unbind() override;
  bool IsHeldByPaint() const override { return IsPainting(); }

 private:
  std::unique_ptr<QOpenGLContext> context;
  std::unique_ptr<QOffscreenSurface> offscreen;
  std::unique_ptr<QTimer> settleTimer;
  QWindow* paintWindow = nullptr;
  QOpenGLContext* savedContext = nullptr;
  QSurface* savedSurface = nullptr;
};
