/*
 * Fills one QSaveFile per part and commits them in list order only after the last is filled. An
 * error before that point discards them all, while a commit that fails discards just those after
 * it. A single device or pipe takes a separate path and is written directly. Each failure is
 * recorded through CFailure, which fills the caller's optional reason and path.
 */
#include "app/AtomicFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {
// Where a write failed and what the system said about it.
class CFailure {
 public:
  CFailure(std::string* reason, std::string* path) : reason(reason), path(path) {}
  FileWrite Report(FileWrite result, const QFileDevice& file, const std::string& target) const {
    // A writer can return false without a device error; the reason is then empty instead of Qt's
    // text for an unknown error.
    if (reason != nullptr)
      *reason =
          file.error() == QFileDevice::NoError ? std::string() : file.errorString().toStdString();
    if (path != nullptr) *path = target;
    return result;
  }

 private:
  std::string* reason;
  std::string* path;
};

FileWrite WriteInPlace(const AtomicFilePart& part, const CFailure& failure) {
  QFile file(QString::fromStdString(part.path));
  // Unbuffered, so that a failing device shows in the write itself and not first at close, after
  // the result was tested.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return failure.Report(FileWrite::OpenFailed, file, part.path);
  const bool written = part.write(file);
  if (!written || file.error() != QFileDevice::NoError)
    return failure.Report(FileWrite::WriteFailed, file, part.path);
  file.close();
  return FileWrite::Written;
}

bool IsSpecialFile(const std::string& path) {
  const QFileInfo target(QString::fromStdString(path));
  // A path that does not exist yet is not special and gets the temporary file; /dev/null, for
  // example, is.
  return target.exists() && !target.isFile() && !target.isDir();
}

void Discard(std::vector<std::unique_ptr<QSaveFile>>& files, std::size_t from = 0) {
  for (std::size_t i = from; i < files.size(); ++i) {
    // After cancelWriting, commit no longer renames over the target.
    files[i]->cancelWriting();
    files[i]->commit();  // removes the temporary file
  }
}
}  // namespace

FileWrite WriteFilesAtomically(const std::vector<AtomicFilePart>& parts, std::string* reason,
                               std::string* failedPath) {
  const CFailure failure(reason, failedPath);
  if (parts.size() == 1 && IsSpecialFile(parts.front().path))
    return WriteInPlace(parts.front(), failure);
  std::vector<std::unique_ptr<QSaveFile>> files;
  for (const AtomicFilePart& part : parts) {
    auto file = std::make_unique<QSaveFile>(QString::fromStdString(part.path));
    if (!file->open(QIODevice::WriteOnly)) {
      failure.Report(FileWrite::OpenFailed, *file, part.path);
      Discard(files);
      return FileWrite::OpenFailed;
    }
    // Stored before it is written, so that Discard also covers the file whose write fails.
    files.push_back(std::move(file));
    if (!part.write(*files.back())) {
      // Reported before Discard, since cancelling changes the file's error state.
      failure.Report(FileWrite::WriteFailed, *files.back(), part.path);
      Discard(files);
      return FileWrite::WriteFailed;
    }
  }
  // With three parts and a failure at index 1, file 0 stays replaced and file 2 is discarded.
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!files[i]->commit()) {
      failure.Report(FileWrite::WriteFailed, *files[i], parts[i].path);
      // The rest, the document last among them, are not put in place.
      Discard(files, i + 1);
      return FileWrite::WriteFailed;
    }
  return FileWrite::Written;
}

FileWrite WriteFileAtomically(const std::string& path,
                              const std::function<bool(QFileDevice&)>& write) {
  return WriteFilesAtomically({{path, write}});
}

bool WriteAllBytes(QFileDevice& file, const char* bytes, long long size) {
  // A short count or -1 differs from size, and the flush is then skipped.
  return file.write(bytes, size) == size && file.flush();
}
