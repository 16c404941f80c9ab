/*
 * Mirrors the scene's objects and lights in a tree and carries the selection both ways between
 * tree and view. Items in the two groups hold their object's address as item data; the headings
 * are given none and stand for no selection. Two flags keep the directions apart: filling holds
 * back changes the page makes itself, and choosing stops the view's announcement from selecting
 * again during a click. The scene's announcements add, rename and remove items, so the buttons act
 * on the view or scene and leave those changes to them.
 */
#include "ui/scene/OGLScenePageSelect.h"

#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/Button.h"
#include "platform/MessageBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "ui/scene/SceneTreeText.h"
#include "view/OGLView.h"

namespace {

constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::TreeCtrl, IDC_SCENE_TREE, "", 7, 7, 123, 96},
    {DialogControlKind::PushButton, IDC_SCENE_NEW_LIGHT, "New Light", 161, 7, 56, 15},
    {DialogControlKind::PushButton, IDC_SCENE_NEW_OBJECT, "New Object", 161, 23, 56, 15},
    {DialogControlKind::PushButton, IDC_SCENE_DELETE_SELECTED, "Delete Selected", 161, 39, 56, 15,
     false, WS_DISABLED},
};
constexpr DialogTemplate kTemplate = {IDD_SCENE_SELECT, "Selector", 224, 110, kControls};

CObject* ItemOf(DWORD_PTR data) { return reinterpret_cast<CObject*>(data); }
// Data is written and compared through CObject pointers, so an item gives the same value whether
// it came in as an object or a light.
DWORD_PTR DataOf(const CObject* item) { return reinterpret_cast<DWORD_PTR>(item); }

}  // namespace

COGLScenePageSelect::COGLScenePageSelect() : CPropertyPage(kTemplate) {
  SetGrowingControls({IDC_SCENE_TREE});
}

bool COGLScenePageSelect::OnInitDialog() {
  tree = GetDlgItem<CTreeCtrl>(IDC_SCENE_TREE);
  deleteButton = GetDlgItem<CButton>(IDC_SCENE_DELETE_SELECTED);
  // FillTree uses both control pointers, so they are fetched first. Without a view the tree stays
  // empty and filling stays true until SetView is called.
  if (view) SetView(view);
  return true;
}

void COGLScenePageSelect::SetView(COGLView* newView) {
  view = newView;
  scene = view ? view->scene : nullptr;
  ListenTo(scene);
  if (GetSafeHwnd()) FillTree();
}

void COGLScenePageSelect::FillTree() {
  filling = true;
  // This ends the old handles, so the three heading handles below are taken afresh before anything
  // uses them.
  tree->DeleteAllItems();
  sceneItem = tree->InsertItem("Scene");
  objectsItem = tree->InsertItem("Objects", sceneItem);
  lightsItem = tree->InsertItem("Lights", sceneItem);
  if (scene) {
    for (COGLObject* object : scene->objects) InsertGroupItem(objectsItem, object->name, object);
    for (COGLLight* light : scene->lights) InsertGroupItem(lightsItem, light->name, light);
  }
  tree->Expand(sceneItem);
  filling = false;
  // Filling is already off here, so a selection signal from this call can reach the view; it
  // carries the item the view already has selected.
  SelectCurrentItem();
}

HTREEITEM COGLScenePageSelect::InsertGroupItem(HTREEITEM group, const std::string& name,
                                               CObject* item) {
  HTREEITEM inserted = tree->InsertItem(SceneTreeText(name), group);
  tree->SetItemData(inserted, DataOf(item));
  return inserted;
}

// Looks through the direct children of the group and compares addresses, so items of equal name
// are told apart. Null means the item is not in this group.
HTREEITEM COGLScenePageSelect::FindGroupItem(HTREEITEM group, const CObject* item) const {
  for (HTREEITEM child = tree->GetChildItem(group); child != nullptr;
       child = tree->GetNextSiblingItem(child)) {
    if (tree->GetItemData(child) == DataOf(item)) return child;
  }
  return nullptr;
}

void COGLScenePageSelect::SelectAndShow(HTREEITEM item) {
  tree->SelectItem(item);
  tree->EnsureVisible(item);
}

template <class Change>
void COGLScenePageSelect::Quietly(const Change& change) {
  // The old value is put back rather than false, so a nested call does not end the outer one's
  // silence. If filling was true before, as it is until the first FillTree, it is still true
  // after.
  const bool wasFilling = filling;
  filling = true;
  change();
  filling = wasFilling;
}

void COGLScenePageSelect::DeleteTreeItem(HTREEITEM item) {
  // Deleting the selected item can move the tree's selection to a neighbour, which OnSelChange
  // would otherwise pass to the view as the user's choice.
  Quietly([&] { tree->DeleteItem(item); });
}

void COGLScenePageSelect::FollowSelection() {
  // While choosing is true the change came from a click in this tree, which already shows the
  // item.
  if (GetSafeHwnd() && !choosing) Quietly([&] { SelectCurrentItem(); });
}

