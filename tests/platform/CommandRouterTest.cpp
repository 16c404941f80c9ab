#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QTest>
#include <QVBoxLayout>

#include "platform/CmdTarget.h"
#include "platform/CommandRouter.h"
#include "platform/WinApp.h"

namespace {

constexpr unsigned kShared = 1;     // claimed by the view and the frame
constexpr unsigned kFrameOnly = 2;  // claimed by the frame only
constexpr unsigned kUnclaimed = 3;  // nobody's
constexpr unsigned kKeyed = 4;      // the view's, on Ctrl+K
constexpr unsigned kRadio = 5;      // the view's, radio-marked

constexpr CCommandInfo kTable[] = {
    {kShared, "&Shared", "Prompt of shared", "Shared tip", "", true, -1},
    {kFrameOnly, "&Frame", "", "", "", false, -1},
    {kUnclaimed, "&Nobody", "", "", "Ctrl+U", false, -1},
    {kKeyed, "&Keyed\tCtrl+K", "", "", "Ctrl+K; Ctrl+J", false, -1},
    {kRadio, "&Radio", "", "", "", true, -1},
};

class CTarget : public CCmdTarget {
 public:
  explicit CTarget(bool isView) : isView(isView) {}
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override {
    if (id == kShared || (isView ? id == kKeyed || id == kRadio : id == kFrameOnly)) {
      if (ui != nullptr) {
        ui->Enable(enabled);
        if (id == kRadio)
          ui->SetRadio(radioOn);
        else
          ui->SetCheck(checked ? 1 : 0);
      } else {
        handled.push_back(id);
      }
      return true;
    }
    return false;
  }
  bool isView;
  bool radioOn = true;
  bool enabled = true;
  bool checked = false;
  std::vector<unsigned> handled;
};

class CommandRouterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    router = std::make_unique<CCommandRouter>(&window);
    router->Load(kTable);
    router->SetRoute([this] { return std::vector<CCmdTarget*>{&view, nullptr, &frame}; });
  }
  QMainWindow window;
  CTarget view{true};
  CTarget frame{false};
  std::unique_ptr<CCommandRouter> router;

  // Shortcuts and focus need the active window (there is no window manager).
  void ShowActive() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
};

TEST_F(CommandRouterTest, ActionsCarryTheTableAndGoToTheFirstTargetThatClaims) {
  QAction* shared = router->Action(kShared);
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(window.findChild<QAction*>(CommandObjectName(kShared)), shared);
  EXPECT_EQ(shared->text(), "&Shared");
  EXPECT_EQ(shared->statusTip(), "Prompt of shared");
  EXPECT_EQ(shared->toolTip(), "Shared tip");
  EXPECT_EQ(router->Action(kKeyed)->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+K"), QKeySequence("Ctrl+J")}));
  EXPECT_EQ(router->Action(99), nullptr);

  shared->trigger();
  router->Action(kFrameOnly)->trigger();
  EXPECT_EQ(view.handled, std::vector<unsigned>{kShared});
  EXPECT_EQ(frame.handled, std::vector<unsigned>{kFrameOnly});

  // Nobody claims it: disabled, and refused even when asked directly.
  router->UpdateAll();
  EXPECT_FALSE(router->Action(kUnclaimed)->isEnabled());
  EXPECT_FALSE(router->Execute(kUnclaimed));
}

TEST_F(CommandRouterTest, UpdatePassesSetEnabledCheckAndRadioFromTheClaimingTarget) {
  // A radio command is drawn as one from its first pass, marked or not.
  view.radioOn = false;
  router->UpdateAll();
  ASSERT_NE(router->Action(kRadio)->actionGroup(), nullptr);
  EXPECT_FALSE(router->Action(kRadio)->isChecked());

  view.radioOn = true;
  view.checked = true;
  frame.enabled = false;  // the frame's answer for kShared never counts: the view claims first
  router->UpdateAll();
  EXPECT_TRUE(router->Action(kShared)->isEnabled());
  EXPECT_TRUE(router->Action(kShared)->isChecked());
  EXPECT_FALSE(router->Action(kFrameOnly)->isEnabled());
  QAction* radio = router->Action(kRadio);
  EXPECT_TRUE(radio->isChecked());
  ASSERT_NE(radio->actionGroup(), nullptr);
  EXPECT_TRUE(radio->actionGroup()->isExclusive());

  // A triggered checkable action flips its own mark; the handler's state wins.
  view.checked = false;
  router->Action(kShared)->trigger();
  EXPECT_FALSE(router->Action(kShared)->isChecked());

  // The idle loop runs the pass for every router.
  view.enabled = false;
  CCommandRouter::UpdateAllRouters();
  EXPECT_FALSE(router->Action(kShared)->isEnabled());
}

TEST_F(CommandRouterTest, ADisabledCommandIsRefusedFromItsKeyEvenBetweenUpdatePasses) {
  ShowActive();
  QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(view.handled, std::vector<unsigned>{kKeyed});

  // Disabled since the last pass: the key is refused when the command is
  // asked again just before it runs, and the action shows the new state.
  view.enabled = false;
  ASSERT_TRUE(router->Action(kKeyed)->isEnabled());
  QTest::keyClick(&window, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(view.handled, std::vector<unsigned>{kKeyed});
  EXPECT_FALSE(router->Action(kKeyed)->isEnabled());
  // And once disabled, the key does not reach the command at all.
  QTest::keyClick(&window, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(view.handled, std::vector<unsigned>{kKeyed});
}

TEST_F(CommandRouterTest, TheRouteFollowsTheFocus) {
  auto* central = new QWidget;
  auto* layout = new QVBoxLayout(central);
  auto* first = new QLineEdit;
  auto* second = new QLineEdit;
  layout->addWidget(first);
  layout->addWidget(second);
  window.setCentralWidget(central);
  // The view is on the route only while the second field has focus.
  router->SetRoute([&]() -> std::vector<CCmdTarget*> {
    if (QApplication::focusWidget() == second) return {&view, &frame};
    return {&frame};
  });
  ShowActive();
  first->setFocus();
  QTest::qWait(10);
  router->Action(kShared)->trigger();
  second->setFocus();
  QTest::qWait(10);
  router->Action(kShared)->trigger();
  EXPECT_EQ(frame.handled, std::vector<unsigned>{kShared});
  EXPECT_EQ(view.handled, std::vector<unsigned>{kShared});
}

}  // namespace
