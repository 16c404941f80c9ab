/*
 * Paints between BeginPaint and EndPaint; a resize only asks for a repaint, since Draw reads the
 * size afresh.
 */
#include "app/BlankView.h"

#include "core/GLDiagnostics.h"
#include "platform/GL.h"

CBlankView::CBlankView() : surface(new CGLSurfaceWindow(this)) { context.Create(); }

void CBlankView::OnSurfacePaint() {
  if (!context.BeginPaint(surface)) return;
  Draw();
  context.EndPaint(true);
  CheckGLErrors("After OnDraw");
}

void CBlankView::Draw() {
  // Qt sizes are logical: a width of 800 at ratio 2 needs 1600 pixels.
  const qreal ratio = surface->devicePixelRatio();
  glViewport(0, 0, static_cast<GLsizei>(surface->width() * ratio),
             static_cast<GLsizei>(surface->height() * ratio));
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void CBlankView::OnSurfaceResize(int, int) { surface->Invalidate(); }
