#pragma once
// Opens a file the program is handed from outside for reading. Only regular
// files are taken, and the check never blocks: a FIFO, device or socket named
// like a model is refused at once instead of waiting for a writer forever.
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/LoadFailure.h"

// Most bytes read whole from one file or archive entry: no model or picture
// the program can show comes near it.
inline constexpr std::int64_t kMaxFileBytes = std::int64_t{64} << 20;

// The text of a refusal because the file could not be opened at all.
inline constexpr const char* kErrorOpeningFile = "Error opening file";

// A read-only descriptor of the regular file at path, or -1 with failure
// filled in: kErrorOpeningFile with the system's reason ("No such file or
// directory", "Permission denied", "Is a folder"), or "PATH is not a regular
// file". The caller closes the descriptor.
int OpenOutsideDescriptor(const std::string& path, CLoadFailure& failure);
// The same as a stream opened "rb", released with std::fclose.
std::FILE* OpenOutsideFile(const std::string& path, CLoadFailure& failure);
// Whether path names a regular file, checked without opening it, for readers
// that open it themselves; false with failure filled in as above.
bool IsOutsideFileReadable(const std::string& path, CLoadFailure& failure);

// The identity of an opened file's contents as far as a reader can tell:
// when either changes, the file was rewritten, truncated or replaced.
struct CFileStamp {
  std::int64_t size = -1;
  std::int64_t modified = 0;  // nanoseconds since the epoch
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const CFileStamp&) const = default;
};
// The stamp of the file at path now; false with errno's reason in why.
bool StampOfFile(const std::string& path, CFileStamp& stamp, std::string& why);
