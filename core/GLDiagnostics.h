#pragma once
// OpenGL error checks into the debug log.
#include "core/DebugLog.h"

// Reports the first pending GL error; true if there was one.
bool CheckGLError(const char* label);
// Reports up to eleven pending GL errors (or the lack of a context); true if
// anything was written.
bool CheckGLErrors(const char* label);

// Where CheckGLErrors fetches codes from (glGetError by default). Mesa keeps a
// single error flag, so tests of the eleven-line cap queue codes through this.
using GLErrorSource = unsigned (*)();
GLErrorSource SetGLErrorSource(GLErrorSource source);
