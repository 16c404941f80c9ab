#include "assets/MD2Animations.h"

#include <string_view>

#include "assets/MD2File.h"
#include "assets/ModelCompanion.h"
#include "core/DebugLog.h"

namespace {

std::vector<CMD2FrameRun> FrameNameRuns(const CMD2File& file) {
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
  return runs;
}

}  // namespace

std::vector<CMD2FrameRun> MD2Animations(const CMD2File& file, const CMD2AnmList& list) {
  std::vector<CMD2FrameRun> runs;
  for (const CMD2AnmRecord& record : list.records)
    runs.push_back({record.name, record.first, record.count, record.fps});
  if (runs.empty()) runs = FrameNameRuns(file);
  if (runs.size() >= 2) runs.push_back({"<all>", 0, file.FrameCount()});
  return runs;
}

CMD2AnmList ReadMD2AnmBeside(const std::string& path, COGLPakFile* pak, std::int32_t frameCount) {
  const std::string name = CompanionName(path, ".anm");
  const CCompanionRead read = ReadModelCompanion(path, pak, ".anm", kMD2AnmMaxBytes);
  if (!read.refusal.empty()) WriteDebugLog("Animation list " + read.refusal + "\n");
  if (!read.bytes) return {};
  const std::string_view text(reinterpret_cast<const char*>(read.bytes->data()),
                              read.bytes->size());
  CMD2AnmList list = ParseMD2Anm(text, frameCount);
  for (const std::string& skipped : list.skipped)
    WriteDebugLog("Animation list " + name + ": skipped " + skipped + "\n");
  if (list.records.empty() && !text.empty())
    WriteDebugLog("Animation list " + name + " names no animation: frames grouped by name\n");
  return list;
}
