#pragma once
// The scene sheet's Textures page: the scene's textures in a sorted list with
// Load and Delete, and the texture quality for every texture of the scene.
#include "platform/PropertyPage.h"

class CListBox;
class COGLScene;
class COGLTexture2D;
class COGLView;

enum : int {
  IDD_SCENE_TEXTURES = 153,
  IDC_TEXTURES_DELETE = 3,
  IDC_TEXTURES_LOAD = 4,
  IDC_TEXTURE_FAST = 1074,
  IDC_TEXTURE_GOOD = 1075,
  IDC_TEXTURE_BEST = 1076,
  IDC_TEXTURES_LIST = 1098,
};

class COGLScenePageTextures : public CPropertyPage {
 public:
  COGLScenePageTextures();

  void SetView(COGLView* view);
  // Lists a texture loaded elsewhere; the selection stays.
  void AddTextureItem(COGLTexture2D* texture);

  COGLScene* scene = nullptr;
  COGLView* view = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;

 private:
  CListBox* List() const;
  int AddEntry(COGLTexture2D* texture);
  void SetQuality(int quality);
  void LoadTexture();
  void DeleteSelected();
};
