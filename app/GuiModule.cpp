#include "app/GuiModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Where the module may be, in the order tried: beside the executable in the
// build tree, then the install folder relative to the installed executable.
std::vector<fs::path> ModuleCandidates() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const fs::path folder = program.parent_path();
  return {folder / kGuiModuleFile, folder / LVX_GUI_MODULE_FROM_BINDIR / kGuiModuleFile};
}

}  // namespace

int RunGuiModule(int argc, char** argv, const CCommandLine& line,
                 std::chrono::steady_clock::time_point started) {
  const std::vector<fs::path> candidates = ModuleCandidates();
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    if (!fs::is_regular_file(candidate, error)) continue;
    const std::string path = candidate.lexically_normal().string();
    // Kept loaded to the end: the window part's objects live until exit.
    // Every symbol is bound now, so that a module that does not fit this
    // executable is refused here rather than ending the run later.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
      std::fprintf(stderr, "lumivex: cannot load the window part %s: %s\n", path.c_str(),
                   dlerror());
      return kGuiModuleMissing;
    }
    auto* entry = reinterpret_cast<GuiModuleMain*>(dlsym(module, kGuiModuleEntry));
    if (entry == nullptr) {
      std::fprintf(stderr, "lumivex: %s is not the program's window part (no %s)\n", path.c_str(),
                   kGuiModuleEntry);
      return kGuiModuleMissing;
    }
    return entry(
        argc, argv, &line,
        std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count());
  }
  std::string tried;
  for (const fs::path& candidate : candidates)
    tried += "\n  " + candidate.lexically_normal().string();
  std::fprintf(stderr, "lumivex: the program's window part %s is missing; looked for:%s\n",
               kGuiModuleFile, tried.c_str());
  return kGuiModuleMissing;
}
