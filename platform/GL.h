#pragma once
// The system's OpenGL 1.1 and GLU headers, with the few extension names the
// program uses.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

// True when any rendering context (Qt's, GLX or EGL) is current on this thread.
bool IsGLContextCurrent();
