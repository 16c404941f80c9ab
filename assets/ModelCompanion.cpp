/*
 * Finds and reads a file that accompanies a model. CompanionName derives its name, and
 * ReadModelCompanion looks for that name in the archive if one is given, otherwise on disk. Both
 * routes check the size against maxBytes before allocating, and both tell an absent file (no
 * bytes, no refusal) from one that was refused.
 */
#include "assets/ModelCompanion.h"

#include <sys/types.h>

#include <cstdio>
#include <filesystem>

#include "assets/OGLPakFile.h"
#include "platform/OutsideFile.h"

namespace {

// The caller sizes bytes to the length wanted; a short read counts as failure. A length of zero
// succeeds, so an empty companion yields an empty vector rather than nothing.
bool ReadAll(std::FILE* file, std::int64_t position, std::vector<std::uint8_t>& bytes) {
  return fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0 &&
         std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

CCompanionRead FromArchive(COGLPakFile& pak, const std::string& name, std::size_t maxBytes) {
  CCompanionRead read;
  PakEntry* entry = pak.FindEntry(name);
  if (entry == nullptr) return read;
  if (!pak.IsEntryInside(*entry) || entry->fileLen < 0) {
    read.refusal = name + " reaches past the archive";
    return read;
  }
  if (static_cast<std::uint64_t>(entry->fileLen) > maxBytes) {
    read.refusal = name + " is larger than " + std::to_string(maxBytes) + " bytes";
    return read;
  }
  // From here each path must reach ReleaseFile once, or the archive's handle stays open.
  std::FILE* handle = pak.AcquireFile();
  if (handle == nullptr) {
    read.refusal = name + " cannot be read";
    return read;
  }
  // Other readers share the handle: keep its position.
  const off_t resume = ftello(handle);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(entry->fileLen));
  if (ReadAll(handle, entry->filePos, bytes))
    read.bytes = std::move(bytes);
  else
    read.refusal = name + " cannot be read";
  fseeko(handle, resume, SEEK_SET);
  pak.ReleaseFile(handle);
  return read;
}

CCompanionRead FromFolder(const std::string& path, std::size_t maxBytes) {
  CCompanionRead read;
  // A model without the file is the common case: nothing to say.
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::status(path, error))) return read;
  CLoadFailure failure;
  std::FILE* file = OpenOutsideFile(path, failure);
  if (file == nullptr) {
    // Some failure texts already name the file; the others get the path in front and the reason,
    // if there is one, in parentheses.
    read.refusal = failure.textNamesFile
                       ? failure.text
                       : path + ": " + failure.text +
                             (failure.reason.empty() ? "" : " (" + failure.reason + ")");
    return read;
  }
  const off_t size = fseeko(file, 0, SEEK_END) == 0 ? ftello(file) : -1;
  if (size < 0 || static_cast<std::uint64_t>(size) > maxBytes) {
    read.refusal = path + " is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (ReadAll(file, 0, bytes))
      read.bytes = std::move(bytes);
    else
      read.refusal = path + " cannot be read";
  }
  std::fclose(file);
  return read;
}

}  // namespace

std::string CompanionName(const std::string& model, const std::string& extension) {
  const std::size_t slash = model.find_last_of("/\\");
  const std::size_t dot = model.find_last_of('.');
  // The dot counts only within the last path component and not as its first character after a
  // slash. In "models/a.b/tris" the dot at 8 lies before the slash at 10, so the extension is
  // appended: "models/a.b/tris.tag".
  const bool hasExtension =
      dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return (hasExtension ? model.substr(0, dot) : model) + extension;
}

CCompanionRead ReadModelCompanion(const std::string& model, COGLPakFile* pak,
                                  const std::string& extension, std::size_t maxBytes) {
  const std::string name = CompanionName(model, extension);
  return pak != nullptr ? FromArchive(*pak, name, maxBytes) : FromFolder(name, maxBytes);
}
