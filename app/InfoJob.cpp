#include "app/InfoJob.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>

#include "app/ArchiveEntry.h"
#include "app/ConsoleMessages.h"
#include "app/InfoFacts.h"
#include "assets/OGLImage.h"
#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "core/FileExtension.h"
#include "scene/OGLMD2.h"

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

CModelFacts ModelFacts(const COGLMD2& model) {
  CModelFacts facts;
  facts.name = model.name;
  facts.frames = model.frameCount;
  CountCommands(model, facts.glcommands, facts.triangles);
  // A model without usable strips and fans is drawn from its triangle list.
  if (model.triangleCorners) facts.triangles = model.triangleCount;
  for (const auto& animation : model.animations)
    facts.animations.push_back({animation->name, animation->firstFrame, animation->frameCount});
  for (std::size_t i = 0; i < model.skinNames.size(); ++i)
    facts.skins.push_back({model.skinNames[i], model.skinsFound[i], model.skinFiles[i]});
  return facts;
}

void ReadModel(const std::string& path, CFileFacts& file) {
  COGLMD2 model;
  // The model is named after its folder, which a relative path may not show.
  model.LoadFromFile(std::filesystem::absolute(path).string());
  if (model.loaded) file.facts = ModelFacts(model);
}

void ReadArchive(const std::string& path, CFileFacts& file) {
  COGLPakFile pak;
  if (!pak.Open(path)) return;
  CArchiveFacts facts;
  facts.entries = pak.entryCount;
  // Depth first, in the tree's order: every folder that carries a model.
  const CPakTree folders = pak.ModelFolders();
  std::function<void(const std::vector<std::size_t>&, const std::string&)> walk =
      [&](const std::vector<std::size_t>& nodes, const std::string& prefix) {
        for (const std::size_t node : nodes) {
          const CPakTree::Node& item = folders.At(node);
          const std::string folder = prefix + item.text;
          if (item.entry != nullptr)
            facts.folders.push_back({folder, pak.EntryName(*item.entry)});
          walk(item.children, folder + "/");
        }
      };
  walk(folders.TopLevel(), "");
  file.facts = std::move(facts);
}

void ReadPicture(const std::string& path, CFileFacts& file) {
  COGLImage image;
  if (image.Load(path, false)) file.facts = CPictureFacts{image.width, image.height};
}

bool IsPicture(const std::string& extension) {
  return extension == ".pcx" || extension == ".bmp" || COGLImage::ReaderFormat(extension);
}

CFileFacts ReadFile(const std::string& path) {
  CFileFacts file{path, {}, {}};
  const std::string extension = LowerExtension(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error))
    std::cerr << "Error opening file\n";
  else if (extension == ".md2")
    ReadModel(path, file);
  else if (extension == ".pak" || extension == ".pk3")
    ReadArchive(path, file);
  else if (IsPicture(extension))
    ReadPicture(path, file);
  else
    std::cerr << "lumivex: " << path << ": not a model, archive or picture\n";
  return file;
}

// The entries named on the command line, each read from the one archive.
std::vector<CFileFacts> ReadEntries(const std::string& path,
                                    const std::vector<std::string>& names) {
  std::vector<CFileFacts> files;
  COGLPakFile pak;
  const bool opened = pak.Open(path);
  for (const std::string& name : names) {
    CFileFacts& file = files.emplace_back(CFileFacts{path, name, {}});
    if (!opened) continue;
    PakEntry* entry = FindNamedEntry(pak, name);
    const std::string extension = LowerExtension(name);
    if (entry == nullptr) continue;
    if (extension == ".md2") {
      COGLMD2 model;
      model.LoadFromPak(&pak, entry);
      if (model.loaded) file.facts = ModelFacts(model);
    } else if (IsPicture(extension)) {
      COGLImage image;
      std::FILE* handle = pak.AcquireFile();
      if (handle != nullptr && pak.IsEntryInside(*entry) &&
          image.LoadFromPak(handle, entry->filePos, entry->fileLen, false, extension))
        file.facts = CPictureFacts{image.width, image.height};
      pak.ReleaseFile(handle);
    } else {
      std::cerr << "lumivex: " << name << ": not a model or picture\n";
    }
  }
  return files;
}
}  // namespace

int RunInfoJob(int& argc, char** argv, const CCommandLine& line) {
  // Reading files needs no display, fonts or GL context: skins are decoded
  // but never uploaded, and a core application starts in a fraction of the
  // time a GUI one takes.
  CConsoleMessages messages;
  QCoreApplication application(argc, argv);
  return WriteInfo(line, std::cout);
}

int WriteInfo(const CCommandLine& line, std::ostream& out) {
  std::vector<CFileFacts> files;
  const auto print = [&](const CFileFacts& file) {
    // Text goes out file by file, so each block meets its loader's messages.
    if (!line.json) WriteInfoText(file, out);
  };
  if (!line.entries.empty()) {
    files = ReadEntries(line.files.front(), line.entries);
    for (const CFileFacts& file : files) print(file);
  } else {
    for (const std::string& path : line.files) print(files.emplace_back(ReadFile(path)));
  }
  if (line.json) out << InfoJson(files);
  out.flush();
  const bool all =
      std::all_of(files.begin(), files.end(), [](const auto& f) { return f.Loaded(); });
  return all ? 0 : 1;
}
