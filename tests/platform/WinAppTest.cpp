#include <gtest/gtest.h>

#include <QTest>

#include "platform/WinApp.h"

namespace {

// Counts idle passes and asks for more until it has seen `wanted`.
class CCountingApp : public CWinApp {
 public:
  using CWinApp::CWinApp;
  bool OnIdle(long count) override {
    counts.push_back(count);
    return static_cast<int>(counts.size()) < wanted;
  }
  std::vector<long> counts;
  int wanted = 3;
};

TEST(WinAppTest, IdlePassesRepeatWhileAskedForAndResumeOnRequest) {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  CCountingApp app(argc, argv);
  EXPECT_GE(app.IdleInterval(), 1);
  EXPECT_LE(app.IdleInterval(), 50);  // paced to the display, not spinning
  app.RequestIdle();
  QTest::qWait(40 * app.IdleInterval());
  // Three passes counted 0, 1, 2; after the third said "enough" none follow.
  EXPECT_EQ(app.counts, (std::vector<long>{0, 1, 2}));
  app.wanted = 4;
  app.RequestIdle();
  QTest::qWait(20 * app.IdleInterval());
  EXPECT_EQ(app.counts, (std::vector<long>{0, 1, 2, 0}));
}

}  // namespace
