// No Qt here: the EGL headers define X11 macros that clash with Qt's.
#include "platform/HeadlessGLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace {
EGLDisplay SurfacelessDisplay() {
  // Querying without a display lists the client extensions; EGL returns null where it does not
  // support that query.
  const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (extensions == nullptr || std::strstr(extensions, "EGL_MESA_platform_surfaceless") == nullptr)
    return EGL_NO_DISPLAY;
  // An extension function, so its address is looked up at run time and may be missing.
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) return EGL_NO_DISPLAY;
  return getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}
}  // namespace

CHeadlessGLContext::~CHeadlessGLContext() {
  // Create stores the display only once it is initialised, so null means there is nothing to
  // release.
  if (display == nullptr) return;
  // EGL puts off destroying a context that is still current, so it is released first. The display
  // goes last, since the other calls need it.
  if (eglGetCurrentContext() == context)
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context) eglDestroyContext(display, context);
  if (surface) eglDestroySurface(display, surface);
  eglTerminate(display);
}

bool CHeadlessGLContext::Create() {
  EGLDisplay dpy = SurfacelessDisplay();
  if (dpy == EGL_NO_DISPLAY) return false;
  if (!eglInitialize(dpy, nullptr, nullptr)) return false;
  // Stored at once, so that after a failure further down the destructor still terminates the
  // display.
  display = dpy;
  // EGL's default API is OpenGL ES; without this call eglCreateContext would not make a desktop
  // OpenGL context.
  if (!eglBindAPI(EGL_OPENGL_API)) return false;
  const EGLint attributes[] = {EGL_SURFACE_TYPE,
                               EGL_PBUFFER_BIT,
                               EGL_RED_SIZE,
                               8,
                               EGL_GREEN_SIZE,
                               8,
                               EGL_BLUE_SIZE,
                               8,
                               EGL_DEPTH_SIZE,
                               24,
                               EGL_RENDERABLE_TYPE,
                               EGL_OPENGL_BIT,
                               EGL_NONE};
  EGLConfig chosen = nullptr;
  EGLint found = 0;
  // The call can succeed with no matching configuration, so the count is tested as well.
  if (!eglChooseConfig(dpy, attributes, &chosen, 1, &found) || found < 1) return false;
  config = chosen;
  const EGLint pbuffer[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
  // A failure here is tolerated: surface stays null and Bind makes the context current without
  // one.
  surface = eglCreatePbufferSurface(dpy, chosen, pbuffer);
  // Compatibility profile: no version or profile attributes.
  EGLContext created = eglCreateContext(dpy, chosen, EGL_NO_CONTEXT, nullptr);
  if (created == EGL_NO_CONTEXT) return false;
  context = created;
  return true;
}

bool CHeadlessGLContext::Bind() {
  // Remembers what was current, for Unbind to restore. There is room for one level only: a second
  // Bind before Unbind would overwrite it.
  savedDisplay = eglGetCurrentDisplay();
  savedContext = eglGetCurrentContext();
  savedDraw = eglGetCurrentSurface(EGL_DRAW);
  savedRead = eglGetCurrentSurface(EGL_READ);
  EGLSurface target = surface ? static_cast<EGLSurface>(surface) : EGL_NO_SURFACE;
  return eglMakeCurrent(display, target, target, context) == EGL_TRUE;
}

void CHeadlessGLContext::Unbind() {
  // Without an earlier EGL context, the thread is simply left with none current.
  if (savedContext != EGL_NO_CONTEXT && savedDisplay != EGL_NO_DISPLAY)
    eglMakeCurrent(savedDisplay, savedDraw, savedRead, savedContext);
  else
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  savedContext = savedDraw = savedRead = savedDisplay = nullptr;
}
