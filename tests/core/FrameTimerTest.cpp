/*
 * Checks the timer's text, the interval it measures, its handling of process priority and the
 * destinations of its report. The formatting, same-tick and report tests supply ticks directly, so
 * their text can be compared exactly. The other two go through Start and Stop, where real time
 * passes and only bounds or restored values can be tested.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "core/FrameTimer.h"
#include "core/GLDiagnostics.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

TEST(FrameTimerTest, FormatRoundsIntoASevenCharacterField) {
  // 16.6 ms at a 10 MHz counter: 166000 ticks.
  EXPECT_EQ(CFrameTimer::Format(166000, 10000000), "Timed Interval =   16600 microseconds\n");
  // 3 ticks of a 2 MHz counter are 1.5 microseconds: printed as a whole number.
  EXPECT_EQ(CFrameTimer::Format(3, 2000000), "Timed Interval =       2 microseconds\n");
  EXPECT_EQ(CFrameTimer::Format(0, 1000000), "Timed Interval =       0 microseconds\n");
  // Seven columns are a minimum, not a limit: 123456789 ticks at 1000 Hz make twelve digits,
  // printed whole. Both the product and the result exceed 32 bits.
  EXPECT_EQ(CFrameTimer::Format(123456789, 1000), "Timed Interval = 123456789000 microseconds\n");
}

TEST(FrameTimerTest, SameTickReportsZero) {
  CFrameTimer timer;
  timer.start = timer.stop = 987654321;
  EXPECT_EQ(timer.Text(), "Timed Interval =       0 microseconds\n");
}

TEST(FrameTimerTest, MeasuresARealInterval) {
  CFrameTimer timer;
  timer.Start(false);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(3);
  while (std::chrono::steady_clock::now() < until) {
  }
  timer.Stop();
  const std::string text = timer.Text();
  // stod skips the padding blanks and stops at the word after the number.
  const double us = std::stod(text.substr(std::string("Timed Interval = ").size()));
  EXPECT_GE(us, 3000.0);
  EXPECT_LT(us, 3000000.0);
  EXPECT_GE(FrameTimerFrequency(), 1000000);
}

// Raised only where the system lets the process (as root, to the top); the
// priority the process had is back after Stop either way.
TEST(FrameTimerTest, RaisingIsBestEffortAndRestored) {
  const int before = getpriority(PRIO_PROCESS, 0);
  CFrameTimer timer;
  timer.Start(false);
  EXPECT_FALSE(timer.raised);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
  timer.Stop();
  timer.Start(true);
  // -20 is the most favoured nice value; a refused raise must leave the old one.
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), timer.raised ? -20 : before);
  timer.Stop();
  EXPECT_FALSE(timer.raised);
  EXPECT_EQ(getpriority(PRIO_PROCESS, 0), before);
}

class FrameTimerReportTest : public lvxtest::GLTest {};

TEST_F(FrameTimerReportTest, ReportsToEachDestination) {
  CFrameTimer timer;
  timer.start = 1000;
  timer.stop = 1000;
  timer.Report(CFrameTimer::ToMessageBox);
  ASSERT_EQ(lvxtest::MessageTexts().size(), 1u);
  EXPECT_EQ(lvxtest::MessageTexts()[0], "Timed Interval =       0 microseconds\n");

  SetDebugLogPath(lvxtest::TempPath("log.txt"));
  timer.Report(CFrameTimer::ToDebugLog);
  EXPECT_EQ(lvxtest::ReadDebugLog(), "Timed Interval =       0 microseconds\n");

  timer.Report(CFrameTimer::ToCaption);
  // The caption is the one destination that gets the text without its newline.
  EXPECT_EQ(hub.caption, "Timed Interval =       0 microseconds");

  // An unlisted destination must not add a message box, so the count stays at one.
  timer.Report(7);
  EXPECT_EQ(lvxtest::MessageTexts().size(), 1u);
}

}  // namespace
