#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/DebugLogLocation.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/TestEnvironment.h"

namespace {

// Sets an environment variable for one test and puts the old value back.
class CScopedVariable {
 public:
  CScopedVariable(const char* name, const char* value) : name(name) {
    if (const char* old = std::getenv(name)) previous = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~CScopedVariable() {
    if (previous)
      setenv(name, previous->c_str(), 1);
    else
      unsetenv(name);
  }

 private:
  const char* name;
  std::optional<std::string> previous;
};

namespace fs = std::filesystem;

TEST(DebugLogLocationTest, OnlyTheBuildsProgramFolderKeepsTheLogBesideTheProgram) {
  const std::string build = lvxtest::TempPath("build-app");
  fs::create_directories(build);
  const std::string stateHome = lvxtest::TempPath("unused-state");
  const CScopedVariable state("XDG_STATE_HOME", stateHome.c_str());
  EXPECT_EQ(ResolveDebugLogPath(build, build), build + "/log.txt");
  EXPECT_EQ(ResolveDebugLogPath(build + "/.", build), build + "/./log.txt");
  EXPECT_FALSE(fs::exists(stateHome));
  // An installed program's folder takes files too (~/.local/bin), yet gets none.
  const std::string bin = lvxtest::TempPath("prefix/bin");
  fs::create_directories(bin);
  EXPECT_EQ(ResolveDebugLogPath(bin, build), stateHome + "/lumivex/log.txt");
  EXPECT_EQ(ResolveDebugLogPath(bin, ""), stateHome + "/lumivex/log.txt");
  EXPECT_FALSE(fs::exists(bin + "/log.txt"));
}

// Permission bits do not stop root, so the read-only folders are ones nobody
// can create files in: a folder of /proc, and a plain file where the folder
// should be.
TEST(DebugLogLocationTest, AReadOnlyBuildFolderFallsBackToTheStateFolder) {
  const std::string notAFolder = lvxtest::WriteTempFile("lumivex", {'x'});
  for (const std::string& programDir : {std::string("/proc/self"), notAFolder}) {
    SCOPED_TRACE(programDir);
    const std::string stateHome = lvxtest::TempPath("state");
    const CScopedVariable state("XDG_STATE_HOME", stateHome.c_str());
    const std::string path = ResolveDebugLogPath(programDir, programDir);
    EXPECT_EQ(path, stateHome + "/lumivex/log.txt");
    EXPECT_TRUE(fs::is_regular_file(path));
  }
}

TEST(DebugLogLocationTest, TheStateFolderDefaultsToLocalStateInHome) {
  const std::string home = lvxtest::TempPath("home");
  fs::create_directories(home);
  const CScopedVariable homeVariable("HOME", home.c_str());
  for (const char* stateHome : {static_cast<const char*>(nullptr), "", "relative/state"}) {
    SCOPED_TRACE(stateHome ? stateHome : "(unset)");
    // An XDG variable that is not an absolute path is to be ignored.
    const CScopedVariable state("XDG_STATE_HOME", stateHome);
    EXPECT_EQ(ResolveDebugLogPath("/proc/self", "/proc/self"),
              home + "/.local/state/lumivex/log.txt");
  }
}

TEST(DebugLogLocationTest, NoPlaceForTheLogGivesNoPath) {
  const CScopedVariable state("XDG_STATE_HOME", "/proc/self/lumivex-state");
  EXPECT_EQ(ResolveDebugLogPath("/proc/self", "/proc/self"), "");
}

}  // namespace
