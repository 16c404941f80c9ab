// The entry of the window module (see GuiModule.h): every run that needs a
// window, a GL context or the picture decoders.
#include <chrono>
#include <type_traits>

#include "app/CommandLine.h"
#include "app/ExportJob.h"
#include "app/GuiModule.h"
#include "app/InfoJob.h"
#include "app/InfoPictures.h"
#include "app/OGLApp.h"
#include "app/RenderJob.h"
#include "app/StartupClock.h"

extern "C" __attribute__((visibility("default"))) int LumivexGuiMain(int argc, char** argv,
                                                                     const CCommandLine* parsed,
                                                                     std::int64_t started) {
  // The start time crosses the C entry as a plain count. Both sides run in one process, so the
  // count rebuilds the same point on the steady clock.
  MarkProgramStart(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(started)));
  const CCommandLine& line = *parsed;
  switch (line.mode) {
    case CCommandLine::Info:
      return RunInfoJob(argc, argv, line, &DecodedPictures());
    case CCommandLine::Render:
      return RunRenderJob(argc, argv, line);
    case CCommandLine::Export:
      return RunExportJob(argc, argv, line);
    // A mode without a case of its own opens the window application.
    default:
      break;
  }
  COGLApp app(argc, argv, line.files);
  return app.Run();
}

// The loader casts the looked-up symbol to GuiModuleMain, which nothing checks at run time; a
// changed signature stops the build here instead.
static_assert(std::is_same_v<decltype(LumivexGuiMain), GuiModuleMain>);
