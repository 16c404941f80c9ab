// The archive's widget tree, kept with the widgets: the archive's reading is
// used without any widget library.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "assets/SkinLookup.h"
#include "core/Hub.h"
#include "platform/TreeCtrl.h"

namespace {
// What the widget items of a folder tree read: the folders, and the archive
// for naming model files, gone when the archive is.
struct TreeSource {
  std::shared_ptr<const CPakTree> folders;
  std::weak_ptr<const COGLPakFile*> archive;
};

std::vector<HTREEITEM> FolderItems(const std::shared_ptr<const TreeSource>& source,
                                   const std::vector<std::size_t>& nodes);

// What opening a folder shows: its own folders, then, when it holds more than
// one model, an item per model file, which the folder's item alone cannot offer.
std::vector<HTREEITEM> FolderContents(const std::shared_ptr<const TreeSource>& source,
                                      std::size_t node) {
  const CPakTree::Node& folder = source->folders->At(node);
  std::vector<HTREEITEM> items = FolderItems(source, folder.children);
  const std::shared_ptr<const COGLPakFile*> archive = source->archive.lock();
  if (!folder.HoldsSeveralModels() || !archive) return items;
  // Looked for only now, so that building the tree costs nothing for them.
  const COGLPakFile& pak = **archive;
  const std::string_view first = pak.NameOf(*folder.FirstModel());
  for (PakEntry* entry = folder.FirstModel(); entry <= folder.entry; ++entry) {
    const std::string name = pak.EntryName(*entry);
    if (!CPakTree::IsModelInFolderOf(name, first)) continue;
    items.push_back(
        CTreeCtrl::NewItem(name.substr(FolderOf(name).size()), reinterpret_cast<DWORD_PTR>(entry)));
  }
  return items;
}

// One widget item per folder of nodes; what a folder holds is made when it is
// first opened, as thousands of items would otherwise be made at once.
std::vector<HTREEITEM> FolderItems(const std::shared_ptr<const TreeSource>& source,
                                   const std::vector<std::size_t>& nodes) {
  std::vector<HTREEITEM> items;
  items.reserve(nodes.size());
  for (std::size_t node : nodes) {
    const CPakTree::Node& n = source->folders->At(node);
    HTREEITEM item = CTreeCtrl::NewItem(n.text, reinterpret_cast<DWORD_PTR>(n.entry));
    if (!n.children.empty() || n.HoldsSeveralModels()) {
      CTreeCtrl::SetChildSource(item, [source, node] { return FolderContents(source, node); });
    }
    items.push_back(item);
  }
  return items;
}
}  // namespace

void COGLPakFile::BuildTree(CTreeCtrl* tree) {
  Hub().BeginProgress(entryCount / 100, "Building Directory Tree");
  const auto source = std::make_shared<const TreeSource>(
      TreeSource{std::make_shared<const CPakTree>(CollectModelFolders(true)), self});
  tree->AddChildItems(TVI_ROOT, FolderItems(source, source->folders->TopLevel()));
  tree->SortChildren(TVI_ROOT);
  Hub().EndProgress();
}
