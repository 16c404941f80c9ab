/*
 * Works out which files belong with a body model: its tag file, the other models it could be
 * combined with, and those attached to it at once. Where pak may be null, null means looking on
 * disk instead of in the archive. PlanMD2Attachments picks from the list SiblingModels returns, so
 * that list's order decides which head is taken. The plans only name models; the weapon alone is
 * read here, to compare its frame count.
 */
#include "assets/MD2Assembly.h"

#include <strings.h>

#include <algorithm>
#include <filesystem>

#include "assets/MD2File.h"
#include "assets/ModelCompanion.h"
#include "assets/OGLPakFile.h"
#include "assets/SkinLookup.h"
#include "core/DebugLog.h"
#include "core/FileExtension.h"
#include "platform/MessageBox.h"

namespace {

// Real tag files hold a few tags of a few thousand frames.
constexpr std::size_t kMostTagFileBytes = 16 * 1024 * 1024;

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Names that differ only in case, or are equal, fall back to the exact path. "Head.md2" thus comes
// before "head.md2" whatever order the folder lists them in.
bool NameOrder(const std::string& a, const std::string& b) {
  const int folded = strcasecmp(BaseName(a).c_str(), BaseName(b).c_str());
  return folded != 0 ? folded < 0 : a < b;
}

// Loads and checks the whole model to learn its count. One that cannot be read gives 0, which no
// loaded model has, since a model needs at least one frame.
std::int32_t FrameCountOf(const std::string& model, COGLPakFile* pak) {
  CMD2File read;
  if (pak == nullptr) return read.ReadFromPath(model) ? read.FrameCount() : 0;
  const PakEntry* entry = pak->FindEntry(model);
  return entry != nullptr && read.ReadFromPak(*pak, *entry) ? read.FrameCount() : 0;
}

}  // namespace

bool FileNameStartsWith(const std::string& path, const std::string& prefix) {
  const std::string name = BaseName(path);
  // The size test keeps a name shorter than the prefix from matching.
  return name.size() >= prefix.size() &&
         strncasecmp(name.c_str(), prefix.c_str(), prefix.size()) == 0;
}

std::optional<CMD2Tags> ReadMD2TagsBeside(const std::string& model, COGLPakFile* pak) {
  const CCompanionRead read = ReadModelCompanion(model, pak, ".tag", kMostTagFileBytes);
  const std::string name = CompanionName(model, ".tag");
  std::optional<CMD2Tags> tags;
  if (read.bytes) tags = ReadMD2Tags(read.bytes->data(), read.bytes->size());
  // Bytes that do not parse and a refused read both bring up the message. No bytes and no refusal
  // means there is simply no tag file, which passes silently.
  if (!tags && (read.bytes || !read.refusal.empty()))
    AfxMessageBox("The tag file " + BaseName(name) + " is damaged.");
  if (!read.refusal.empty()) WriteDebugLog("Tag file " + read.refusal + "\n");
  return tags;
}

std::vector<std::string> SiblingModels(const std::string& model, COGLPakFile* pak) {
  std::vector<std::string> siblings;
  const std::string folder = FolderOf(model);
  // A candidate that differs from the model only in case is taken for the model itself and left
  // out.
  const auto consider = [&](std::string candidate) {
    if (LowerExtension(candidate) == ".md2" && !SameName(candidate, model))
      siblings.push_back(std::move(candidate));
  };
  if (pak != nullptr) {
    for (std::int32_t i = 0; i < pak->entryCount; ++i) {
      std::string name = pak->EntryName(pak->directory[i]);
      if (FolderOf(name) == folder) consider(std::move(name));
    }
  } else {
    std::error_code error;
    // An empty folder means a bare file name, so the current directory is searched while the names
    // stay without a prefix, spelled like model. With the error_code overloads a folder that
    // cannot be listed ends the loop instead of throwing, and what was found so far is returned.
    for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
         !error && it != end; it.increment(error))
      if (it->is_regular_file(error)) consider(folder + it->path().filename().string());
  }
  std::sort(siblings.begin(), siblings.end(), NameOrder);
  return siblings;
}

std::vector<std::string> OtherArchiveModels(const std::string& model, COGLPakFile& pak) {
  std::vector<std::string> others;
  const std::string folder = FolderOf(model);
  for (std::int32_t i = 0; i < pak.entryCount; ++i) {
    std::string name = pak.EntryName(pak.directory[i]);
    if (LowerExtension(name) == ".md2" && FolderOf(name) != folder)
      others.push_back(std::move(name));
  }
  // Ordered by whole path, unlike SiblingModels, because these entries come from different
  // folders; the exact comparison settles paths equal but for case.
  std::sort(others.begin(), others.end(), [](const std::string& a, const std::string& b) {
    const int folded = strcasecmp(a.c_str(), b.c_str());
    return folded != 0 ? folded < 0 : a < b;
  });
  return others;
}

std::vector<CMD2AttachmentPlan> PlanMD2Attachments(const std::string& model, COGLPakFile* pak,
                                                   const CMD2Tags* tags, std::int32_t frameCount,
                                                   bool heads) {
  std::vector<CMD2AttachmentPlan> plans;
  const bool wantsHead = heads && tags != nullptr && tags->Find("tag_head") >= 0;
  const bool isPlayer = SameName(BaseName(model), "tris.md2");
  // Leaves before the folder or archive is searched when nothing could be attached.
  if (!wantsHead && !isPlayer) return plans;
  const std::vector<std::string> siblings = SiblingModels(model, pak);
  if (wantsHead) {
    // The siblings are sorted, so "head.md2" is taken before "head_b.md2".
    const auto head = std::find_if(siblings.begin(), siblings.end(), [](const std::string& s) {
      return FileNameStartsWith(s, "head");
    });
    if (head != siblings.end()) plans.push_back({"tag_head", *head});
  }
  if (isPlayer) {
    const auto weapon = std::find_if(siblings.begin(), siblings.end(), [](const std::string& s) {
      return SameName(BaseName(s), "weapon.md2");
    });
    // A weapon of other frames would not follow the body.
    if (weapon != siblings.end() && FrameCountOf(*weapon, pak) == frameCount)
      plans.push_back({"", *weapon});
  }
  return plans;
}
