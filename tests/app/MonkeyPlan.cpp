/*
 * Draws a weighted random list of steps from a seed, writes it as text and reads it back, and cuts
 * a failing list down by trial. A step's numbers go into the text unreduced, so what is parsed
 * equals what was formatted. No state is kept between calls; the shrinking learns about a failure
 * only through the function it is given.
 */
#include "tests/app/MonkeyPlan.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace lvxtest {
namespace {
// Out of 100: the controls of the floating windows and the commands get most
// of the run, since that is where items are made, shown and deleted.
constexpr int kWeights[static_cast<int>(MonkeyAction::kCount)] = {30, 5, 12, 8, 35, 10};

// Subtracts the weights in turn until the rest goes negative: 33 leaves 3 after 30 and -2 after 5,
// so it draws kOpen.
MonkeyAction DrawAction(std::uint32_t value) {
  int left = static_cast<int>(value % 100);
  for (int action = 0; action < static_cast<int>(MonkeyAction::kCount); ++action) {
    left -= kWeights[action];
    if (left < 0) return static_cast<MonkeyAction>(action);
  }
  return MonkeyAction::kWait;
}
}  // namespace

MonkeyPlan GenerateMonkeyPlan(std::uint32_t seed, int length) {
  // The engine's raw output is fixed by the standard; distributions are not.
  std::mt19937 random(seed);
  MonkeyPlan plan;
  for (int i = 0; i < length; ++i) {
    MonkeyStep step;
    // Separate statements fix the order of the three draws; another draw in here would change the
    // plans of existing seeds.
    step.action = DrawAction(random());
    step.a = random();
    step.b = random();
    plan.push_back(step);
  }
  return plan;
}

std::string FormatMonkeyPlan(const MonkeyPlan& plan) {
  std::ostringstream text;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (i > 0) text << ',';
    text << static_cast<int>(plan[i].action) << '.' << plan[i].a << '.' << plan[i].b;
  }
  return text.str();
}

std::optional<MonkeyPlan> ParseMonkeyPlan(const std::string& text) {
  MonkeyPlan plan;
  std::istringstream in(text);
  for (std::string item; std::getline(in, item, ',');) {
    std::istringstream fields(item);
    long long action = -1;
    unsigned long long a = 0, b = 0;
    char dot1 = 0, dot2 = 0;
    // The wide types let -1 or a number above 32 bits be read first and then refused.
    if (!(fields >> action >> dot1 >> a >> dot2 >> b) || dot1 != '.' || dot2 != '.' || action < 0 ||
        action >= static_cast<int>(MonkeyAction::kCount) || a > UINT32_MAX || b > UINT32_MAX ||
        fields.peek() != std::char_traits<char>::eof())
      return std::nullopt;
    plan.push_back({static_cast<MonkeyAction>(action), static_cast<std::uint32_t>(a),
                    static_cast<std::uint32_t>(b)});
  }
  return plan;
}

MonkeyPlan ShrinkMonkeyPlan(MonkeyPlan plan, const std::function<bool(const MonkeyPlan&)>& fails,
                            int maxTries) {
  int tries = 0;
  // 40 steps are cut in chunks of 20, 10, 5, 2 and 1; a rest shorter than the chunk waits for a
  // smaller one.
  for (std::size_t chunk = std::max<std::size_t>(1, plan.size() / 2);; chunk /= 2) {
    for (std::size_t start = 0; start + chunk <= plan.size();) {
      if (tries++ >= maxTries) return plan;
      MonkeyPlan shorter(plan.begin(), plan.begin() + static_cast<long>(start));
      shorter.insert(shorter.end(), plan.begin() + static_cast<long>(start + chunk), plan.end());
      if (fails(shorter))
        plan = std::move(shorter);  // the next chunk now starts here
      else
        start += chunk;
    }
    if (chunk == 1) return plan;
  }
}

}  // namespace lvxtest
