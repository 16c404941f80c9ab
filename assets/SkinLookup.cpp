#include "assets/SkinLookup.h"

#include <filesystem>

#include "assets/OGLPakFile.h"

namespace {
const char* const kSkinExtensions[] = {".pcx", ".png", ".tga", ".jpg"};

bool HasExtension(const std::string& baseName) {
  const std::size_t dot = baseName.find_last_of('.');
  // A dot at index 0 starts a name rather than an extension: ".body" has none, "skin.pcx" has one.
  return dot != std::string::npos && dot > 0;
}

// A stated extension that leads nowhere gives way to each picture format:
// games name a skin "skin.pcx" and ship "skin.png", or carry suffixes like
// "skin.005" that they drop.
void AddOtherExtensions(const std::string& path, std::vector<std::string>& candidates) {
  // The path must have an extension in its file name, which the callers check first; otherwise the
  // last dot could lie in a folder name.
  const std::string stem = path.substr(0, path.find_last_of('.'));
  for (const char* extension : kSkinExtensions)
    if (stem + extension != path) candidates.push_back(stem + extension);
}
}  // namespace

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  // The separator is kept so that a file name can be appended directly; a bare name gives an empty
  // folder.
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string SkinDisplayName(const std::string& skinName, std::size_t index) {
  std::string name = BaseName(skinName);
  // Leading dots go first, or the cut at the last dot would leave nothing of ".body01a". A name of
  // dots alone becomes empty, and index 0 then shows "skin 1".
  name.erase(0, name.find_first_not_of('.'));
  name = name.substr(0, name.find_last_of('.'));
  return name.empty() ? "skin " + std::to_string(index + 1) : name;
}

std::vector<std::string> SkinCandidates(const std::string& skinName, const std::string& modelFolder,
                                        bool inArchive) {
  if (skinName.empty()) return {};
  const std::string baseName = BaseName(skinName);
  std::vector<std::string> candidates;
  // Only the file name counts beside a model file; an archive is searched by
  // the whole name.
  const std::string named = inArchive ? skinName : modelFolder + baseName;
  candidates.push_back(named);
  // With folder "models/a/", ".body" gives "models/a/body.pcx" and its three alternatives after
  // the stated name. A lone "." adds nothing further.
  if (skinName.front() == '.' && skinName.find_first_of("/\\") == std::string::npos) {
    const std::string beside = modelFolder + skinName.substr(1);
    if (skinName.size() > 1 && HasExtension(skinName.substr(1))) {
      candidates.push_back(beside);
      AddOtherExtensions(beside, candidates);
    } else if (skinName.size() > 1) {
      for (const char* extension : kSkinExtensions) candidates.push_back(beside + extension);
    }
  } else if (!HasExtension(baseName)) {
    for (const char* extension : kSkinExtensions) candidates.push_back(named + extension);
  } else {
    AddOtherExtensions(named, candidates);
  }
  return candidates;
}

std::string FindSkinFile(const std::string& skinName, const std::string& modelFolder) {
  std::error_code error;
  // The error_code overload does not throw, so a candidate whose status cannot be read is passed
  // over and the next is tried.
  for (const std::string& candidate : SkinCandidates(skinName, modelFolder, false))
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  return {};
}

PakEntry* FindSkinEntry(COGLPakFile& pak, const std::string& skinName,
                        const std::string& modelEntry) {
  for (const std::string& candidate : SkinCandidates(skinName, FolderOf(modelEntry), true))
    if (PakEntry* entry = pak.FindEntry(candidate)) return entry;
  return nullptr;
}
