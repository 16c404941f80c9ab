#pragma once
// What a scene tells the windows that show or target its items. A window that
// holds an object, a light or a texture listens and forgets the item when it
// goes: removals are told while the item still exists, and it is freed right
// after. Listening ends with the listener or with the scene, whichever goes
// first.
class COGLLight;
class COGLObject;
class COGLScene;
class COGLTexture2D;

class CSceneListener {
 public:
  CSceneListener() = default;
  CSceneListener(const CSceneListener&) = delete;
  CSceneListener& operator=(const CSceneListener&) = delete;

  // Listens to the scene from now on (to none for null), and no longer to
  // the one before.
  void ListenTo(COGLScene* scene);
  COGLScene* ListenedScene() const { return listened; }

  virtual void OnObjectAdded(COGLObject* object) { (void)object; }
  virtual void OnObjectRemoved(COGLObject* object) { (void)object; }
  virtual void OnObjectRenamed(COGLObject* object) { (void)object; }
  virtual void OnLightAdded(COGLLight* light) { (void)light; }
  virtual void OnLightRemoved(COGLLight* light) { (void)light; }
  virtual void OnLightRenamed(COGLLight* light) { (void)light; }
  // The scene's selection changed (an object, a light's marker, or none).
  virtual void OnSelectionChanged() {}
  virtual void OnTextureAdded(COGLTexture2D* texture) { (void)texture; }
  virtual void OnTextureRemoved(COGLTexture2D* texture) { (void)texture; }
  // Clear emptied the scene; each item's removal was told before.
  virtual void OnSceneCleared() {}
  // The archive went (another is being opened, or none is left); its entries
  // must no longer be used.
  virtual void OnPakFileClosed() {}

 protected:
  virtual ~CSceneListener();

 private:
  friend class COGLScene;
  COGLScene* listened = nullptr;
};
