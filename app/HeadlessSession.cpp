#include "app/HeadlessSession.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/Hub.h"
#include "platform/MessageBox.h"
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

namespace {
// Scripts read standard error for the loaders' messages; Qt's own notes about
// the session (runtime folders, fonts) are left out.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
}  // namespace

CHeadlessSession::CHeadlessSession(int& argc, char** argv) {
  qInstallMessageHandler(QuietQtMessages);
  // No display is used even where there is one: pictures, fonts and the EGL
  // context all work on Qt's offscreen platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  application = std::make_unique<QApplication>(argc, argv);
  SetMessageSink([](const std::string& text, unsigned type) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
  });
}

CHeadlessSession::~CHeadlessSession() {
  view.reset();
  SetHub(nullptr);
  hub.reset();
  SetMessageSink({});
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
