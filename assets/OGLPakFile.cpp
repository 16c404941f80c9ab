/*
 * Reads an archive's directory into one array of PakEntry records and lends out a single counted
 * file handle for the entries' bytes. Open chooses OpenPak or OpenZip, and both end in Adopt, so
 * lookups and folder collection work alike on either kind. A zip additionally keeps its
 * CZipArchive, which supplies whole names and the stream. AcquireFile compares the file with the
 * stamp taken at open before it opens a new handle, and each successful call needs one
 * ReleaseFile.
 */
#include "assets/OGLPakFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "assets/PakTree.h"
#include "assets/ZipArchive.h"
#include "core/FileExtension.h"
#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/MessageBox.h"

namespace {

constexpr std::size_t kNameBytes = sizeof(PakEntry::name);

std::int32_t Little32(const unsigned char* p) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

std::int64_t FileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}
}  // namespace

COGLPakFile::COGLPakFile() = default;

// The shared stream is closed in the body, while zipArchive, which may have made it, still exists;
// members are destroyed afterwards.
COGLPakFile::~COGLPakFile() {
  std::free(directory);
  if (sharedFile != nullptr) std::fclose(sharedFile);
}

bool COGLPakFile::Open(const std::string& filePath) {
  if (filePath.empty()) {
    AfxMessageBox("Invalid filename.");
    return false;
  }
  CLoadFailure failure;
  std::FILE* file = OpenOutsideFile(filePath, failure);
  if (file == nullptr) {
    ReportLoadFailure(failure);
    return false;
  }
  std::string why;
  CFileStamp opened;
  if (!StampOfFile(filePath, opened, why)) opened = CFileStamp{};
  // Set before either reader runs, because OpenZip opens the member path and both name it in their
  // messages.
  path = filePath;
  stamp = opened;
  if (LowerExtension(filePath) == ".pk3") {
    std::fclose(file);  // libzip opens it itself
    return OpenZip();
  }
  return OpenPak(file);
}

// Takes over file and closes it on success and, through reject, on failure.
bool COGLPakFile::OpenPak(std::FILE* file) {
  const auto reject = [this, file] {
    ReportLoadFailure({"Not a valid Quake2 Pak file.", path, {}, {}});
    std::fclose(file);
    return false;
  };
  unsigned char header[12];
  if (std::fread(header, 1, sizeof header, file) != sizeof header ||
      std::memcmp(header, "PACK", 4) != 0) {
    return reject();
  }
  const std::int32_t dirOffset = Little32(header + 4);
  const std::int32_t dirLength = Little32(header + 8);
  // The directory must lie inside the file before anything is allocated.
  const std::int64_t size = FileSize(file);
  // The sum is formed in 64 bits, as two large 32-bit values would overflow. With 1000 bytes,
  // offset 900 and length 128 reach 1028 and are rejected. The seek is needed because FileSize
  // left the position at the end.
  if (dirOffset < 0 || dirLength < 0 || size < 0 || std::int64_t{dirOffset} + dirLength > size ||
      std::fseek(file, dirOffset, SEEK_SET) != 0) {
    return reject();
  }
  auto* read = static_cast<PakEntry*>(AllocOrAbort(static_cast<std::size_t>(dirLength)));
  if (std::fread(read, 1, static_cast<std::size_t>(dirLength), file) !=
      static_cast<std::size_t>(dirLength)) {
    std::free(read);
    return reject();
  }
  std::fclose(file);
  // Bytes beyond the last full 64-byte record are ignored: a length of 130 gives 2 entries. The
  // entries' own ranges are not checked here; IsEntryInside does that for one entry at a time.
  Adopt(read, static_cast<std::int32_t>(static_cast<std::uint32_t>(dirLength) / sizeof(PakEntry)),
        size, nullptr);
  return true;
}

bool COGLPakFile::OpenZip() {
  std::string why;
  bool readerFailed = false;
  std::unique_ptr<CZipArchive> opened = CZipArchive::Open(path, why, readerFailed);
  if (opened == nullptr) {
    // When the reader fails the archive may be sound: say so rather than call it broken.
    ReportLoadFailure(
        {readerFailed ? "Cannot read pk3 (zip) archives" : "Not a valid pk3 (zip) archive",
         path,
         {},
         why});
    return false;
  }
  const std::vector<PakEntry>& entries = opened->Entries();
  // At least one byte is requested, so an archive without entries still gets a block.
  const std::size_t bytes = std::max<std::size_t>(1, entries.size() * sizeof(PakEntry));
  auto* read = static_cast<PakEntry*>(AllocOrAbort(bytes));
  if (!entries.empty()) std::memcpy(read, entries.data(), entries.size() * sizeof(PakEntry));
  // Read before the call, since the order in which arguments are evaluated is not fixed and opened
  // may already have been moved from.
  const std::int64_t size = opened->Size();
  Adopt(read, static_cast<std::int32_t>(entries.size()), size, std::move(opened));
  return true;
}

