#include "assets/MD2Animations.h"

#include <string_view>

#include "assets/MD2File.h"

std::vector<CMD2FrameRun> MD2Animations(const CMD2File& file) {
  const std::int32_t frameCount = file.FrameCount();
  std::vector<CMD2FrameRun> runs;
  if (frameCount < 1) return runs;
  // How many frames ahead the names to come are asked for: they lie a frame
  // apart, too far for the processor to fetch them ahead by itself.
  constexpr std::int32_t kAhead = 8;
  CMD2FrameRun run{std::string(file.AnimationName(0)), 0, 0};
  for (std::int32_t i = 1; i < frameCount; ++i) {
    if (i + kAhead < frameCount)
      __builtin_prefetch(file.FrameBytes(i + kAhead) + kMD2FrameNameOffset);
    // Compared within the bytes: a string per frame would cost more than
    // the rest of the load.
    const std::string_view frameName = file.AnimationName(i);
    if (frameName == run.name) continue;
    run.count = i - run.first;
    runs.push_back(std::move(run));
    run = {std::string(frameName), i, 0};
  }
  run.count = frameCount - run.first;
  runs.push_back(std::move(run));
  if (runs.size() >= 2) runs.push_back({"<all>", 0, frameCount});
  return runs;
}
