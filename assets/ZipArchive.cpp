#include "assets/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>
#include <unordered_set>

#include "core/GLDiagnostics.h"

namespace {

// Deflate cannot expand data by more than about 1032 to 1; a larger claim lies.
constexpr std::uint64_t kMostDeflateRatio = 1032;
constexpr std::size_t kNameBytes = sizeof(PakEntry::name);

// Why a name cannot stand for a file of the archive, or null when it can.
// Readers never write entries out, but a name that climbs out of the archive,
// starts at the root or uses another separator would mean something else to
// every tool that does.
const char* NameFault(std::string_view name) {
  if (name.empty()) return "empty name";
  if (name.front() == '/' || (name.size() > 1 && name[1] == ':')) return "absolute path";
  if (name.find('\\') != std::string_view::npos) return "backslash in the name";
  if (name.find('\0') != std::string_view::npos) return "NUL in the name";
  for (std::size_t start = 0; start <= name.size();) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.substr(start, end - start) == "..") return "\"..\" in the path";
    start = end + 1;
  }
  return nullptr;
}

const char* SizeFault(const zip_stat_t& stat, std::uint64_t archiveBytes) {
  if (stat.encryption_method != ZIP_EM_NONE) return "encrypted";
  if (stat.comp_size > archiveBytes) return "more stored bytes than the file holds";
  if (stat.size > static_cast<std::uint64_t>(CZipArchive::kMaxEntryBytes))
    return "larger than the entry budget";
  if (stat.comp_method == ZIP_CM_STORE) {
    if (stat.comp_size != stat.size) return "stored sizes disagree";
  } else if (stat.comp_method == ZIP_CM_DEFLATE) {
    if (stat.size > stat.comp_size * kMostDeflateRatio + 64)
      return "claims more than deflate gives";
  } else {
    return "neither stored nor deflated";
  }
  return nullptr;
}

// One reader's position in the flat run, with the entries it read last.
class CZipStream {
 public:
  explicit CZipStream(CZipArchive* archive) : archive(archive) {}

  ssize_t Read(char* to, std::size_t count) {
    const auto& entries = archive->Entries();
    if (position >= archive->Size() || count == 0) return 0;
    // The entry holding position: the last one starting at or before it.
    const auto after =
        std::upper_bound(entries.begin(), entries.end(), position,
                         [](std::int64_t p, const PakEntry& entry) { return p < entry.filePos; });
    if (after == entries.begin()) return 0;
    const std::size_t i = static_cast<std::size_t>(after - entries.begin() - 1);
    const std::vector<std::uint8_t>* bytes = Bytes(i);
    if (bytes == nullptr) {
      errno = EIO;
      return -1;
    }
    const std::int64_t offset = position - entries[i].filePos;
    const std::size_t n = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(count), entries[i].fileLen - offset));
    std::memcpy(to, bytes->data() + offset, n);
    position += static_cast<std::int64_t>(n);
    return static_cast<ssize_t>(n);
  }

  int Seek(off64_t* offset, int whence) {
    std::int64_t base = 0;
    if (whence == SEEK_CUR) base = position;
    if (whence == SEEK_END) base = archive->Size();
    const std::int64_t target = base + *offset;
    if (target < 0) {
      errno = EINVAL;
      return -1;
    }
    position = target;
    *offset = target;
    return 0;
  }

 private:
  // A model reader and the skin reader it calls alternate between two
  // entries; keeping both decompressed saves reading either twice.
  struct Cached {
    std::size_t entry = SIZE_MAX;
    std::vector<std::uint8_t> bytes;
  };

  const std::vector<std::uint8_t>* Bytes(std::size_t i) {
    for (Cached& cached : cache)
      if (cached.entry == i) return &cached.bytes;
    Cached& slot = cache[next];
    next = 1 - next;
    slot.entry = SIZE_MAX;
    if (!archive->ReadEntry(i, slot.bytes)) return nullptr;
    slot.entry = i;
    return &slot.bytes;
  }

  CZipArchive* archive;
  std::int64_t position = 0;
  Cached cache[2];
  int next = 0;
};

ssize_t StreamRead(void* cookie, char* to, std::size_t count) {
  return static_cast<CZipStream*>(cookie)->Read(to, count);
}
int StreamSeek(void* cookie, off64_t* offset, int whence) {
  return static_cast<CZipStream*>(cookie)->Seek(offset, whence);
}
int StreamClose(void* cookie) {
  delete static_cast<CZipStream*>(cookie);
  return 0;
}

}  // namespace

CZipArchive::~CZipArchive() { zip_discard(archive); }

