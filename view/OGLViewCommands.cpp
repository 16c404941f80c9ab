// The view's file routing: models and archives opened by the user.
#include <algorithm>
#include <cctype>
#include <filesystem>

#include "assets/OGLMD2.h"
#include "core/Hub.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {
std::string LowerExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}
}  // namespace

void COGLView::OpenFile(const std::string& path) {
  const std::string extension = LowerExtension(path);
  if (extension == ".md2") {
    LoadModel(path);
  } else if (extension == ".pak") {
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
  if (scene == nullptr) return false;
  MakeCurrent();
  auto* model = new COGLMD2();
  model->LoadFromFile(path);
  ReleaseCurrent();
  if (!model->loaded) {
    delete model;
    return false;
  }
  scene->AddObject(model);
  Hub().AddObjectToSceneTree(model);
  AddAndSelect(model);
  Hub().AddToRecentFileList(path);
  Invalidate();
  return true;
}

bool COGLView::LoadModelFromPak(COGLPakFile* pak, PakEntry* entry) {
  if (scene == nullptr) return false;
  MakeCurrent();
  auto* model = new COGLMD2();
  model->LoadFromPak(pak, entry);
  ReleaseCurrent();
  if (!model->loaded) {
    delete model;
    return false;
  }
  scene->AddObject(model);
  Hub().AddObjectToSceneTree(model);
  AddAndSelect(model);
  Invalidate();
  return true;
}
