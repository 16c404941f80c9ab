#pragma once
// The Scene Selector's first page: a tree of the scene's objects and lights
// under "Scene", from which the user selects, adds and deletes them. The
// scene's announcements keep the tree in step through the item operations
// below; each does nothing while the page has no window.
#include "platform/PropertyPage.h"
#include "platform/TreeCtrl.h"
#include "scene/SceneListener.h"

class CButton;
class COGLLight;
class COGLObject;
class COGLScene;
class COGLView;

enum : int {
  IDD_SCENE_SELECT = 156,
  IDC_SCENE_DELETE_SELECTED = 3,
  IDC_SCENE_TREE = 1115,
  IDC_SCENE_NEW_OBJECT = 1116,
  IDC_SCENE_NEW_LIGHT = 1117,
};

class COGLScenePageSelect : public CPropertyPage, public CSceneListener {
 public:
  COGLScenePageSelect();

  // Stores the view and its scene and, with a window, refills the tree.
  void SetView(COGLView* view);
  // Selects the view's selection in the tree ("Scene" for none).
  void SelectCurrentItem();
  // The same when the selection changed elsewhere than in this tree.
  void FollowSelection();
  // Appends the item to its group; the selection that follows shows it.
  void AddObjectItem(COGLObject* object);
  void AddLightItem(COGLLight* light);
  // Removes the item, which is about to be freed.
  void DeleteObjectItem(COGLObject* object);
  void DeleteLightItem(COGLLight* light);
  // The item's text follows the current name.
  void RenameObjectItem(COGLObject* object);
  void RenameLightItem(COGLLight* light);

  void OnObjectAdded(COGLObject* object) override { AddObjectItem(object); }
  void OnObjectRemoved(COGLObject* object) override { DeleteObjectItem(object); }
  void OnObjectRenamed(COGLObject* object) override { RenameObjectItem(object); }
  void OnLightAdded(COGLLight* light) override { AddLightItem(light); }
  void OnLightRemoved(COGLLight* light) override { DeleteLightItem(light); }
  void OnLightRenamed(COGLLight* light) override { RenameLightItem(light); }
  void OnSelectionChanged() override { FollowSelection(); }

  CButton* deleteButton = nullptr;
  CTreeCtrl* tree = nullptr;
  COGLView* view = nullptr;
  COGLScene* scene = nullptr;
  HTREEITEM sceneItem = nullptr;
  HTREEITEM objectsItem = nullptr;
  HTREEITEM lightsItem = nullptr;
  // True while the page itself fills the tree: selection changes then stay
  // away from the view.
  bool filling = true;
  // True while a click in the tree hands its item to the view.
  bool choosing = false;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;
  void OnDoubleClick(int id) override;

 private:
  void FillTree();
  HTREEITEM InsertGroupItem(HTREEITEM group, const std::string& name, CObject* item);
  HTREEITEM FindGroupItem(HTREEITEM group, const CObject* item) const;
  // The item operations from outside, for either group.
  void AddGroupItem(HTREEITEM group, const std::string& name, CObject* item);
  // Runs change with the tree's selection signals kept from the view.
  template <class Change>
  void Quietly(const Change& change);
  void DeleteGroupItem(HTREEITEM group, const CObject* item, const char* notFound);
  void RenameGroupItem(HTREEITEM group, const CObject* item, const std::string& name,
                       const char* notFound);
  void SelectAndShow(HTREEITEM item);
  // Removes the item without the selection change its going would send.
  void DeleteTreeItem(HTREEITEM item);
  void OnDeleteSelected();
};
