#pragma once
// A zip-format (".pk3") archive read through libzip and laid out like a pak:
// each usable file entry gets a range of one flat run of bytes (its filePos
// and fileLen), so readers seek to an entry and read it as from a pak file.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLPakFile.h"
#include "platform/LoadFailure.h"
#include "platform/OutsideFile.h"

struct zip;
struct zip_error;

class CZipArchive {
 public:
  // Largest entry read into memory; larger claims are skipped at open.
  static constexpr std::int64_t kMaxEntryBytes = kMaxFileBytes;

  // An entry of the archive's directory that readers never see.
  struct Skipped {
    std::string name;
    std::string reason;
  };

  ~CZipArchive();
  CZipArchive(const CZipArchive&) = delete;
  CZipArchive& operator=(const CZipArchive&) = delete;

  // Opens the archive and lists its file entries; entries that cannot be read
  // safely (see the source) are left out and noted in the debug log. Null with
  // the reason in why when the file is not a readable zip archive;
  // readerFailed then tells whether the reader, not the archive, failed.
  static std::unique_ptr<CZipArchive> Open(const std::string& path, std::string& why,
                                           bool& readerFailed);

  const std::vector<PakEntry>& Entries() const { return entries; }
  // The whole name of each entry: a zip name may be longer than a pak's
  // 56-byte field, which then holds only its start.
  const std::vector<std::string>& Names() const { return names; }
  // Length of the flat run: the end of the last entry.
  std::int64_t Size() const { return size; }
  // A read-only stream over the flat run, released with std::fclose; null
  // when none can be made.
  std::FILE* OpenStream();
  // The entries left out at open, in the directory's order.
  const std::vector<Skipped>& SkippedEntries() const { return skipped; }
  // The uncompressed bytes of entry i, exactly its fileLen of them, with the
  // entry's checksum confirmed; false when the archive cannot give them, with
  // the reason kept for ReadFailure.
  bool ReadEntry(std::size_t i, std::vector<std::uint8_t>& bytes);
  // Why the last failed ReadEntry failed: a damaged entry, or an archive that
  // can no longer be read. Empty after a read that worked.
  const CLoadFailure& ReadFailure() const { return readFailure; }

 private:
  CZipArchive(zip* archive, std::string path) : archive(archive), path(std::move(path)) {}
  void List(std::uint64_t archiveBytes);
  void NoteSkipped(const char* name, const char* why);
  // Entry i holds other bytes than its record says (what: "checksum", "size").
  CLoadFailure Damaged(std::size_t i, const char* what) const;
  // Keeps why entry i could not be read; false.
  bool FailRead(std::size_t i, zip_error* error);

  zip* archive;
  std::string path;
  std::vector<PakEntry> entries;
  std::vector<std::string> names;
  std::vector<std::uint64_t> zipIndex;  // the libzip index of each entry
  std::int64_t size = 0;
  std::vector<Skipped> skipped;
  CLoadFailure readFailure;
};
