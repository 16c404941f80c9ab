/*
 * Fetches pending OpenGL error codes through a replaceable function pointer and writes each one,
 * with the caller's label, to the debug log. CheckGLError takes one code, while CheckGLErrors
 * first makes sure a context is current and then drains the queue.
 */
#include "core/GLDiagnostics.h"

#include <cstdio>

#include "platform/GL.h"

namespace {
unsigned FetchGLError() { return glGetError(); }

GLErrorSource& ErrorSource() {
  static GLErrorSource source = &FetchGLError;
  return source;
}

const char* GluText(GLenum code) {
  const GLubyte* text = gluErrorString(code);
  return text ? reinterpret_cast<const char*>(text) : "unknown error";
}
}  // namespace

bool CheckGLError(const char* label) {
  const GLenum code = ErrorSource()();
  if (code == GL_NO_ERROR) return false;
  char line[512];
  std::snprintf(line, sizeof line, "%s had error: #(%d) %s\n", label, static_cast<int>(code),
                GluText(code));
  WriteDebugLog(line);
  return true;
}

bool CheckGLErrors(const char* label) {
  char line[512];
  // Without a current context glGetError has no defined result, so it is not called.
  if (!IsGLContextCurrent()) {
    std::snprintf(line, sizeof line, "ERROR: No Current Rendering Context at %s\n", label);
    WriteDebugLog(line);
    return true;
  }
  int count = 0;
  const GLErrorSource fetch = ErrorSource();
  for (GLenum code = fetch(); code != GL_NO_ERROR; code = fetch()) {
    std::snprintf(line, sizeof line, "%s Received an OpenGL Error '%s'\n", label, GluText(code));
    WriteDebugLog(line);
    // The cap ends the loop even if the source never returns GL_NO_ERROR; the test follows the
    // write, so the eleventh line is still logged.
    if (++count > 10) break;
  }
  return count != 0;
}

GLErrorSource SetGLErrorSource(GLErrorSource source) {
  const GLErrorSource previous = ErrorSource();
  ErrorSource() = source ? source : &FetchGLError;
  return previous;
}
