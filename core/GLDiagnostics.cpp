#include "core/GLDiagnostics.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/DebugLogLocation.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"

namespace {
struct DebugLogState {
  std::string path;
  bool started = false;
};

DebugLogState& LogState() {
  static DebugLogState state;
  return state;
}

std::string ProgramDirectory() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return exe.parent_path().string();
  if (QCoreApplication::instance() != nullptr)
    return QCoreApplication::applicationDirPath().toStdString();
  return {};
}

bool StartLog() {
  DebugLogState& state = LogState();
  if (state.path.empty()) {
    if (const char* env = std::getenv("LVX_DEBUG_LOG"); env && *env) {
      state.path = env;
    } else {
      const std::string dir = ProgramDirectory();
      if (dir.empty()) {
        AfxMessageBox("Could not initialize debug outputter");
        return false;
      }
      // Empty when no place takes the log: its lines are lost, as for a log
      // that cannot be opened.
      state.path = ResolveDebugLogPath(dir);
    }
  }
  std::error_code ignored;
  std::filesystem::remove(state.path, ignored);
  state.started = true;
  return true;
}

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

void WriteDebugLog(const std::string& text) {
  if (!LogState().started && !StartLog()) return;
  std::FILE* file = std::fopen(LogState().path.c_str(), "a+");
  if (file == nullptr) return;
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

void SetDebugLogPath(const std::string& path) {
  LogState().path = path;
  LogState().started = false;
}

std::string DebugLogPath() { return LogState().path; }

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
    if (++count > 10) break;
  }
  return count != 0;
}

GLErrorSource SetGLErrorSource(GLErrorSource source) {
  const GLErrorSource previous = ErrorSource();
  ErrorSource() = source ? source : &FetchGLError;
  return previous;
}

void* AllocOrAbort(std::size_t size) {
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) FatalMessage("Out of memory");
  return block;
}

void FatalMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  AfxMessageBox(text);
  std::abort();
}
