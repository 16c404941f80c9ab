#pragma once
// A Quake 2 pak archive, or a zip-format ".pk3" one: its directory in memory
// and one shared file handle through which readers take the bytes of an entry.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LoadFailure.h"
#include "platform/OutsideFile.h"

class CPakTree;
class CTreeCtrl;
class CZipArchive;

#pragma pack(push, 1)
struct PakEntry {
  char name[56];
  std::int32_t filePos;
  std::int32_t fileLen;
};
#pragma pack(pop)
static_assert(sizeof(PakEntry) == 64, "PakEntry is the 64-byte directory record");

class COGLPakFile {
 public:
  COGLPakFile();
  virtual ~COGLPakFile();
  COGLPakFile(const COGLPakFile&) = delete;
  COGLPakFile& operator=(const COGLPakFile&) = delete;

  // A path ending in ".pk3" (any case) is read as a zip archive.
  bool Open(const std::string& path);
  // First entry whose name equals name exactly (case-sensitive), or null.
  PakEntry* FindEntry(const std::string& name);
  // The archive's handle, shared while it is held; null, with LastFailure()
  // saying why, when the archive was deleted, changed or cannot be opened
  // since it was opened.
  std::FILE* AcquireFile();
  void ReleaseFile(std::FILE* file);
  // Why the last AcquireFile gave no handle, or why the last read of a zip
  // entry through the handle failed; empty otherwise.
  CLoadFailure LastFailure() const;
  // The zip entries left out at open, as (name, reason); none for a pak.
  std::vector<std::pair<std::string, std::string>> SkippedEntries() const;
  // Fills the tree widget with the model folders (ui/OGLPakFileTree.cpp: it
  // belongs to the widgets, which the readers never need).
  void BuildTree(CTreeCtrl* tree);
  // The same folders as BuildTree shows, top level sorted, without widgets.
  CPakTree ModelFolders();

  // The entry's whole name: its 56 bytes for a pak, the zip's name for an
  // entry of this pk3's directory.
  std::string EntryName(const PakEntry& entry) const { return std::string(NameOf(entry)); }
  std::string_view NameOf(const PakEntry& entry) const;
  // True when the entry's bytes lie inside the archive file.
  bool IsEntryInside(const PakEntry& entry) const;

  std::int32_t entryCount = 0;
  std::FILE* sharedFile = nullptr;
  PakEntry* directory = nullptr;  // entryCount records, owned
  std::string path;
  std::int32_t fileRefs = 0;
  std::int64_t fileSize = 0;  // size of the archive (of a zip's flat run) when opened

 private:
  bool OpenPak(std::FILE* file);
  bool OpenZip();
  // False, with accessFailure filled in, when the file at path is no longer
  // the one that was opened.
  bool IsUnchanged();
  // Takes over a directory that was read whole, in place of the one before,
  // which nothing may read afterwards: not the old zip's names, nor a tree
  // built from it.
  void Adopt(PakEntry* read, std::int32_t count, std::int64_t size,
             std::unique_ptr<CZipArchive> zip);
  CPakTree CollectModelFolders(bool stepProgress);

  // A zip archive's entries are read through it, inflated; null for a pak.
  std::unique_ptr<CZipArchive> zipArchive;
  CFileStamp stamp;  // of the file when it was opened
  CLoadFailure accessFailure;
  // Held weakly by the tree BuildTree fills, which can outlive the archive:
  // its folders name their model files only while the archive is there.
  std::shared_ptr<const COGLPakFile*> self = std::make_shared<const COGLPakFile*>(this);
};
