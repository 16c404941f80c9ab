#include "ui/scene/OGLScenePagePakFile.h"

#include "assets/MD2ModelName.h"
#include "assets/OGLPakFile.h"
#include "assets/SkinLookup.h"
#include "platform/Button.h"
#include "platform/TreeCtrl.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {

constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::TreeCtrl, IDC_PAK_TREE, "", 7, 7, 123, 96},
    {DialogControlKind::PushButton, IDC_PAK_VIEW, "View", 161, 9, 56, 15},
};
constexpr DialogTemplate kTemplate = {IDD_SCENE_PAK_FILE, "Pak File", 224, 110, kControls};

// True when entry is one of the archive's directory records: a tree built
// from an archive that has since gone must not hand out its entries.
bool IsEntryOf(const COGLPakFile* pak, const PakEntry* entry) {
  if (pak == nullptr || pak->directory == nullptr || entry == nullptr) return false;
  // The addresses are compared as integers, since ordering pointers into unrelated arrays has no
  // defined result.
  const auto first = reinterpret_cast<std::uintptr_t>(pak->directory);
  const auto end = reinterpret_cast<std::uintptr_t>(pak->directory + pak->entryCount);
  const auto address = reinterpret_cast<std::uintptr_t>(entry);
  // The end is exclusive, and the address must fall on the start of a record: one and a half
  // records in is refused.
  return address >= first && address < end && (address - first) % sizeof(PakEntry) == 0;
}

}  // namespace

COGLScenePagePakFile::COGLScenePagePakFile() : CPropertyPage(kTemplate) {
  SetGrowingControls({IDC_PAK_TREE});
}

bool COGLScenePagePakFile::OnInitDialog() {
  // Both pointers must be set before SetView, because RebuildTree uses the tree and the button.
  tree = GetDlgItem<CTreeCtrl>(IDC_PAK_TREE);
  viewButton = GetDlgItem<CButton>(IDC_PAK_VIEW);
  SetView(view);
  viewButton->setEnabled(false);
  return true;
}

void COGLScenePagePakFile::SetView(COGLView* newView) {
  view = newView;
  scene = view ? view->scene : nullptr;
  ListenTo(scene);
  if (GetSafeHwnd() && scene && scene->pakFile) RebuildTree();
}

void COGLScenePagePakFile::RebuildTree() {
  if (!GetSafeHwnd() || scene == nullptr || scene->pakFile == nullptr) return;
  // While this is set, OnSelChange ignores selection changes caused by emptying and filling the
  // tree; the button is set once at the end instead.
  filling = true;
  tree->setUpdatesEnabled(false);
  tree->DeleteAllItems();
  scene->pakFile->BuildTree(tree);
  tree->setUpdatesEnabled(true);
  filling = false;
  // A selected folder went with the old tree.
  HTREEITEM selected = tree->GetSelectedItem();
  viewButton->setEnabled(selected != nullptr && tree->GetItemData(selected) != 0);
}

void COGLScenePagePakFile::OnPakFileClosed() {
  if (!GetSafeHwnd()) return;
  filling = true;
  tree->DeleteAllItems();
  filling = false;
  viewButton->setEnabled(false);
}

void COGLScenePagePakFile::OnSelChange(int id) {
  if (id == IDC_PAK_TREE && !filling) EnableViewForSelection();
}

void COGLScenePagePakFile::EnableViewForSelection() {
  HTREEITEM selected = tree->GetSelectedItem();
  if (selected) viewButton->setEnabled(tree->GetItemData(selected) != 0);
}

void COGLScenePagePakFile::OnButtonClicked(int id) {
  if (id != IDC_PAK_VIEW || view == nullptr || scene == nullptr) return;
  HTREEITEM selected = tree->GetSelectedItem();
  if (selected == nullptr) return;
  auto* entry = reinterpret_cast<PakEntry*>(tree->GetItemData(selected));
  COGLPakFile* pak = scene->pakFile.get();
  if (!IsEntryOf(pak, entry)) return;
  // A file item of a folder of several models shows the file's name; the
  // model is named after it, not after the folder all of them share.
  const std::string entryName = pak->EntryName(*entry);
  const bool fileItem = tree->GetItemText(selected) == entryName.substr(FolderOf(entryName).size());
  view->LoadModelFromPak(pak, entry, fileItem ? MD2FileName(entryName) : std::string());
}
