#include "app/InfoJob.h"

#include <QCoreApplication>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "app/ArchiveEntry.h"
#include "app/ConsoleMessages.h"
#include "app/InfoFacts.h"
#include "app/InfoPictures.h"
#include "assets/MD2Animations.h"
#include "assets/MD2Assembly.h"
#include "assets/MD2File.h"
#include "assets/MD2ModelName.h"
#include "assets/OGLImage.h"
#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "assets/SkinLookup.h"
#include "core/FileExtension.h"
#include "platform/LoadFailure.h"
#include "platform/MessageBox.h"
#include "platform/OutsideFile.h"

namespace {

// Strips and fans of the command list, and the triangles they draw.
void CountCommands(const CMD2File& model, long& commands, long& triangles) {
  commands = triangles = 0;
  const std::int32_t* words = model.Commands();
  for (std::int64_t p = 0; p < model.CommandCount();) {
    const std::int32_t count = words[p];
    if (count == 0) break;
    const std::int64_t vertices = count < 0 ? -std::int64_t{count} : count;
    ++commands;
    triangles += static_cast<long>(std::max<std::int64_t>(0, vertices - 2));
    p += 1 + 3 * vertices;
  }
}

// What a model read from path (a file or an archive entry) holds. Skins are
// looked up, not decoded: findSkin gives the file or entry a skin name leads
// to, or nothing.
CModelFacts ModelFacts(const CMD2File& model, const std::string& path, COGLPakFile* pak,
                       const std::function<std::string(const std::string&)>& findSkin) {
  CModelFacts facts;
  facts.name = MD2ModelName(path).value_or("md2");
  facts.frames = model.FrameCount();
  CountCommands(model, facts.glcommands, facts.triangles);
  // A model without usable strips and fans is drawn from its triangle list.
  if (model.TriangleCorners() != nullptr) facts.triangles = model.TriangleCount();
  for (const CMD2FrameRun& run :
       MD2Animations(model, ReadMD2AnmBeside(path, pak, model.FrameCount())))
    facts.animations.push_back({run.name, run.first, run.count, run.fps});
  for (std::int32_t i = 0; i < model.SkinCount(); ++i) {
    std::string name = model.SkinName(i);
    std::string skinFile = findSkin(name);
    const bool found = !skinFile.empty();
    std::string label = SkinDisplayName(name, static_cast<std::size_t>(i));
    facts.skins.push_back({std::move(name), std::move(label), found, std::move(skinFile)});
  }
  const std::optional<CMD2Tags> tags = ReadMD2TagsBeside(path, pak);
  if (tags) facts.tags = tags->names;
  for (CMD2AttachmentPlan& plan :
       PlanMD2Attachments(path, pak, tags ? &*tags : nullptr, model.FrameCount(), true))
    facts.attachments.push_back({std::move(plan.tag), std::move(plan.model)});
  return facts;
}

// The reader's refusal goes out as the loaders' messages do.
void SayRefusal(const CMD2File& model) { ReportLoadFailure(model.Failure()); }

void ReadModel(const std::string& given, CFileFacts& file) {
  // The model is named after its folder, which a relative path may not show.
  const std::string path = std::filesystem::absolute(given).string();
  CMD2File model;
  if (!model.ReadFromPath(path)) return SayRefusal(model);
  file.facts = ModelFacts(model, path, nullptr, [folder = FolderOf(path)](const std::string& skin) {
    return FindSkinFile(skin, folder);
  });
}

void ReadEntryModel(COGLPakFile& pak, const PakEntry& entry, CFileFacts& file) {
  CMD2File model;
  if (!model.ReadFromPak(pak, entry)) return SayRefusal(model);
  const std::string name = pak.EntryName(entry);
  file.facts = ModelFacts(model, name, &pak, [&](const std::string& skin) {
    const PakEntry* found = FindSkinEntry(pak, skin, name);
    return found == nullptr ? std::string() : pak.EntryName(*found);
  });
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
          if (item.entry != nullptr) facts.folders.push_back({folder, pak.EntryName(*item.entry)});
          walk(item.children, folder + "/");
        }
      };
  walk(folders.TopLevel(), "");
  for (std::int32_t i = 0; i < pak.entryCount; ++i) {
    std::string name = pak.EntryName(pak.directory[i]);
    if (LowerExtension(name) == ".md2") facts.models.push_back(std::move(name));
  }
  for (auto& [name, reason] : pak.SkippedEntries()) facts.skipped.push_back({name, reason});
  file.facts = std::move(facts);
}