// Pointers from FindEntry and views from NameOf into the former directory end here. Replacing self
// makes weak references to the previous one expire.
void COGLPakFile::Adopt(PakEntry* read, std::int32_t count, std::int64_t size,
                        std::unique_ptr<CZipArchive> zip) {
  std::free(directory);
  directory = read;
  entryCount = count;
  fileSize = size;
  zipArchive = std::move(zip);
  self = std::make_shared<const COGLPakFile*>(this);
}

std::string_view COGLPakFile::NameOf(const PakEntry& entry) const {
  const std::less_equal<const PakEntry*> notAfter;
  // An entry within directory takes the zip's name at the same index; a copy held elsewhere falls
  // back to its 56-byte field. std::less_equal orders even unrelated pointers, which a plain <=
  // does not guarantee.
  if (zipArchive && notAfter(directory, &entry) && !notAfter(directory + entryCount, &entry))
    return zipArchive->Names()[static_cast<std::size_t>(&entry - directory)];
  return std::string_view(entry.name, strnlen(entry.name, kNameBytes));
}

bool COGLPakFile::IsEntryInside(const PakEntry& entry) const {
  // An entry may end exactly at the end: position 990 and length 10 fit in 1000 bytes.
  return entry.filePos >= 0 && entry.fileLen >= 0 &&
         std::int64_t{entry.filePos} + entry.fileLen <= fileSize;
}

PakEntry* COGLPakFile::FindEntry(const std::string& name) {
  for (std::int32_t i = 0; i < entryCount; ++i)
    if (NameOf(directory[i]) == name) return &directory[i];
  return nullptr;
}

std::FILE* COGLPakFile::AcquireFile() {
  // Holders share one file position as well, so each has to seek before reading. The archive is
  // not checked again while the handle is held.
  if (sharedFile != nullptr) {
    ++fileRefs;
    return sharedFile;
  }
  accessFailure = CLoadFailure{};
  if (!IsUnchanged()) return nullptr;
  if (zipArchive) {
    sharedFile = zipArchive->OpenStream();
    if (sharedFile == nullptr) accessFailure = {"Out of memory", path, {}, {}};
  } else {
    CLoadFailure opening;
    sharedFile = OpenOutsideFile(path, opening);
    if (sharedFile == nullptr)
      accessFailure = {
          "The archive " + path + " can no longer be read", path, {}, opening.reason, true};
  }
  // A failed call leaves the count at 0 and owes no ReleaseFile.
  fileRefs = sharedFile != nullptr ? 1 : 0;
  return sharedFile;
}

bool COGLPakFile::IsUnchanged() {
  // The directory read at open tells where entries were then: a file cut
  // short or rewritten since would hand out other bytes under their names.
  CFileStamp now;
  std::string why;
  if (!StampOfFile(path, now, why)) {
    accessFailure = {"The archive " + path + " can no longer be read", path, {}, why, true};
    return false;
  }
  if (now.size != stamp.size || now.modified != stamp.modified) {
    accessFailure = {
        "The archive " + path + " has changed since it was opened", path, {}, {}, true};
    return false;
  }
  return true;
}

CLoadFailure COGLPakFile::LastFailure() const {
  // A failure to get the handle takes precedence; only without one is a zip asked about its last
  // read.
  if (!accessFailure.IsEmpty() || !zipArchive) return accessFailure;
  return zipArchive->ReadFailure();
}

std::vector<std::pair<std::string, std::string>> COGLPakFile::SkippedEntries() const {
  std::vector<std::pair<std::string, std::string>> skipped;
  if (zipArchive)
    for (const CZipArchive::Skipped& entry : zipArchive->SkippedEntries())
      skipped.emplace_back(entry.name, entry.reason);
  return skipped;
}

void COGLPakFile::ReleaseFile(std::FILE* /*file*/) {
  if (sharedFile == nullptr) return;
  if (--fileRefs == 0) {
    std::fclose(sharedFile);
    // With null here, the next AcquireFile opens the archive anew and repeats the check for
    // changes.
    sharedFile = nullptr;
  }
}

CPakTree COGLPakFile::CollectModelFolders(bool stepProgress) {
  CPakTree folders;
  for (std::int32_t i = 0; i < entryCount; ++i) {
    // The record holds the first bytes of every name, pk3 ones too: they tell
    // most entries that are no model before the whole name is taken.
    if (std::memcmp(directory[i].name, "model", 5) == 0) {
      const std::string_view name = NameOf(directory[i]);
      // The tree receives a pointer into directory, so it must not be used to reach entries after
      // Adopt or the destructor has freed them.
      if (CPakTree::IsModelEntry(name)) folders.AddModelPath(&directory[i], name);
    }
    // Steps at entries 0, 100, 200 and so on: 250 entries make 3 steps.
    if (stepProgress && i % 100 == 0) Hub().StepProgress();
  }
  return folders;
}

CPakTree COGLPakFile::ModelFolders() {
  CPakTree folders = CollectModelFolders(false);
  folders.SortTopLevel();
  return folders;
}
