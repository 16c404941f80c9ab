#include "fuzz/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "core/GLDiagnostics.h"
#include "platform/MessageBox.h"

namespace lvxfuzz {
namespace {

// A private folder, removed when the process ends.
struct ScratchFolder {
  ScratchFolder() {
    // In memory where possible: the inputs are rewritten thousands of times.
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    std::string pattern = (base / "lvxfuzz.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
};

const std::string& Scratch() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

void QuietEnvironment() {
  SetMessageSink([](const std::string&, unsigned) { return IDOK; });
  SetDebugLogPath((std::filesystem::path(Scratch()) / "log.txt").string());
}

std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = (std::filesystem::path(Scratch()) / name).string();
  // A new file each time: rewriting one through truncation makes the file
  // system flush it to disk on close.
  std::remove(path.c_str());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
  return path;
}

}  // namespace lvxfuzz