std::unique_ptr<CZipArchive> CZipArchive::Open(const std::string& path, std::string& why,
                                               bool& readerFailed) {
  int code = 0;
  zip_t* opened = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (opened == nullptr) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    why = zip_error_strerror(&error);
    zip_error_fini(&error);
    // Memory and libzip's own faults say nothing about the archive.
    readerFailed = code == ZIP_ER_MEMORY || code == ZIP_ER_INTERNAL;
    return nullptr;
  }
  std::unique_ptr<CZipArchive> result(new CZipArchive(opened, path));
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  result->List(error ? 0 : bytes);
  return result;
}

void CZipArchive::NoteSkipped(const char* name, const char* why) {
  WriteDebugLog(std::string("pk3: entry \"") + name + "\" left out: " + why + "\n");
  skipped.push_back({name, why});
}

void CZipArchive::List(std::uint64_t archiveBytes) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::unordered_set<std::string_view> seen;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    const zip_uint64_t needed = ZIP_STAT_NAME | ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE |
                                ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD;
    if ((stat.valid & needed) != needed) {
      NoteSkipped(stat.name ? stat.name : "?", "incomplete directory record");
      continue;
    }
    const std::string_view name(stat.name);
    if (!name.empty() && name.back() == '/') continue;  // a folder, not a file
    const char* fault = NameFault(name);
    if (fault == nullptr) fault = SizeFault(stat, archiveBytes);
    if (fault == nullptr && size + static_cast<std::int64_t>(stat.size) > INT32_MAX)
      fault = "the archive holds more than 2 GB";
    // The first of equal names is the one a look-up finds; the rest are noise.
    if (fault == nullptr && !seen.insert(name).second) fault = "duplicate name";
    if (fault != nullptr) {
      NoteSkipped(stat.name, fault);
      continue;
    }
    PakEntry entry{};
    std::memcpy(entry.name, name.data(), std::min(name.size(), kNameBytes - 1));
    entry.filePos = static_cast<std::int32_t>(size);
    entry.fileLen = static_cast<std::int32_t>(stat.size);
    entries.push_back(entry);
    names.emplace_back(name);
    zipIndex.push_back(static_cast<std::uint64_t>(i));
    size += entry.fileLen;
  }
}

std::FILE* CZipArchive::OpenStream() {
  auto* stream = new CZipStream(this);
  std::FILE* file = fopencookie(stream, "rb", {StreamRead, nullptr, StreamSeek, StreamClose});
  if (file == nullptr) delete stream;
  return file;
}

bool CZipArchive::ReadEntry(std::size_t i, std::vector<std::uint8_t>& bytes) {
  readFailure = CLoadFailure{};
  if (i >= entries.size()) return false;
  const auto stated = static_cast<std::size_t>(entries[i].fileLen);
  zip_file_t* file = zip_fopen_index(archive, zipIndex[i], 0);
  if (file == nullptr) return FailRead(i, zip_get_error(archive));
  // The buffer grows with the bytes that really come, so a size that lies
  // costs nothing; reading stops at the stated size, however far the stream
  // would expand.
  constexpr std::size_t kChunk = std::size_t{1} << 20;
  bytes.clear();
  bool complete = true;
  try {
    while (bytes.size() < stated) {
      const std::size_t got = bytes.size();
      bytes.resize(got + std::min(kChunk, stated - got));
      const zip_int64_t n = zip_fread(file, bytes.data() + got, bytes.size() - got);
      if (n <= 0) {
        complete = false;
        break;
      }
      bytes.resize(got + static_cast<std::size_t>(n));
    }
    // libzip compares the checksum only when the reader reaches the end.
    std::uint8_t beyond;
    const zip_int64_t extra = complete ? zip_fread(file, &beyond, 1) : 0;
    if (extra < 0) complete = false;
    if (extra > 0) {
      zip_fclose(file);
      readFailure = Damaged(i, "size");
      return false;
    }
  } catch (const std::bad_alloc&) {
    zip_fclose(file);
    readFailure = CLoadFailure{"Out of memory", path, names[i], {}};
    return false;
  }
  if (!complete) FailRead(i, zip_file_get_error(file));
  zip_fclose(file);
  return complete;
}

CLoadFailure CZipArchive::Damaged(std::size_t i, const char* what) const {
  return {names[i] + " in " + path + " is damaged (" + what + ")", path, names[i], {}, true};
}

bool CZipArchive::FailRead(std::size_t i, zip_error_t* error) {
  const int code = zip_error_code_zip(error);
  if (code == ZIP_ER_CRC) {
    readFailure = Damaged(i, "checksum");
  } else if (code == ZIP_ER_ZLIB || code == ZIP_ER_COMPRESSED_DATA) {
    readFailure = Damaged(i, "compressed data");
  } else {
    // A stream that just ends sets no error.
    readFailure =
        CLoadFailure{"The archive " + path + " can no longer be read", path, names[i],
                     code == ZIP_ER_OK ? "the entry ends early" : zip_error_strerror(error), true};
  }
  return false;
}
