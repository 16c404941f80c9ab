/*
 * Starts the application for a test and finds its actions. Messages are cleared before start-up,
 * so those read afterwards include its own.
 */
#include "tests/support/AppStart.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "platform/CommandRouter.h"
#include "platform/Profile.h"
#include "tests/support/TestEnvironment.h"

namespace lvxtest {

std::unique_ptr<COGLApp> StartApp(std::vector<std::string> files) {
  ClearMessages();
  SetProfileFile(TempPath("app.ini"));
  // Static, so the argument list outlives this call together with the returned application.
  static int argc = 1;
  static char name[] = "lumivex";
  static char* argv[] = {name, nullptr};
  auto app = std::make_unique<COGLApp>(argc, argv, std::move(files));
  EXPECT_TRUE(app->InitInstance());
  return app;
}

QAction* CommandAction(COGLApp& app, unsigned id) {
  // Gives null when no action has that name.
  return app.MainFrame()->Window()->findChild<QAction*>(CommandObjectName(id));
}

}  // namespace lvxtest
