#include "app/HeadlessSession.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/Hub.h"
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
  application = std::make_unique<QApplication>(argc, argv);
}

CHeadlessSession::~CHeadlessSession() {
  view.reset();
  SetHub(nullptr);
  hub.reset();
}

bool CHeadlessSession::CreateView() {
  auto created = std::make_unique<COGLView>();
  hub = std::make_unique<CHeadlessHub>(created.get());
  SetHub(hub.get());
  if (!created->OnCreateHeadless()) {
    SetHub(nullptr);
    std::fprintf(stderr, "lumivex: no OpenGL context could be created without a display\n");
    return false;
  }
  view = std::move(created);
  view->OnInitialUpdate();
  return true;
}
