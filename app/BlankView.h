#pragma once
// A view that only clears its surface to black through the context class; it
// stands in the main window until the scene view takes its place.
#include "platform/GLContext.h"
#include "platform/GLSurfaceWindow.h"

class CBlankView : public IGLSurfaceClient {
 public:
  CBlankView();
  CGLSurfaceWindow* Surface() const { return surface; }
  CGLContext& Context() { return context; }

  // Clears the current framebuffer; the paint handler swaps afterwards.
  void Draw();
  void OnSurfacePaint() override;
  void OnSurfaceResize(int width, int height) override;

 private:
  CGLContext context;
  CGLSurfaceWindow* surface;  // owned by the widget container
};
