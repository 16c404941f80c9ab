/*
 * Starts a program as a child process, waits up to a minute for it and returns its exit status
 * with both output streams as strings. The child inherits this process's environment, less the
 * display variables unless the test's display is asked for.
 */
#include "tests/support/ProgramRun.h"

#include <QProcess>
#include <QProcessEnvironment>

#include "tests/support/TestEnvironment.h"

namespace lvxtest {

RunResult RunProgram(const QString& program, const QStringList& arguments,
                     const std::vector<std::pair<QString, QString>>& variables, Display display) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (display == Display::None) {
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
  }
  environment.insert("LVX_SETTINGS_FILE", QString::fromStdString(TempPath("cli.ini")));
  environment.insert("LVX_DEBUG_LOG", QString::fromStdString(TempPath("cli-log.txt")));
  // Inserted last, so a caller's variable replaces an inherited one or either path above.
  for (const auto& [name, value] : variables) environment.insert(name, value);
  process.setProcessEnvironment(environment);
  process.start(program, arguments);
  if (!process.waitForFinished(60000)) {
    process.kill();
    // Waits for the killed child to end, so that the QProcess is not destroyed while it still
    // runs.
    process.waitForFinished();
    return {-1, "", "timed out"};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          process.readAllStandardOutput().toStdString(),
          process.readAllStandardError().toStdString()};
}

}  // namespace lvxtest
