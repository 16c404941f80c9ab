// Whole processes, timed from spawn to exit: `lumivex --info` of a model
// against the Open Asset Import Library's `assimp info` of the same file,
// `lumivex --version` against `assimp version` (starting either alone), and
// the program's start-up to its first frame with the sample model
// (LVX_STARTUP_TIME makes it print that time and quit) against a minimal Qt
// Widgets window with an OpenGL widget drawing one triangle, and the program
// idle with 50 models loaded and stopped: its processor time and wake-ups,
// and the resident memory each extra copy of the sample adds.
// Run with --benchmark_enable_random_interleaving so that the repetitions of
// compared benchmarks alternate. LVX_BENCH_LUMIVEX names another lumivex
// binary to measure (a build from before a change).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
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
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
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

// Starts a program that runs on by itself, its output going nowhere.
pid_t SpawnQuiet(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> environment(extraEnvironment);
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  std::vector<char*> argv, envp;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

// Processor time (user and system, in clock ticks) of a process, all threads.
long long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const std::size_t end = text.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(text.substr(end + 2));
  std::string field;
  long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) utime = std::stoll(field);
    if (i == 15) stime = std::stoll(field);
  }
  return utime + stime;
}

// Context switches of every thread of a process: each time a thread slept and
// was woken, or was put off the processor.
long long ContextSwitches(pid_t pid) {
  long long total = 0;
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream status(task.path() / "status");
    std::string line;
    while (std::getline(status, line))
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
        total += std::stoll(line.substr(line.find(':') + 1));
  }
  return total;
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

// The lumivex binary measured: this build's, or LVX_BENCH_LUMIVEX.
std::string Lumivex() {
  const char* other = std::getenv("LVX_BENCH_LUMIVEX");
  return other != nullptr && *other != '\0' ? other : LUMIVEX_BINARY;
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
void BM_StartupToFirstFrame(benchmark::State& state, std::vector<std::string> program) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  std::vector<std::string> environment = PrivateEnvironment();
  environment.push_back("LVX_STARTUP_TIME=1");
  double inProgram = 0;
  for (auto _ : state) {
    const ProcessResult result = Run(program, environment);
    double ms = 0;
    if (!Succeeded(result) || std::sscanf(result.output.c_str(), "first frame: %lf ms", &ms) != 1) {
      state.SkipWithError("no first-frame time printed");
      break;
    }
    inProgram += ms;
  }
  state.counters["main_to_frame_ms"] =
      benchmark::Counter(inProgram, benchmark::Counter::kAvgIterations);
}

// The program started with copies copies of the sample and left to settle:
// its child's id, or -1.
pid_t StartSettled(int copies) {
  std::vector<std::string> arguments{Lumivex()};
  for (int i = 0; i < copies; ++i) arguments.push_back(SampleModel());
  const pid_t child = SpawnQuiet(arguments, PrivateEnvironment());
  if (child < 0) return child;
  // Settled: no processor time used and no thread woken over a whole second
  // (or 30 s gone); the program gives memory back half a second after its
  // last paint, which may cost less than a tick.
  std::pair<long long, long long> last{-2, -2};
  for (int waited = 0; waited < 30; ++waited) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const std::pair<long long, long long> now{CpuTicks(child), ContextSwitches(child)};
    if (now == last) break;
    last = now;
  }
  return child;
}

void Stop(pid_t child) {
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
}

// The resident memory of a process, in kilobytes.
long long ResidentKB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  return -1;
}

// What 50 more copies of the sample add to the settled program's resident
// memory, per copy.
void BM_MemoryPerCopy(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  for (auto _ : state) {
    long long resident[2] = {0, 0};
    const int copies[2] = {1, 51};
    for (int i = 0; i < 2; ++i) {
      const pid_t child = StartSettled(copies[i]);
      if (child < 0) {
        state.SkipWithError("could not start the program");
        return;
      }
      resident[i] = ResidentKB(child);
      Stop(child);
    }
    state.counters["MB_per_copy"] = static_cast<double>(resident[1] - resident[0]) / 50.0 / 1024.0;
  }
}

// The program with 50 copies of the sample loaded and none playing, once it
// has settled: its processor use and wake-ups over the seconds measured.
void BM_IdleWithModelsStopped(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("needs a display (run under xvfb-run)");
    return;
  }
  constexpr int kSeconds = 5;
  for (auto _ : state) {
    const pid_t child = StartSettled(50);
    if (child < 0) {
      state.SkipWithError("could not start the program");
      return;
    }
    const long long ticks = CpuTicks(child), switches = ContextSwitches(child);
    std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    const double cpuSeconds =
        static_cast<double>(CpuTicks(child) - ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    state.counters["wakeups_per_s"] =
        static_cast<double>(ContextSwitches(child) - switches) / kSeconds;
    state.counters["cpu_percent"] = 100.0 * cpuSeconds / kSeconds;
    Stop(child);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const std::pair<std::string, std::string> models[] = {{"sample", SampleModel()},
                                                        {"large", LargeModel()}};
  for (const auto& [name, path] : models) {
    benchmark::RegisterBenchmark(("BM_InfoProcess/lumivex/" + name).c_str(), BM_Process,
                                 std::vector<std::string>{Lumivex(), "--info", path})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_InfoProcess/assimp/" + name).c_str(), BM_Process,
                                 std::vector<std::string>{"assimp", "info", path})
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  // What starting each program costs before it reads anything.
  benchmark::RegisterBenchmark("BM_VersionProcess/lumivex", BM_Process,
                               std::vector<std::string>{Lumivex(), "--version"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_VersionProcess/assimp", BM_Process,
                               std::vector<std::string>{"assimp", "version"})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_StartupToFirstFrame/lumivex/sample", BM_StartupToFirstFrame,
                               std::vector<std::string>{Lumivex(), SampleModel()})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  // Started with no file, its first frame is the empty scene, as trivial as
  // the minimal window's.
  benchmark::RegisterBenchmark("BM_StartupToFirstFrame/lumivex/empty", BM_StartupToFirstFrame,
                               std::vector<std::string>{Lumivex()})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_StartupToFirstFrame/minimal_qt/sample", BM_StartupToFirstFrame,
                               std::vector<std::string>{MINIMAL_WINDOW_BINARY})
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_MemoryPerCopy/sample", BM_MemoryPerCopy)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RegisterBenchmark("BM_IdleWithModelsStopped/50models", BM_IdleWithModelsStopped)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  CPeerRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
