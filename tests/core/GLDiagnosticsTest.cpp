/*
 * Checks how GL errors reach the debug log, how the log file is started and how AllocOrAbort
 * treats ordinary, empty and impossible requests. The GL tests either provoke a real error with
 * glEnable or swap in a queue as the error source, which lets a chosen number of errors wait at
 * once. They then read the log back as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/GLDiagnostics.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

int CountLines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

class GLDiagnosticsTest : public lvxtest::GLTest {
 protected:
  // The log path is set anew for each test, so the text read back holds that test's lines alone.
  void SetUp() override {
    GLTest::SetUp();
    SetDebugLogPath(lvxtest::TempPath("log.txt"));
  }
};

TEST_F(GLDiagnosticsTest, CheckGLErrorReportsARealErrorWithItsCode) {
  // The value names no GL capability, so the call changes nothing and records one error, code
  // 1280. Reading that error clears it, which is why the second check finds none.
  glEnable(0xFFFF);  // GL_INVALID_ENUM
  EXPECT_TRUE(CheckGLError("first"));
  EXPECT_EQ(lvxtest::ReadDebugLog(), "first had error: #(1280) invalid enumerant\n");
  EXPECT_FALSE(CheckGLError("again"));
}

TEST_F(GLDiagnosticsTest, CheckGLErrorsFormatsWithGluText) {
  glEnable(0xFFFF);
  EXPECT_TRUE(CheckGLErrors("After OnDraw"));
  EXPECT_EQ(lvxtest::ReadDebugLog(), "After OnDraw Received an OpenGL Error 'invalid enumerant'\n");
  EXPECT_FALSE(CheckGLErrors("After OnDraw"));
}

TEST_F(GLDiagnosticsTest, CheckGLErrorsNeedsACurrentContext) {
  lvxtest::TestContext().ReleaseCurrent();
  ASSERT_FALSE(IsGLContextCurrent());
  // With no context the answer is true, although no GL error was read.
  EXPECT_TRUE(CheckGLErrors("Nowhere"));
  EXPECT_EQ(lvxtest::ReadDebugLog(), "ERROR: No Current Rendering Context at Nowhere\n");
  // Made current again so that later GL tests find the shared context as they expect it.
  lvxtest::TestContext().MakeCurrent();
}

TEST_F(GLDiagnosticsTest, NoErrorWritesNothing) {
  EXPECT_FALSE(CheckGLErrors("quiet"));
  EXPECT_FALSE(CheckGLError("quiet"));
  EXPECT_EQ(lvxtest::ReadDebugLog(), "");
}

TEST(DebugLogTest, FirstWriteOfARunStartsTheLogAfresh) {
  const std::string path = lvxtest::TempPath("log.txt");
  {
    std::ofstream old(path);
    old << "previous run\n";
  }
  SetDebugLogPath(path);
  // Nothing written yet: the previous run's log stays.
  EXPECT_EQ(lvxtest::ReadDebugLog(), "previous run\n");
  WriteDebugLog("one\n");
  WriteDebugLog("two\n");
  EXPECT_EQ(lvxtest::ReadDebugLog(), "one\ntwo\n");
}

TEST(DebugLogTest, UnwritableLogLosesTheLineSilently) {
  // The folder is not created, so the log file cannot be opened.
  SetDebugLogPath(lvxtest::TempPath("missing-folder") + "/log.txt");
  lvxtest::ClearMessages();
  WriteDebugLog("lost\n");
  EXPECT_TRUE(lvxtest::Messages().empty());
  EXPECT_EQ(lvxtest::ReadDebugLog(), "");
}

// Every byte asked for can be written and read back (the sanitized build
// checks the bounds), the block is aligned for any type, and even an empty
// request gives a block of its own that free takes.
TEST(AllocOrAbortTest, ReturnsUsableBlock) {
  constexpr std::size_t kSize = 4096;
  auto* block = static_cast<unsigned char*>(AllocOrAbort(kSize));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
  // The byte pattern repeats only after 256 steps, as 7 is odd; at index 37 the product 259 is
  // stored as 3.
  for (std::size_t i = 0; i < kSize; ++i) block[i] = static_cast<unsigned char>(i * 7);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < kSize; ++i) wrong += block[i] != static_cast<unsigned char>(i * 7);
  EXPECT_EQ(wrong, 0u);
  void* empty = AllocOrAbort(0);
  EXPECT_NE(empty, nullptr);
  EXPECT_NE(empty, block);
  std::free(empty);
  std::free(block);
}

TEST(AllocOrAbortDeathTest, OutOfMemoryEndsTheProgram) {
  // The threadsafe style runs the death test in a freshly started copy of the test program instead
  // of a plain fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(AllocOrAbort(static_cast<std::size_t>(-1) / 2), "Out of memory");
}

}  // namespace

namespace {

// The queue outlives each call because PopQueued, which takes no arguments, must reach the codes a
// test has put in.
std::vector<unsigned>& QueuedCodes() {
  static std::vector<unsigned> codes;
  return codes;
}
// Behaves like glGetError: the oldest code comes first and is removed, and an empty queue gives
// GL_NO_ERROR.
unsigned PopQueued() {
  if (QueuedCodes().empty()) return GL_NO_ERROR;
  const unsigned code = QueuedCodes().front();
  QueuedCodes().erase(QueuedCodes().begin());
  return code;
}

TEST_F(GLDiagnosticsTest, CheckGLErrorLeavesTheSecondErrorQueued) {
  QueuedCodes() = {GL_INVALID_ENUM, GL_INVALID_VALUE};
  const GLErrorSource previous = SetGLErrorSource(&PopQueued);
  EXPECT_TRUE(CheckGLError("one"));
  EXPECT_EQ(lvxtest::ReadDebugLog(), "one had error: #(1280) invalid enumerant\n");
  EXPECT_EQ(QueuedCodes().size(), 1u);
  EXPECT_TRUE(CheckGLError("two"));
  // Put back before the test ends, or later checks would go on reading the queue.
  SetGLErrorSource(previous);
  EXPECT_NE(lvxtest::ReadDebugLog().find("two had error: #(1281) invalid value\n"),
            std::string::npos);
}

TEST_F(GLDiagnosticsTest, CheckGLErrorsWritesAtMostElevenLines) {
  struct Case {
    int pending, lines, left;
  };
  // Eleven is tested as the exact limit. With 15 waiting, eleven are taken and logged and four
  // stay queued.
  for (const Case c : {Case{3, 3, 0}, Case{11, 11, 0}, Case{15, 11, 4}}) {
    // Setting the path again makes the next write start afresh, so lines from the previous case
    // are not counted.
    SetDebugLogPath(lvxtest::TempPath("log.txt"));
    QueuedCodes().assign(c.pending, GL_INVALID_VALUE);
    const GLErrorSource previous = SetGLErrorSource(&PopQueued);
    EXPECT_TRUE(CheckGLErrors("cap"));
    SetGLErrorSource(previous);
    EXPECT_EQ(CountLines(lvxtest::ReadDebugLog()), c.lines) << c.pending;
    EXPECT_EQ(static_cast<int>(QueuedCodes().size()), c.left) << c.pending;
  }
}

}  // namespace
