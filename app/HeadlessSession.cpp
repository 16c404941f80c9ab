/*
 * Starts Qt without a display, creates one OpenGL view, loads a model into it and finds that
 * model's animations by name. CreateView has to succeed before LoadModel, which works through the
 * view and its scene. While the session lasts, the program's hub is one that forwards its calls to
 * this view; it is installed before the view's context is created and withdrawn before the hub is
 * freed.
 */
#include "app/HeadlessSession.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/ArchiveEntry.h"
#include "app/CommandLine.h"
#include "assets/OGLPakFile.h"
#include "core/Hub.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {
// The active view of a session is its one windowless view.
class CHeadlessHub : public CHub {
 public:
  explicit CHeadlessHub(COGLView* view) : view(view) {}
  COGLView* ActiveView() override { return view; }
  bool MakeActiveViewCurrent() override { return view->MakeCurrent(); }
  void ReleaseActiveViewCurrent() override { view->ReleaseCurrent(); }
  void ApplyActiveTextureQuality(COGLTexture2D* texture) override {
    if (view->scene) view->scene->ApplyTextureQuality(texture);
  }

 private:
  COGLView* view;
};
}  // namespace

CHeadlessSession::CHeadlessSession(int& argc, char** argv) {
  // No display is used even where there is one: pictures, fonts and the EGL
  // context all work on Qt's offscreen platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Qt picks its platform while the application object is constructed, so the variable has to be
  // set by then.
  application = std::make_unique<QApplication>(argc, argv);
}

CHeadlessSession::~CHeadlessSession() {
  // The view goes first, while the hub is still installed and the application still exists.
  view.reset();
  SetHub(nullptr);
  hub.reset();
}

bool CHeadlessSession::CreateView() {
  auto created = std::make_unique<COGLView>();
  hub = std::make_unique<CHeadlessHub>(created.get());
  SetHub(hub.get());
  if (!created->OnCreateHeadless()) {
    // The new view is destroyed on return, so the hub pointing to it is withdrawn first.
    SetHub(nullptr);
    std::fprintf(stderr, "lumivex: no OpenGL context could be created without a display\n");
    return false;
  }
  view = std::move(created);
  view->OnInitialUpdate();
  return true;
}

COGLMD2* CHeadlessSession::LoadModel(const CCommandLine& line) {
  // Only the first file and the first entry are used; the line must name at least one file.
  messages.SetSubject(line.files.front(), line.entries.empty() ? "" : line.entries.front());
  const std::string path = std::filesystem::absolute(line.files.front()).string();
  bool loaded = false;
  view->attachParts = line.attachments;
  if (line.entries.empty()) {
    loaded = view->LoadModel(path);
  } else if (view->scene != nullptr && view->scene->LoadPakFile(path)) {
    COGLPakFile* pak = view->scene->pakFile.get();
    PakEntry* entry = FindNamedEntry(*pak, line.entries.front());
    loaded = entry != nullptr && view->LoadModelFromPak(pak, entry);
  }
  // The model just loaded is taken to be the scene's last object. An object of another type gives
  // null, the same result as a failed load.
  return loaded ? dynamic_cast<COGLMD2*>(view->scene->objects.back()) : nullptr;
}

// Compares without regard to case, also beyond ASCII; when several names match, the first in the
// model's order is returned.
COGLMD2Animation* FindAnimation(const COGLMD2& model, const std::string& name) {
  const QString wanted = QString::fromStdString(name);
  for (const auto& animation : model.animations)
    if (QString::fromStdString(animation->name).compare(wanted, Qt::CaseInsensitive) == 0)
      return animation.get();
  return nullptr;
}

std::string NoSuchAnimation(const COGLMD2& model, const CCommandLine& line,
                            const std::string& name) {
  std::string names;
  for (const auto& animation : model.animations)
    names += (names.empty() ? "" : ", ") + animation->name;
  return line.files.front() + " has no animation \"" + name + "\"; its animations are " + names;
}
