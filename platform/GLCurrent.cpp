// Kept apart from Qt code: the GLX and EGL headers define X11 macros that
// clash with Qt's headers.
#include <EGL/egl.h>
#include <GL/glx.h>

#include "platform/GL.h"

bool IsGLContextCurrent() {
  if (eglGetCurrentContext() != EGL_NO_CONTEXT) return true;
  return glXGetCurrentContext() != nullptr;
}
