// Whole processes, timed from spawn to exit: `lumivex --info` of a model
// against the Open Asset Import Library's `assimp info` of the same file,
// `lumivex --version` against `assimp version` (starting either alone), and
// the program's start-up to its first frame with the sample model
// (LVX_STARTUP_TIME makes it print that time and quit). Run the two --info
// benchmarks with --benchmark_enable_random_interleaving so that their
// repetitions alternate.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/PeerRatioReporter.h"
#include "bench/RobotModel.h"
#include "tests/support/FileBuilders.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private folder for the settings and log the program writes.
const fs::path& Scratch() {
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / "lvx_process_bench";
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

struct ProcessResult {
  bool ran = false;
  int status = -1;
  std::string output;  // standard output
};

// Runs the program found on PATH (or given by path) with the extra
// environment; standard error goes nowhere.
ProcessResult Run(const std::vector<std::string>& arguments,
                  const std::vector<std::string>& extraEnvironment = {}) {
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);

  ProcessResult result;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned =
      posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned == 0) {
    char chunk[4096];
    for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) > 0;)
      result.output.append(chunk, static_cast<std::size_t>(got));
    result.ran = waitpid(child, &result.status, 0) == child;
  }
  close(pipeEnds[0]);
  return result;
}

bool Succeeded(const ProcessResult& result) {
  return result.ran && WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0;
}

// The program's settings and log kept out of the user's folders.
std::vector<std::string> PrivateEnvironment() {
  return {"XDG_CONFIG_HOME=" + (Scratch() / "config").string(),
          "LVX_DEBUG_LOG=" + (Scratch() / "log.txt").string()};
}

// The sample robot walking for 1007 frames, with a skin name that is not
// there.
std::string LargeModel() {
  const std::string path = (Scratch() / "large.md2").string();
  lvxtest::WriteWholeFile(path, WalkingRobot(1007, "models/robot/skin.pcx"));
  return path;
}

const std::string& SampleModel() {
  static const std::string path = LVX_SAMPLES_DIR "/rivet.md2";
  return path;
}

void BM_Process(benchmark::State& state, std::vector<std::string> arguments) {
  const std::vector<std::string> environment = PrivateEnvironment();
  for (auto _ : state)
    if (!Succeeded(Run(arguments, environment))) {
      state.SkipWithError(("failed: " + arguments[0]).c_str());
      break;
    }
}

// The process from spawn to exit, and the program's own figure from main to
// its first frame as a counter.
void BM_StartupToFirstFrame(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  std::vector<std::string> environment = PrivateEnvironment();
  environment.push_back("LVX_STARTUP_TIME=1");
  double inProgram = 0;
  for (auto _ : state) {
    const ProcessResult result = Run({LUMIVEX_BINARY, SampleModel()}, environment);
    double ms = 0;
    if (!Succeeded(result) ||
        std::sscanf(result.output.c_str(), "first frame: %lf ms", &ms) != 1) {
      state.SkipWithError("no first-frame time printed");
      break;
    }
    inProgram += ms;
  }
  state.counters["main_to_frame_ms"] =
      benchmark::Counter(inProgram, benchmark::Counter::kAvgIterations);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::pair<std::string, std::string> models[] = {{"sample", SampleModel()},
                                                        {"large", LargeModel()}};
  for (const auto& [name, path] : models) {
    benchmark::RegisterBenchmark(("BM_InfoProcess/lumivex/" + name).c_str(), BM_Process,
                                 std::vector<std::string>{LUMIVEX_BINARY, "--info", path})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_InfoProcess/assimp/" + name).c_str(), BM_Process,
                                 std::vector<std::string>{"assimp", "info", path})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // What starting each program costs before it reads anything.
  benchmark::RegisterBenchmark("BM_VersionProcess/lumivex", BM_Process,
                               std::vector<std::string>{LUMIVEX_BINARY, "--version"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_VersionProcess/assimp", BM_Process,
                               std::vector<std::string>{"assimp", "version"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_StartupToFirstFrame/sample", BM_StartupToFirstFrame)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  CPeerRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
