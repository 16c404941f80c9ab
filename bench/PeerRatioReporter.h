#pragma once
// The console report, followed by the ratio of each peer benchmark's median
// time to ours: a benchmark named ".../assimp/..." or ".../minimal_qt/..." is
// paired with the one of the same name with "/lumivex/" in its place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class CPeerRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.error_occurred) continue;
      Times& times = byName[run.run_name.function_name];
      if (run.run_type == Run::RT_Iteration)
        times.runs.push_back(run.GetAdjustedRealTime());
      else if (run.aggregate_name == "median")
        times.median = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string ours = "/lumivex/";
    for (const std::string peer : {"/assimp/", "/minimal_qt/"}) {
      for (auto& [name, peerTimes] : byName) {
        const std::size_t at = name.find(peer);
        if (at == std::string::npos) continue;
        std::string ourName = name;
        ourName.replace(at, peer.size(), ours);
        const auto found = byName.find(ourName);
        if (found == byName.end()) continue;
        const double peerTime = peerTimes.Median(), ourTime = found->second.Median();
        std::printf("ratio %s: peer %.4g / ours %.4g = %.2f\n", ourName.c_str(), peerTime, ourTime,
                    peerTime / ourTime);
      }
    }
  }

 private:
  struct Times {
    std::vector<double> runs;
    double median = -1;  // the aggregate's, when repetitions gave one
    double Median() {
      if (median >= 0 || runs.empty()) return median;
      std::sort(runs.begin(), runs.end());
      return runs[runs.size() / 2];
    }
  };
  std::map<std::string, Times> byName;
};
