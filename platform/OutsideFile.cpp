/*
 * Opens files for reading by path and turns away all but regular ones, with the reason put in a
 * CLoadFailure. OpenOutsideDescriptor does the work: it opens, checks the type, then hands over
 * the descriptor; the stream and readability functions build on it. StampOfFile stands apart,
 * asking the system about a path without opening it.
 */
#include "platform/OutsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

std::string ReasonOf(int error) {
  // strerror says "Is a directory"; the program's users see folders.
  if (error == EISDIR) return "Is a folder";
  return std::strerror(error);
}

void FailOpening(const std::string& path, int error, CLoadFailure& failure) {
  failure = CLoadFailure{kErrorOpeningFile, path, {}, ReasonOf(error)};
}

// Fills failure for anything but a regular file; true for a regular one.
bool IsRegular(const struct stat& info, const std::string& path, CLoadFailure& failure) {
  if (S_ISREG(info.st_mode)) return true;
  if (S_ISDIR(info.st_mode)) {
    FailOpening(path, EISDIR, failure);
  } else {
    failure = CLoadFailure{path + " is not a regular file", path, {}, {}};
    failure.textNamesFile = true;
  }
  return false;
}

CFileStamp StampOf(const struct stat& info) {
  CFileStamp stamp;
  stamp.size = info.st_size;
  // Widened before multiplying, so the product is 64-bit: 2 s and 5 ns give 2000000005.
  stamp.modified = std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  return stamp;
}

}  // namespace

int OpenOutsideDescriptor(const std::string& path, CLoadFailure& failure) {
  if (path.empty()) {
    FailOpening(path, ENOENT, failure);
    return -1;
  }
  // Without O_NONBLOCK, opening a FIFO waits for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    FailOpening(path, errno, failure);
    return -1;
  }
  struct stat info;
  // Asking the descriptor, not the path, checks the very file that was opened, even if the path is
  // replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    FailOpening(path, errno, failure);
    ::close(fd);
    return -1;
  }
  if (!IsRegular(info, path, failure)) {
    ::close(fd);
    return -1;
  }
  // Regular files never block; the flag only goes so that reads behave as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::FILE* OpenOutsideFile(const std::string& path, CLoadFailure& failure) {
  const int fd = OpenOutsideDescriptor(path, failure);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, "rb");
  if (file == nullptr) {
    // errno is read before close, which may overwrite it. On success the stream owns the
    // descriptor, and fclose closes both.
    FailOpening(path, errno, failure);
    ::close(fd);
  }
  return file;
}

// Opens and closes the file, so missing read permission also gives false.
bool IsOutsideFileReadable(const std::string& path, CLoadFailure& failure) {
  const int fd = OpenOutsideDescriptor(path, failure);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool StampOfFile(const std::string& path, CFileStamp& stamp, std::string& why) {
  struct stat info;
  // Follows symbolic links and accepts folders too; on failure stamp keeps its old value.
  if (::stat(path.c_str(), &info) != 0) {
    why = ReasonOf(errno);
    return false;
  }
  stamp = StampOf(info);
  return true;
}
