// Takes the README's picture of the program: the main window with a model in
// four viewports and the floating windows open, saved as PNG. Needs an X
// server; tools/make_readme_pictures.sh runs it under Xvfb.
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"

namespace {

// The windows as a user sets them up: four viewports, and each floating window
// the program has shown (a toggle that is checked already stays so).
void ArrangeWindows(COGLApp& app) {
  QMainWindow* window = app.MainFrame()->Window();
  window->setGeometry(window->screen()->availableGeometry());
  CCommandRouter& commands = app.MainFrame()->Commands();
  commands.Execute(ID_VIEW_FOUR_VIEWPORTS);
  commands.UpdateAll();
  for (unsigned id : {ID_VIEW_PROPERTIES, ID_VIEW_SCENE_PROPERTIES, ID_VIEW_COLOR_PICKER}) {
    const QAction* action = commands.Action(id);
    if (action != nullptr && !action->isChecked()) commands.Execute(id);
  }
}

// The screen's pixels under every visible window of the program, so the GL
// viewports and floating windows outside the main window come out too.
bool SaveScreen(const std::string& path) {
  QRect area;
  for (const QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) area = area.united(widget->frameGeometry());
  QScreen* screen = QGuiApplication::primaryScreen();
  area = area.intersected(screen->geometry());
  const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  return !shot.isNull() && shot.save(QString::fromLocal8Bit(path.c_str()), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: readme_screenshot MODEL OUT.png SETTINGS.ini\n");
    return 2;
  }
  const std::string model = argv[1];
  const std::string out = argv[2];
  // Settings of its own: the user's recent files and options stay as they are.
  SetProfileFile(argv[3]);
  int qtArgc = 1;
  COGLApp app(qtArgc, argv, {model});
  bool saved = false;
  QTimer::singleShot(500, [&app] { ArrangeWindows(app); });
  // Time for the windows to lay out and the animation to run a little.
  QTimer::singleShot(3000, [&saved, &out] {
    saved = SaveScreen(out);
    QApplication::quit();
  });
  const int code = app.Run();
  if (!saved) std::fprintf(stderr, "readme_screenshot: could not write %s\n", out.c_str());
  return saved && code == 0 ? 0 : 1;
}
