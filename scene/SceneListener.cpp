/*
 * Keeps a listener's scene pointer and that scene's listener list in step, one scene at a time.
 */
#include "scene/SceneListener.h"

#include "scene/OGLScene.h"

CSceneListener::~CSceneListener() { ListenTo(nullptr); }

void CSceneListener::ListenTo(COGLScene* scene) {
  // Listening again to the same scene must not register twice.
  if (scene == listened) return;
  if (listened) listened->RemoveListener(this);
  listened = scene;
  if (scene) scene->AddListener(this);
}
