// Zip-format ".pk3" archives: libzip's reading of the central directory, the
// entry checks of Open (names, sizes, duplicates), reading every entry through
// the shared handle (inflating, capped at the stated size), and BuildTree.
#include <cstdint>
#include <vector>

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
  static CTreeCtrl tree;
  tree.DeleteAllItems();
  archive.BuildTree(&tree);
  lvxfuzz::WalkWholeTree(tree);
  return 0;
}
