#pragma once
// What the view benchmarks share: a windowless view made current, with the
// settings it writes back kept in a temporary folder instead of the user's,
// and the GL renderer named in the benchmark's context.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <string>

#include "app/HeadlessSession.h"
#include "platform/GL.h"
#include "platform/Profile.h"
#include "view/OGLView.h"

class CBenchView {
 public:
  CBenchView(int& argc, char** argv) : session(argc, argv) {
    SetProfileFile(Path("settings.ini"));
    if (session.CreateView() && session.View()->MakeCurrent()) {
      view = session.View();
      benchmark::AddCustomContext("GL_RENDERER", GLString(GL_RENDERER));
      benchmark::AddCustomContext("GL_VERSION", GLString(GL_VERSION));
    }
  }
  // The session deletes the scene with the context current.
  ~CBenchView() {
    if (view) view->ReleaseCurrent();
  }

  // Null when no context could be had.
  COGLView* View() const { return view; }
  std::string Path(const std::string& name) const {
    return folder.filePath(QString::fromStdString(name)).toStdString();
  }

 private:
  static std::string GLString(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text != nullptr ? text : "?";
  }

  QTemporaryDir folder;
  CHeadlessSession session;
  COGLView* view = nullptr;
};
