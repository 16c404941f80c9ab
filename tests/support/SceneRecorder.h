/*
 * Turns scene notifications into lists and a counter that a test reads after acting on a window.
 * Each list keeps the order of its own calls, but the order between different lists is lost.
 */
#pragma once
// Records what a scene announces, for tests of the windows that change it.
#include <string>
#include <vector>

#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/SceneListener.h"

namespace lvxtest {

class SceneRecorder : public CSceneListener {
 public:
  ~SceneRecorder() override = default;

  // Copies the name as it is at the call, so a later rename adds an entry and leaves this one.
  void OnObjectRenamed(COGLObject* object) override { renamed.push_back(object->name); }
  void OnLightRenamed(COGLLight* light) override { renamed.push_back(light->name); }
  void OnObjectRemoved(COGLObject* object) override { removed.push_back(object); }
  void OnLightRemoved(COGLLight* light) override { removed.push_back(light); }
  void OnSelectionChanged() override { ++selectionChanges; }
  void OnTextureAdded(COGLTexture2D* texture) override { texturesAdded.push_back(texture); }
  void OnTextureRemoved(COGLTexture2D* texture) override { texturesRemoved.push_back(texture); }

  std::vector<std::string> renamed;
  // Objects and lights mixed, as addresses to compare; nothing here keeps them alive.
  std::vector<const void*> removed;
  std::vector<COGLTexture2D*> texturesAdded;
  std::vector<COGLTexture2D*> texturesRemoved;
  int selectionChanges = 0;
};

}  // namespace lvxtest
