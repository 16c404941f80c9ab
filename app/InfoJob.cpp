#include "app/InfoJob.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>

#include "app/HeadlessSession.h"
#include "assets/OGLImage.h"
#include "scene/OGLMD2.h"
#include "assets/OGLPakFile.h"
#include "core/FileExtension.h"
#include "platform/TreeCtrl.h"

namespace {

// Strips and fans of the command list, and the triangles they draw.
void CountCommands(const COGLMD2& model, long& commands, long& triangles) {
  commands = triangles = 0;
  for (std::int64_t p = 0; p < model.glCommandCount;) {
    const std::int32_t count = model.glCommands[p];
    if (count == 0) break;
    const std::int64_t vertices = count < 0 ? -std::int64_t{count} : count;
    ++commands;
    triangles += static_cast<long>(std::max<std::int64_t>(0, vertices - 2));
    p += 1 + 3 * vertices;
  }
}

bool WriteModelInfo(const std::string& path, std::ostream& out) {
  COGLMD2 model;
  // The model is named after its folder, which a relative path may not show.
  model.LoadFromFile(std::filesystem::absolute(path).string());
  if (!model.loaded) return false;
  long commands = 0, triangles = 0;
  CountCommands(model, commands, triangles);
  out << "type: model\n";
  out << "name: " << model.name << "\n";
  out << "frames: " << model.frameCount << "\n";
  out << "glcommands: " << commands << "\n";
  out << "triangles: " << triangles << "\n";
  for (const auto& animation : model.animations)
    out << "animation: " << animation->name << " " << animation->firstFrame << " "
        << animation->frameCount << "\n";
  for (std::size_t i = 0; i < model.skinNames.size(); ++i) {
    out << "skin: " << model.skinNames[i] << (model.skinsFound[i] ? " found" : " missing") << "\n";
    if (!model.skinFiles[i].empty()) out << "skinfile: " << model.skinFiles[i] << "\n";
  }
  return true;
}

bool WriteArchiveInfo(const std::string& path, std::ostream& out) {
  COGLPakFile pak;
  if (!pak.Open(path)) return false;
  out << "type: archive\n";
  out << "entries: " << pak.entryCount << "\n";
  CTreeCtrl tree;
  pak.BuildTree(&tree);
  // Depth first, in the tree's order: every folder item that carries a model.
  std::function<void(HTREEITEM, const std::string&)> walk = [&](HTREEITEM item,
                                                                const std::string& prefix) {
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
      const std::string folder = prefix + tree.GetItemText(item);
      if (auto* entry = reinterpret_cast<PakEntry*>(tree.GetItemData(item)))
        out << "folder: " << folder << " " << COGLPakFile::EntryName(*entry) << "\n";
      walk(tree.GetChildItem(item), folder + "/");
    }
  };
  walk(tree.GetRootItem(), "");
  return true;
}

bool WritePictureInfo(const std::string& path, std::ostream& out) {
  COGLImage image;
  if (!image.Load(path, false)) return false;
  out << "type: picture\n";
  out << "size: " << image.width << "x" << image.height << "\n";
  return true;
}
}  // namespace

int RunInfoJob(int& argc, char** argv, const CCommandLine& line) {
  CHeadlessSession session(argc, argv);
  if (!session.CreateView()) return 1;
  return WriteInfo(line, std::cout);
}

int WriteInfo(const CCommandLine& line, std::ostream& out) {
  int status = 0;
  for (const std::string& path : line.files) {
    out << "file: " << path << "\n";
    const std::string extension = LowerExtension(path);
    bool loaded = false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
      std::cerr << "Error opening file\n";
    } else if (extension == ".md2") {
      loaded = WriteModelInfo(path, out);
    } else if (extension == ".pak" || extension == ".pk3") {
      loaded = WriteArchiveInfo(path, out);
    } else if (extension == ".pcx" || extension == ".bmp" || COGLImage::ReaderFormat(extension)) {
      loaded = WritePictureInfo(path, out);
    } else {
      std::cerr << "lumivex: " << path << ": not a model, archive or picture\n";
    }
    out << "status: " << (loaded ? "ok" : "failed") << "\n";
    if (!loaded) status = 1;
  }
  out.flush();
  return status;
}
