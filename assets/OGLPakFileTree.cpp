// The archive's widget tree, apart from its reading, which the command-line
// jobs use without any widget library.
#include <memory>
#include <vector>

#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "core/Hub.h"
#include "platform/TreeCtrl.h"

namespace {
// One widget item per folder of nodes; a folder's own folders are made when
// it is first opened, as thousands of them would otherwise be made at once.
std::vector<HTREEITEM> FolderItems(const std::shared_ptr<const CPakTree>& folders,
                                   const std::vector<std::size_t>& nodes) {
  std::vector<HTREEITEM> items;
  items.reserve(nodes.size());
  for (std::size_t node : nodes) {
    const CPakTree::Node& n = folders->At(node);
    HTREEITEM item = CTreeCtrl::NewItem(n.text, reinterpret_cast<DWORD_PTR>(n.entry));
    if (!n.children.empty()) {
      CTreeCtrl::SetChildSource(
          item, [folders, node] { return FolderItems(folders, folders->At(node).children); });
    }
    items.push_back(item);
  }
  return items;
}
}  // namespace

void COGLPakFile::BuildTree(CTreeCtrl* tree) {
  Hub().BeginProgress(entryCount / 100, "Building Directory Tree");
  const auto folders = std::make_shared<const CPakTree>(CollectModelFolders(true));
  tree->AddChildItems(TVI_ROOT, FolderItems(folders, folders->TopLevel()));
  tree->SortChildren(TVI_ROOT);
  Hub().EndProgress();
}
