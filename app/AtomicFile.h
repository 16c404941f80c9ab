#pragma once
// The one way the program writes files: each goes to a temporary file beside
// its target that replaces the target only once every file of the write is
// complete, so a failed write leaves the old files as they were and no
// partial file behind.
#include <functional>
#include <string>
#include <vector>

class QFileDevice;

enum class FileWrite { Written, OpenFailed, WriteFailed };

struct AtomicFilePart {
  std::string path;
  // Writes the file's bytes; false when any write failed.
  std::function<bool(QFileDevice&)> write;
};

// Writes every part, then puts them all in place in their order. A target
// that is a device or pipe cannot be replaced by a renamed file: a single
// such part is written in place. On failure, reason and failedPath (when
// given) say what the system reported and for which file.
FileWrite WriteFilesAtomically(const std::vector<AtomicFilePart>& parts,
                               std::string* reason = nullptr, std::string* failedPath = nullptr);
FileWrite WriteFileAtomically(const std::string& path,
                              const std::function<bool(QFileDevice&)>& write);
// Writes bytes and flushes them, so that a full disk shows here.
bool WriteAllBytes(QFileDevice& file, const char* bytes, long long size);
