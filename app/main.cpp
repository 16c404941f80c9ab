#include <chrono>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/GuiModule.h"
#include "app/InfoJob.h"

// What needs no window runs here, with Qt Core alone; everything else in the
// window module.
int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  const std::vector<std::string> arguments(argv, argv + argc);
  const CCommandLine line = ParseCommandLine(arguments);
  switch (line.mode) {
    case CCommandLine::Help:
      std::fputs(CommandLineUsage().c_str(), stdout);
      return 0;
    case CCommandLine::Version:
      std::puts("lumivex 1.0.0");
      return 0;
    case CCommandLine::Error:
      std::fputs(UsageErrorLine(line.error).c_str(), stderr);
      return 2;
    case CCommandLine::Info:
      // The picture decoders live in the window module.
      if (!NamesPictures(line)) return RunInfoJob(argc, argv, line, nullptr);
      break;
    case CCommandLine::Render:
    case CCommandLine::Export:
    case CCommandLine::Gui:
      break;
  }
  return RunGuiModule(argc, argv, line, started);
}
