#pragma once
// The plan of a randomized user run: a list of steps drawn from a seed, the
// text form a failing run prints for its replay, and the shrinking that keeps
// only the steps a failure needs.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lvxtest {

enum class MonkeyAction : int {
  kCommand,  // a menu or tool bar command
  kOpen,     // File > Open with one of the run's files
  kDrag,     // a drag of the current tool in a viewport
  kClick,    // a click in the view
  kWidget,   // a control of a floating window: button, list, tree, slider, tab
  kWait,     // the program idles and animates for a moment
  kCount
};

struct MonkeyStep {
  MonkeyAction action = MonkeyAction::kWait;
  std::uint32_t a = 0;  // which command, file, viewport or control
  std::uint32_t b = 0;  // how: the row, the button and motion, the time
  bool operator==(const MonkeyStep&) const = default;
};

using MonkeyPlan = std::vector<MonkeyStep>;

// The same plan for the same seed and length on every run.
MonkeyPlan GenerateMonkeyPlan(std::uint32_t seed, int length);
// "action.a.b" per step, separated by commas; Parse gives nullopt for any
// other text.
std::string FormatMonkeyPlan(const MonkeyPlan& plan);
std::optional<MonkeyPlan> ParseMonkeyPlan(const std::string& text);

// Drops steps from a failing plan while fails still says it fails: halves,
// then quarters and so on down to single steps, until no step can go or the
// number of tries is spent.
MonkeyPlan ShrinkMonkeyPlan(MonkeyPlan plan, const std::function<bool(const MonkeyPlan&)>& fails,
                            int maxTries);

}  // namespace lvxtest
