#include "assets/OGLPakFile.h"

#include <cstdlib>
#include <cstring>

#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/MessageBox.h"
#include "platform/TreeCtrl.h"

namespace {

constexpr std::size_t kNameBytes = sizeof(PakEntry::name);
constexpr std::size_t kModelsPrefix = 7;  // "models/"

std::int32_t Little32(const unsigned char* p) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

std::int64_t FileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

bool IsModelEntry(const std::string& name) {
  return name.size() >= 5 && name.compare(0, 5, "model") == 0 &&
         name.compare(name.size() - 3, 3, "md2") == 0;
}

}  // namespace

COGLPakFile::COGLPakFile() = default;

COGLPakFile::~COGLPakFile() {
  std::free(directory);
  if (sharedFile != nullptr) std::fclose(sharedFile);
}

bool COGLPakFile::Open(const std::string& filePath) {
  if (filePath.empty()) {
    AfxMessageBox("Invalid filename.");
    return false;
  }
  std::FILE* file = std::fopen(filePath.c_str(), "rb");
  if (file == nullptr) {
    AfxMessageBox("Error opening file");
    return false;
  }
  path = filePath;
  const auto reject = [file] {
    AfxMessageBox("Not a valid Quake2 Pak file.");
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
  std::free(directory);
  directory = read;
  entryCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(dirLength) / sizeof(PakEntry));
  fileSize = size;
  return true;
}

std::string COGLPakFile::EntryName(const PakEntry& entry) {
  return std::string(entry.name, strnlen(entry.name, kNameBytes));
}

bool COGLPakFile::IsEntryInside(const PakEntry& entry) const {
  return entry.filePos >= 0 && entry.fileLen >= 0 &&
         std::int64_t{entry.filePos} + entry.fileLen <= fileSize;
}

PakEntry* COGLPakFile::FindEntry(const std::string& name) {
  if (name.size() > kNameBytes) return nullptr;
  for (std::int32_t i = 0; i < entryCount; ++i) {
    if (strnlen(directory[i].name, kNameBytes) == name.size() &&
        std::memcmp(directory[i].name, name.data(), name.size()) == 0) {
      return &directory[i];
    }
  }
  return nullptr;
}

std::FILE* COGLPakFile::AcquireFile() {
  if (sharedFile != nullptr) {
    ++fileRefs;
    return sharedFile;
  }
  sharedFile = std::fopen(path.c_str(), "rb");
  fileRefs = 1;
  return sharedFile;
}

void COGLPakFile::ReleaseFile(std::FILE* /*file*/) {
  if (sharedFile == nullptr) return;
  if (--fileRefs == 0) {
    std::fclose(sharedFile);
    sharedFile = nullptr;
  }
}

void COGLPakFile::BuildTree(CTreeCtrl* tree) {
  Hub().BeginProgress(entryCount / 100, "Building Directory Tree");
  for (std::int32_t i = 0; i < entryCount; ++i) {
    if (IsModelEntry(EntryName(directory[i]))) AddModelPath(&directory[i], tree);
    if (i % 100 == 0) Hub().StepProgress();
  }
  tree->SortChildren(TVI_ROOT);
  Hub().EndProgress();
}

void COGLPakFile::AddModelPath(PakEntry* entry, CTreeCtrl* tree) {
  const std::string name = EntryName(*entry);
  HTREEITEM parent = TVI_ROOT;
  std::size_t p = kModelsPrefix;
  std::string component;
  while (!GetPathComponent(name, p, component)) {
    p += component.size() + 1;
    parent = FindOrInsertChild(tree, parent, component);
  }
  // The file itself gets no item: its directory carries it.
  if (parent != TVI_ROOT) tree->SetItemData(parent, reinterpret_cast<DWORD_PTR>(entry));
}

HTREEITEM COGLPakFile::FindOrInsertChild(CTreeCtrl* tree, HTREEITEM parent,
                                         const std::string& text) {
  for (HTREEITEM child = tree->GetChildItem(parent); child != nullptr;
       child = tree->GetNextSiblingItem(child)) {
    if (tree->GetItemText(child) == text) return child;
  }
  return tree->InsertItem(text, parent, TVI_LAST);
}

bool COGLPakFile::GetPathComponent(const std::string& name, std::size_t p, std::string& component) {
  component.clear();
  for (; p < name.size(); ++p) {
    if (name[p] == '/' || name[p] == '\\') return false;
    component.push_back(name[p]);
  }
  return true;
}
