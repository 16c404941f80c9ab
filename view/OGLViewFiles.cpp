// The view's file routing: models and archives opened by the user.
#include <filesystem>
#include <functional>
#include <string>

#include "assets/OGLPakFile.h"
#include "core/FileExtension.h"
#include "core/Hub.h"
#include "platform/LoadFailure.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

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
    // The log names each entry and why; the user should know to look.
    if (const std::size_t skipped = scene->pakFile->SkippedEntries().size(); skipped > 0)
      Hub().ShowStatusMessage(skipped == 1 ? "1 entry was left out; see the log"
                                           : std::to_string(skipped) +
                                                 " entries were left out; see the log");
  } else {
    // Named on the command line or chosen under "All Files": say why it is
    // left out rather than skip it in silence.
    std::error_code error;
    const bool folder = std::filesystem::is_directory(path, error);
    ReportLoadFailure({"Not a model or archive (.md2, .pak, .pk3), so not opened", path, "",
                       folder ? "Is a folder" : ""});
  }
}

bool COGLView::LoadModel(const std::string& path) {
  if (!AddLoadedModel([&](COGLMD2& model) { model.LoadFromFile(path); })) return false;
  Hub().AddToRecentFileList(path);
  Invalidate();
  return true;
}

bool COGLView::LoadModelFromPak(COGLPakFile* pak, PakEntry* entry, const std::string& name) {
  const auto load = [&](COGLMD2& model) {
    model.LoadFromPak(pak, entry);
    if (!name.empty()) model.name = name;
  };
  if (!AddLoadedModel(load)) return false;
  Invalidate();
  return true;
}

bool COGLView::AddLoadedModel(const std::function<void(COGLMD2&)>& load) {
  if (scene == nullptr) return false;
  MakeCurrent();
  auto* model = new COGLMD2();
  load(*model);
  if (attachParts) model->Assemble(assembleHeads);
  ReleaseCurrent();
  if (!model->loaded) {
    delete model;
    return false;
  }
  scene->AddObject(model);
  AddAndSelect(model);
  FrameLoneModel(*model);
  return true;
}
