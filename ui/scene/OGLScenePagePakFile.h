#pragma once
// The Scene Selector's "Pak File" page: the model folders of the archive the
// user opened, from which "View" loads the folder's model into the scene.
#include "platform/PropertyPage.h"
#include "scene/SceneListener.h"

class CButton;
class COGLScene;
class COGLView;
class CTreeCtrl;

enum : int {
  IDD_SCENE_PAK_FILE = 159,
  IDC_PAK_TREE = 1115,
  IDC_PAK_VIEW = 1139,
};

class COGLScenePagePakFile : public CPropertyPage, public CSceneListener {
 public:
  COGLScenePagePakFile();

  // Stores the view and its scene; with a window and an archive in the scene
  // the tree is rebuilt.
  void SetView(COGLView* view);
  // Fills the tree afresh from the scene's archive; without one nothing changes.
  void RebuildTree();
  // The archive went: the tree and "View" with it.
  void OnPakFileClosed() override;

  CButton* viewButton = nullptr;
  CTreeCtrl* tree = nullptr;
  COGLView* view = nullptr;
  COGLScene* scene = nullptr;
  bool filling = false;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;

 private:
  void EnableViewForSelection();
};
