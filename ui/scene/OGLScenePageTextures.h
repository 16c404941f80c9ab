#pragma once
// The scene sheet's Textures page: the scene's textures in a sorted list with
// Load and Delete, and the texture quality for every texture of the scene.
#include "platform/PropertyPage.h"
#include "scene/SceneListener.h"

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

class COGLScenePageTextures : public CPropertyPage, public CSceneListener {
 public:
  COGLScenePageTextures();

  void SetView(COGLView* view);
  // Lists a texture the scene took; the selection stays.
  void AddTextureItem(COGLTexture2D* texture);
  // The texture is about to be freed: its entry goes.
  void RemoveTextureItem(const COGLTexture2D* texture);

  void OnTextureAdded(COGLTexture2D* texture) override { AddTextureItem(texture); }
  void OnTextureRemoved(COGLTexture2D* texture) override { RemoveTextureItem(texture); }

  COGLScene* scene = nullptr;
  COGLView* view = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;

 private:
  CListBox* List() const;
  int AddEntry(COGLTexture2D* texture);
  // The texture's entry, or LB_ERR.
  int IndexOf(const COGLTexture2D* texture) const;
  void SetQuality(int quality);
  void LoadTexture();
  void DeleteSelected();
};
