#include <gtest/gtest.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GLDiagnostics.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "tests/support/GLTest.h"
#include "tests/support/Sanitizer.h"
#include "tests/support/TestEnvironment.h"

#ifdef LVX_ADDRESS_SANITIZER
#include <link.h>

#include <cstring>

// Mesa's driver keeps allocations for the life of the process and its JIT code
// hides who asked for them: a test process that made a GL context is not
// checked for leaks, every other one is. The driver itself is unloaded with the
// last context; Mesa's GLX or EGL vendor library stays until the end.
extern "C" int __lsan_is_turned_off() {
  return dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        const char* name = info->dlpi_name;
        return std::strstr(name, "libGLX_mesa") || std::strstr(name, "libEGL_mesa") ||
                       std::strstr(name, "_dri.so")
                   ? 1
                   : 0;
      },
      nullptr);
}

// The programs a test starts (the program itself, mostly drawing) get the
// same leniency through their environment; this process read its own already.
static void LeaveLeaksUncheckedInChildProcesses() {
  const char* options = std::getenv("ASAN_OPTIONS");
  const std::string lenient = std::string(options != nullptr ? options : "") + ":detect_leaks=0";
  setenv("ASAN_OPTIONS", lenient.c_str(), 1);
}
#else
static void LeaveLeaksUncheckedInChildProcesses() {}
#endif

namespace lvxtest {
namespace {
std::vector<RecordedMessage>& Recorded() {
  static std::vector<RecordedMessage> messages;
  return messages;
}
int& Answer() {
  static int answer = IDOK;
  return answer;
}
std::string& Dir() {
  static std::string dir;
  return dir;
}
}  // namespace

const std::vector<RecordedMessage>& Messages() { return Recorded(); }
std::vector<std::string> MessageTexts() {
  std::vector<std::string> texts;
  for (const auto& m : Recorded()) texts.push_back(m.text);
  return texts;
}
void ClearMessages() { Recorded().clear(); }
void SetMessageAnswer(int answer) { Answer() = answer; }
const std::string& TempDir() { return Dir(); }

std::string TempPath(const std::string& name) {
  static std::atomic<int> counter{0};
  return (std::filesystem::path(Dir()) / (std::to_string(++counter) + "_" + name)).string();
}

std::string ReadDebugLog() {
  std::ifstream in(DebugLogPath(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace lvxtest

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  LeaveLeaksUncheckedInChildProcesses();
  char pattern[] = "/tmp/lvxtest.XXXXXX";
  const char* dir = mkdtemp(pattern);
  if (dir == nullptr) return 2;
  lvxtest::Dir() = dir;
  SetProfileFile((std::filesystem::path(dir) / "settings.ini").string());
  SetDebugLogPath((std::filesystem::path(dir) / "log.txt").string());
  SetMessageSink([](const std::string& text, unsigned type) {
    lvxtest::Recorded().push_back({text, type});
    return lvxtest::Answer();
  });
  QApplication app(argc, argv);
  const int result = RUN_ALL_TESTS();
  lvxtest::DestroyTestContext();
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return result;
}
