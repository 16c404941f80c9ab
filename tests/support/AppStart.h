#pragma once
// The program's application object started inside the test's QApplication,
// with a settings file of its own and no messages recorded yet.
#include <memory>
#include <string>
#include <vector>

class COGLApp;
class QAction;

namespace lvxtest {

std::unique_ptr<COGLApp> StartApp(std::vector<std::string> files = {});
// The main frame's action for a command id (found by its object name).
QAction* CommandAction(COGLApp& app, unsigned id);

}  // namespace lvxtest
