// Zip-format ".pk3" archives: libzip's reading of the central directory, the
// entry checks of Open (names, sizes, duplicates), reading every entry through
// the shared handle (inflating, capped at the stated size), and the model
// folder tree.
#include <cstdint>
#include <vector>

#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  COGLPakFile archive;
  if (!archive.Open(lvxfuzz::WriteScratchFile("input.pk3", data, size))) return 0;
  std::FILE* held = archive.AcquireFile();
  std::vector<char> bytes;
  for (std::int32_t i = 0; i < archive.entryCount; ++i) {
    const PakEntry& entry = archive.directory[i];
    if (archive.FindEntry(archive.EntryName(entry)) == nullptr) __builtin_trap();
    if (!archive.IsEntryInside(entry)) __builtin_trap();
    std::FILE* file = archive.AcquireFile();
    if (file != nullptr && std::fseek(file, entry.filePos, SEEK_SET) == 0) {
      bytes.resize(static_cast<std::size_t>(entry.fileLen));
      if (std::fread(bytes.data(), 1, bytes.size(), file) > bytes.size()) __builtin_trap();
    }
    archive.ReleaseFile(file);
  }
  archive.ReleaseFile(held);
  if (archive.sharedFile != nullptr) __builtin_trap();
  // Every folder of the model tree, and the model files of those that hold several.
  const CPakTree folders = archive.ModelFolders();
  for (std::size_t node = 1; node <= folders.NodeCount(); ++node) {
    const CPakTree::Node& folder = folders.At(node);
    if (!folder.HoldsSeveralModels()) continue;
    const std::string_view first = archive.NameOf(*folder.FirstModel());
    for (PakEntry* entry = folder.FirstModel(); entry <= folder.entry; ++entry)
      (void)CPakTree::IsModelInFolderOf(archive.EntryName(*entry), first);
  }
  return 0;
}