void KeepPicture(const std::optional<CPictureFacts>& facts, CFileFacts& file) {
  if (facts) file.facts = *facts;
}

// A block that failed says why: the first message about it, or, when the
// reader said nothing, that it could not be read.
void NoteFailure(CFileFacts& file, const std::string& firstMessage) {
  if (file.Loaded()) return;
  file.error = firstMessage.empty() ? "could not be read" : firstMessage;
}

CFileFacts ReadFile(const std::string& path, const CPictureReaders* pictures,
                    CConsoleMessages& messages) {
  CFileFacts file{path, {}, {}, {}};
  messages.SetSubject(path);
  const std::string extension = LowerExtension(path);
  CLoadFailure failure;
  if (!IsOutsideFileReadable(path, failure))
    ReportLoadFailure(failure);
  else if (extension == ".md2")
    ReadModel(path, file);
  else if (extension == ".pak" || extension == ".pk3")
    ReadArchive(path, file);
  else if (pictures != nullptr && COGLImage::IsPictureExtension(extension))
    KeepPicture(pictures->file(path), file);
  else
    AfxMessageBox("not a model, archive or picture");
  NoteFailure(file, messages.FirstMessage());
  return file;
}

void ReadEntry(COGLPakFile& pak, const PakEntry& entry, const CPictureReaders* pictures,
               CFileFacts& file) {
  const std::string extension = LowerExtension(file.entry);
  if (extension == ".md2")
    ReadEntryModel(pak, entry, file);
  else if (pictures != nullptr && COGLImage::IsPictureExtension(extension))
    KeepPicture(pictures->entry(pak, entry, extension), file);
  else
    AfxMessageBox("not a model or picture");
}

// The entries named on the command line, each read from the one archive.
std::vector<CFileFacts> ReadEntries(const std::string& path, const std::vector<std::string>& names,
                                    const CPictureReaders* pictures, CConsoleMessages& messages) {
  std::vector<CFileFacts> files;
  COGLPakFile pak;
  messages.SetSubject(path);
  const bool opened = pak.Open(path);
  const std::string archiveError = messages.FirstMessage();
  for (const std::string& name : names) {
    CFileFacts& file = files.emplace_back(CFileFacts{path, name, {}, {}});
    if (!opened) {
      NoteFailure(file, archiveError);
      continue;
    }
    messages.SetSubject(path, name);
    if (PakEntry* entry = FindNamedEntry(pak, name)) ReadEntry(pak, *entry, pictures, file);
    NoteFailure(file, messages.FirstMessage());
  }
  return files;
}
}  // namespace

bool NamesPictures(const CCommandLine& line) {
  const std::vector<std::string>& names = line.entries.empty() ? line.files : line.entries;
  return std::any_of(names.begin(), names.end(), [](const std::string& name) {
    return COGLImage::IsPictureExtension(LowerExtension(name));
  });
}

int RunInfoJob(int& argc, char** argv, const CCommandLine& line, const CPictureReaders* pictures) {
  // Reading files needs no display, fonts or GL context. Models and archives
  // need no application object either (it costs a short run a tenth of its
  // time); the picture decoders find their format plugins through one.
  CConsoleMessages messages;
  std::optional<QCoreApplication> application;
  if (pictures != nullptr) application.emplace(argc, argv);
  return WriteInfo(line, std::cout, pictures, messages);
}

int WriteInfo(const CCommandLine& line, std::ostream& out, const CPictureReaders* pictures,
              CConsoleMessages& messages) {
  std::vector<CFileFacts> files;
  const auto print = [&](const CFileFacts& file) {
    // Text goes out file by file, so each block meets its loader's messages.
    if (!line.json) WriteInfoText(file, out);
  };
  if (!line.entries.empty()) {
    files = ReadEntries(line.files.front(), line.entries, pictures, messages);
    for (const CFileFacts& file : files) print(file);
  } else {
    for (const std::string& path : line.files)
      print(files.emplace_back(ReadFile(path, pictures, messages)));
  }
  if (line.json) out << InfoJson(files);
  out.flush();
  const bool all =
      std::all_of(files.begin(), files.end(), [](const auto& f) { return f.Loaded(); });
  return all ? 0 : 1;
}
