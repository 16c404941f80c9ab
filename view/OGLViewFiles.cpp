// The view's file routing: models and archives opened by the user.
#include <functional>

#include "core/FileExtension.h"
#include "core/Hub.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

// Compares the extension in lower case, so case in the name does not matter, and ignores files of
// other kinds. Models reach the recent file list through LoadModel, archives here once they have
// opened.
void COGLView::OpenFile(const std::string& path) {
  const std::string extension = LowerExtension(path);
  if (extension == ".md2") {
    LoadModel(path);
  } else if (extension == ".pak" || extension == ".pk3") {
    if (scene == nullptr) return;
    MakeCurrent();
    const bool opened = scene->LoadPakFile(path);
    ReleaseCurrent();
    if (!opened) return;
    Hub().AddToRecentFileList(path);
    Hub().ShowPakTree();
  }
}

bool COGLView::LoadModel(const std::string& path) {
  if (!AddLoadedModel([&](COGLMD2& model) { model.LoadFromFile(path); })) return false;
  Hub().AddToRecentFileList(path);
  Invalidate();
  return true;
}

// Adds nothing to the recent file list, as the entry is not opened by a path of its own.
bool COGLView::LoadModelFromPak(COGLPakFile* pak, PakEntry* entry) {
  if (!AddLoadedModel([&](COGLMD2& model) { model.LoadFromPak(pak, entry); })) return false;
  Invalidate();
  return true;
}

// Shared by both loaders. load returns nothing, so the model's loaded flag tells whether it
// worked; a failed model is deleted before the scene or the tree has seen it.
bool COGLView::AddLoadedModel(const std::function<void(COGLMD2&)>& load) {
  if (scene == nullptr) return false;
  MakeCurrent();
  auto* model = new COGLMD2();
  load(*model);
  ReleaseCurrent();
  if (!model->loaded) {
    delete model;
    return false;
  }
  scene->AddObject(model);
  Hub().AddObjectToSceneTree(model);
  AddAndSelect(model);
  return true;
}
