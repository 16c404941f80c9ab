#include "assets/MD2Animations.h"

#include "assets/MD2File.h"

std::vector<CMD2FrameRun> MD2Animations(const CMD2File& file) {
  const std::int32_t frameCount = file.FrameCount();
  std::vector<CMD2FrameRun> runs;
  if (frameCount < 1) return runs;
  CMD2FrameRun run{file.AnimationName(0), 0, 0};
  for (std::int32_t i = 1; i < frameCount; ++i) {
    std::string frameName = file.AnimationName(i);
    if (frameName == run.name) continue;
    run.count = i - run.first;
    runs.push_back(std::move(run));
    run = {std::move(frameName), i, 0};
  }
  run.count = frameCount - run.first;
  runs.push_back(std::move(run));
  if (runs.size() >= 2) runs.push_back({"<all>", 0, frameCount});
  return runs;
}
