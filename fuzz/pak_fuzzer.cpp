// Pak archives: the directory checks of Open, entry look-up and bounds, the
// shared handle, and BuildTree's path walk into a real tree widget.
#include <cstdint>

#include "assets/OGLPakFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/TreeCtrl.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  lvxfuzz::StartOffscreenApplication();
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
  // One tree for all inputs, emptied first as the "Pak File" page does.
  static CTreeCtrl tree;
  tree.DeleteAllItems();
  archive.BuildTree(&tree);
  lvxfuzz::WalkWholeTree(tree);
  return 0;
}
