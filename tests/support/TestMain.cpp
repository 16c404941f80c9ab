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
#include "tests/support/TestEnvironment.h"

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
