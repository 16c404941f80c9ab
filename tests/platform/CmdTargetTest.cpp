/*
 * Checks how a command map turns an id into handler calls. With a null CCmdUI the command handler
 * runs, with a CCmdUI only the update handler is asked, and the result says whether the id is
 * claimed. One target goes through all cases, so count and picked carry over between steps.
 */
#include <gtest/gtest.h>

#include "platform/CmdTarget.h"

namespace {

class CCounter : public CCmdTarget {
 public:
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override {
    // Built once, on the first call, and shared by every CCounter; the object is passed to
    // Dispatch instead.
    static const CCommandMap<CCounter> map =
        CCommandMap<CCounter>()
            .On(10, &CCounter::OnCount, &CCounter::OnUpdateCount)
            .OnRange(20, 22, &CCounter::OnPick)
            .On(30, nullptr, &CCounter::OnUpdateNever);
    return map.Dispatch(this, id, ui);
  }
  void OnCount() { ++count; }
  void OnUpdateCount(CCmdUI* ui) { ui->SetCheck(count > 0); }
  void OnPick(unsigned id) { picked = id; }
  void OnUpdateNever(CCmdUI* ui) { ui->Enable(false); }

  int count = 0;
  unsigned picked = 0;
};

TEST(CommandMapTest, RunsHandlersAndAsksUpdateHandlersOfClaimedIdsOnly) {
  CCounter target;
  CCmdUI before(10);
  EXPECT_TRUE(target.OnCmdMsg(10, &before));
  EXPECT_TRUE(before.enabled);
  EXPECT_FALSE(before.checked);

  EXPECT_TRUE(target.OnCmdMsg(10, nullptr));
  CCmdUI after(10);
  target.OnCmdMsg(10, &after);
  EXPECT_TRUE(after.checked);

  EXPECT_TRUE(target.OnCmdMsg(21, nullptr));
  EXPECT_EQ(target.picked, 21u);
  CCmdUI ranged(22);
  EXPECT_TRUE(target.OnCmdMsg(22, &ranged));
  EXPECT_TRUE(ranged.enabled);

  CCmdUI never(30);
  EXPECT_TRUE(target.OnCmdMsg(30, &never));
  EXPECT_FALSE(never.enabled);
  EXPECT_TRUE(target.OnCmdMsg(30, nullptr));  // claimed, nothing to run

  CCmdUI unclaimed(23);
  EXPECT_FALSE(target.OnCmdMsg(23, &unclaimed));
  EXPECT_FALSE(target.OnCmdMsg(11, nullptr));
  // Only the null-ui call for id 10 counted.
  EXPECT_EQ(target.count, 1);
}

}  // namespace
