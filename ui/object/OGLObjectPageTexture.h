#pragma once
// The object sheet's Texture page for every object but a model: whether the
// object is textured, with which of the scene's textures, lit or decal, and a
// reset of the texture's own transform. "Load" adds a picture to the scene's
// textures and gives it to the object.
#include "platform/PropertyPage.h"
#include "scene/SceneListener.h"

class CListBox;
class COGLObject;
class COGLTexture2D;
class COGLView;

enum : int {
  IDD_OBJECT_TEXTURE = 150,
  IDC_TEXTURE_LIST = 1075,
  IDC_TEXTURE_LOAD = 1076,
  IDC_TEXTURE_RESET = 1077,
  IDC_TEXTURE_USE = 1080,
  IDC_TEXTURE_LIGHTING = 1081,
};

class COGLObjectPageTexture : public CPropertyPage, public CSceneListener {
 public:
  COGLObjectPageTexture();

  // Takes the view's selection as the object; with a window refills the list
  // from the scene's textures and loads the controls.
  void SetView(COGLView* view);
  // The list keeps one entry per texture, in name order.
  void AddTextureItem(COGLTexture2D* texture);
  void RemoveTextureItem(COGLTexture2D* texture);
  // The list follows the scene's textures.
  void OnTextureAdded(COGLTexture2D* texture) override { AddTextureItem(texture); }
  void OnTextureRemoved(COGLTexture2D* texture) override { RemoveTextureItem(texture); }
  // "Reset Matrix": the texture's rotation, scale and position back to none.
  void OnReset();

  COGLView* view = nullptr;
  COGLObject* object = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;

 private:
  CListBox* TextureList() const;
  // The list and the three buttons that only mean something with a texture.
  void EnableTextureControls(bool enable);
  void SelectTexture(const COGLTexture2D* texture);
  void ResetTextureTransform();
  void LoadTexture();
  void Redraw();
};
