/*
 * Appends text to a log file whose path is settled by the first write that reaches the file, and
 * ends the program on fatal errors. One shared state holds the path, the started flag and the
 * redirect. A redirect is checked first and leaves the other two untouched.
 */
#include "core/DebugLog.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/DebugLogLocation.h"
#include "platform/MessageBox.h"

namespace {
struct DebugLogState {
  std::string path;
  bool started = false;
  DebugLogWriter redirect = nullptr;
};

DebugLogState& LogState() {
  static DebugLogState state;
  return state;
}

// The /proc link needs no QCoreApplication; Qt is asked only when the link cannot be read.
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
  // A path given to SetDebugLogPath wins over LVX_DEBUG_LOG; an empty one makes the next write
  // search again.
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
      state.path = ResolveDebugLogPath(dir, LVX_BUILD_PROGRAM_DIR);
    }
  }
  std::error_code ignored;
  std::filesystem::remove(state.path, ignored);
  state.started = true;
  return true;
}
}  // namespace

void WriteDebugLog(const std::string& text) {
  if (LogState().redirect != nullptr) return LogState().redirect(text);
  if (!LogState().started && !StartLog()) return;
  // Opening and closing for each text hands it to the system at once, so it outlives a later
  // abort.
  std::FILE* file = std::fopen(LogState().path.c_str(), "a+");
  if (file == nullptr) return;
  std::fputs(text.c_str(), file);
  std::fclose(file);
}

void RedirectDebugLog(DebugLogWriter writer) { LogState().redirect = writer; }

void SetDebugLogPath(const std::string& path) {
  LogState().path = path;
  LogState().started = false;
}

std::string DebugLogPath() { return LogState().path; }

void* AllocOrAbort(std::size_t size) {
  // malloc(0) may return null, so size 0 asks for 1 byte and null can only mean failure.
  void* block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) FatalMessage("Out of memory");
  return block;
}

void FatalMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", text.c_str());
  AfxMessageBox(text);
  std::abort();
}
