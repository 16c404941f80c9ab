#include <cstdio>

#include "app/CommandLine.h"
#include "app/InfoJob.h"
#include "app/OGLApp.h"
#include "app/RenderJob.h"
#include "app/StartupClock.h"

int main(int argc, char** argv) {
  MarkProgramStart();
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
      std::fprintf(stderr, "lumivex: %s\n%s", line.error.c_str(), CommandLineUsage().c_str());
      return 2;
    case CCommandLine::Info:
      return RunInfoJob(argc, argv, line);
    case CCommandLine::Render:
      return RunRenderJob(argc, argv, line);
    case CCommandLine::Gui:
      break;
  }
  COGLApp app(argc, argv, line.files);
  return app.Run();
}
