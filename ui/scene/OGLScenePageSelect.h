#pragma once
// The Scene Selector's first page: a tree of the scene's objects and lights
// under "Scene", from which the user selects, adds and deletes them. The view,
// the main frame and the object and light pages keep the tree in step through
// the item operations below, each of which does nothing while the page has no
// window.
#include "platform/PropertyPage.h"
#include "platform/TreeCtrl.h"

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

class COGLScenePageSelect : public CPropertyPage {
 public:
  COGLScenePageSelect();

  // Stores the view and its scene and, with a window, refills the tree.
  void SetView(COGLView* view);
  // Selects the view's selection in the tree ("Scene" for none).
  void SelectCurrentItem();
  // Appends the item to its group, selects it and scrolls it into view.
  void AddObjectItem(COGLObject* object);
  void AddLightItem(COGLLight* light);
  void DeleteObjectItem(COGLObject* object);
  void DeleteLightItem(COGLLight* light);
  // The item's text follows the current name.
  void RenameObjectItem(COGLObject* object);
  void RenameLightItem(COGLLight* light);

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
  void DeleteGroupItem(HTREEITEM group, const CObject* item, const char* notFound);
  void RenameGroupItem(HTREEITEM group, const CObject* item, const std::string& name,
                       const char* notFound);
  void SelectAndShow(HTREEITEM item);
  // Removes the item without the selection change its going would send.
  void DeleteTreeItem(HTREEITEM item);
  void OnDeleteSelected();
};
