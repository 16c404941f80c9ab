#pragma once
// The window part of the program (everything that needs Qt Gui, Widgets or
// OpenGL: the main window, --render, the picture decoders) is a module that
// the small `lumivex` executable loads only when a run needs it, so that
// --version, --help and --info of models and archives start without mapping
// and resolving those libraries.
#include <chrono>
#include <cstdint>

struct CCommandLine;

// The module's one exported entry: runs the program for the command line the
// executable parsed from argv. started is the program's start on the steady
// clock, in nanoseconds. The program's state (the hub, the message sink, the
// debug log) lives in the base library both binaries share.
extern "C" typedef int GuiModuleMain(int argc, char** argv, const CCommandLine* line,
                                     std::int64_t started);
inline constexpr const char* kGuiModuleEntry = "LumivexGuiMain";
inline constexpr const char* kGuiModuleFile = "lumivex-gui.so";

// Exit status when the module is missing or cannot be loaded.
inline constexpr int kGuiModuleMissing = 3;

// Loads the module beside the executable (the build tree) or in its install
// folder, found from the executable's own path and never from the current
// folder or the environment, and runs its entry. A missing or broken module
// is said on standard error and gives kGuiModuleMissing.
int RunGuiModule(int argc, char** argv, const CCommandLine& line,
                 std::chrono::steady_clock::time_point started);
