// Pak archives: the directory checks of Open, entry look-up and bounds, the
// shared handle, and the model folder tree's path walk.
#include <cstdint>

#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  COGLPakFile archive;
  if (!archive.Open(lvxfuzz::WriteScratchFile("input.pak", data, size))) return 0;
  // Held around the loop so that the readers below share one open handle.
  std::FILE* held = archive.AcquireFile();
  for (std::int32_t i = 0; i < archive.entryCount; ++i) {
    const PakEntry& entry = archive.directory[i];
    if (archive.FindEntry(archive.EntryName(entry)) == nullptr) __builtin_trap();
    if (archive.IsEntryInside(entry)) {
      std::FILE* file = archive.AcquireFile();
      if (file != nullptr && std::fseek(file, entry.filePos, SEEK_SET) == 0) {
        char first = 0;
        (void)std::fread(&first, 1, 1, file);
      }
      archive.ReleaseFile(file);
    }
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
