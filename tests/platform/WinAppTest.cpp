#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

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

// Quits at the moment given: inside InitInstance (before the event loop, as
// when the first frame is drawn while the start files open) or from the loop.
class CQuittingApp : public CWinApp {
 public:
  CQuittingApp(int& argc, char** argv, bool beforeLoop)
      : CWinApp(argc, argv), beforeLoop(beforeLoop) {}
  bool InitInstance() override {
    if (beforeLoop)
      Quit();
    else
      QTimer::singleShot(0, [this] { Quit(); });
    return true;
  }
  int ExitInstance() override { return 7; }
  bool beforeLoop;
};

TEST(WinAppTest, AQuitBeforeOrInTheEventLoopEndsRun) {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  for (const bool beforeLoop : {true, false}) {
    CQuittingApp app(argc, argv, beforeLoop);
    // A quit that went missing would leave Run in the loop: this timer ends
    // it with another code so the test fails instead of hanging.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    rescue.start(20000);
    EXPECT_EQ(app.Run(), 7) << "quit before the loop: " << beforeLoop;
  }
}

}  // namespace