void COGLScenePageSelect::SelectCurrentItem() {
  if (!GetSafeHwnd()) return;
  CObject* selection = view ? view->selectedItem : nullptr;
  // No selection shows as the "Scene" heading, which cannot be deleted.
  if (selection == nullptr) {
    SelectAndShow(sceneItem);
    deleteButton->setEnabled(false);
    return;
  }
  HTREEITEM group = nullptr;
  if (IsKindOf<COGLObject>(selection))
    group = objectsItem;
  else if (IsKindOf<COGLLight>(selection))
    group = lightsItem;
  // A selection of neither kind has no group to search; the tree and the button stay as they were.
  if (group == nullptr) {
    AfxMessageBox("Can't determine what is selected!");
    return;
  }
  HTREEITEM item = FindGroupItem(group, selection);
  if (item == nullptr) {
    AfxMessageBox("Can't Find Object!");
    return;
  }
  SelectAndShow(item);
  deleteButton->setEnabled(true);
}

void COGLScenePageSelect::AddObjectItem(COGLObject* object) {
  if (object) AddGroupItem(objectsItem, object->name, object);
}

void COGLScenePageSelect::AddLightItem(COGLLight* light) {
  if (light) AddGroupItem(lightsItem, light->name, light);
}

void COGLScenePageSelect::AddGroupItem(HTREEITEM group, const std::string& name, CObject* item) {
  // The new item is not selected here; that waits for the view's selection to change.
  if (GetSafeHwnd()) Quietly([&] { InsertGroupItem(group, name, item); });
}

void COGLScenePageSelect::DeleteObjectItem(COGLObject* object) {
  DeleteGroupItem(objectsItem, object, "Can't Find Object to delete!");
}

void COGLScenePageSelect::DeleteLightItem(COGLLight* light) {
  DeleteGroupItem(lightsItem, light, "Can't Find Light to delete!");
}

void COGLScenePageSelect::DeleteGroupItem(HTREEITEM group, const CObject* item,
                                          const char* notFound) {
  if (!GetSafeHwnd()) return;
  // The search is by address, so the caller must announce the removal while the scene's item can
  // still be identified by its pointer.
  HTREEITEM found = FindGroupItem(group, item);
  if (found == nullptr) {
    AfxMessageBox(notFound);
    return;
  }
  DeleteTreeItem(found);
  // The view let go of the item already.
  FollowSelection();
}

void COGLScenePageSelect::RenameObjectItem(COGLObject* object) {
  if (object)
    RenameGroupItem(objectsItem, object, object->name, "Can't Find Object to Change name!");
}

void COGLScenePageSelect::RenameLightItem(COGLLight* light) {
  if (light) RenameGroupItem(lightsItem, light, light->name, "Can't Find Light to Change name!");
}

void COGLScenePageSelect::RenameGroupItem(HTREEITEM group, const CObject* item,
                                          const std::string& name, const char* notFound) {
  if (!GetSafeHwnd()) return;
  HTREEITEM found = FindGroupItem(group, item);
  if (found == nullptr) {
    AfxMessageBox(notFound);
    return;
  }
  // The text goes through SceneTreeText as on insertion, so a renamed item reads like a newly
  // added one.
  tree->SetItemText(found, SceneTreeText(name));
}

void COGLScenePageSelect::OnSelChange(int id) {
  if (id != IDC_SCENE_TREE || filling) return;
  HTREEITEM selected = tree->GetSelectedItem();
  // A heading gives null here: "Delete Selected" goes grey and the view's selection is cleared.
  CObject* item = selected ? ItemOf(tree->GetItemData(selected)) : nullptr;
  deleteButton->setEnabled(item != nullptr);
  if (view == nullptr) return;
  // SetSelection can come back through OnSelectionChanged before it returns, so the flag has to
  // surround the call.
  choosing = true;
  view->SetSelection(item);
  choosing = false;
}

void COGLScenePageSelect::OnDoubleClick(int id) {
  if (id == IDC_SCENE_TREE) Hub().ShowPropertiesWindow();
}

void COGLScenePageSelect::OnButtonClicked(int id) {
  if (view == nullptr) return;
  // The view carries out the command; the page does not insert the item itself.
  if (id == IDC_SCENE_NEW_LIGHT) view->OnCmdMsg(ID_LIGHTS_ADD, nullptr);
  if (id == IDC_SCENE_NEW_OBJECT) view->OnCmdMsg(ID_OBJECTS_ADD, nullptr);
  if (id == IDC_SCENE_DELETE_SELECTED) OnDeleteSelected();
}

void COGLScenePageSelect::OnDeleteSelected() {
  HTREEITEM selected = tree->GetSelectedItem();
  // Read the item before the selection is cleared below, since that moves the tree to "Scene" and
  // the item could no longer be found from it.
  CObject* item = selected ? ItemOf(tree->GetItemData(selected)) : nullptr;
  if (item == nullptr || scene == nullptr) return;
  // The sheets let go of the item before it is deleted: a page leaving its
  // name edit writes the name back.
  view->SetSelection(nullptr);
  {
    // Objects and lights give back their GL lists and light state as they go;
    // the scene's announcement takes the item out of the tree.
    CActiveViewContext context;
    // The tree holds objects and lights, so what is not an object is removed as a light.
    if (auto* object = dynamic_cast<COGLObject*>(item))
      scene->RemoveObject(object);
    else
      scene->RemoveLight(dynamic_cast<COGLLight*>(item));
  }
  // The tree shows the cleared selection rather than a neighbour of the item.
  SelectCurrentItem();
}
