#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnvironment.h"

namespace {

// An X server of the test's own with 256 colours, where no widget can paint.
class CEightBitDisplay {
 public:
  CEightBitDisplay() {
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "640x480x8", "-nolisten", "tcp"});
    while (server.waitForReadyRead(10000)) {
      name += server.readAllStandardOutput();
      if (name.endsWith('\n')) break;
    }
    name = ":" + name.trimmed();
  }
  ~CEightBitDisplay() {
    server.kill();
    server.waitForFinished();
  }
  QString Name() const { return name; }

 private:
  QProcess server;
  QString name;
};

TEST(StartupRefusalTest, ADisplayOf256ColoursIsRefusedOnStandardErrorAndTheProgramEnds) {
  const CEightBitDisplay display;
  ASSERT_GT(display.Name().size(), 1);
  const lvxtest::RunResult run = lvxtest::RunProgram(
      QStringLiteral(LUMIVEX_BINARY), {}, {{"DISPLAY", display.Name()}}, lvxtest::Display::Test);
  EXPECT_NE(run.status, -1) << "the program waited for a box nobody can see";
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.err.find("You must run this program with more than 256 colors.  Please change the "
                         "display setting and try again."),
            std::string::npos)
      << run.err;
}

// Without OpenGL the program first says why and what to try; the box waits for
// the user, so the test reads standard error and then ends the program.
TEST(StartupRefusalTest, WithoutOpenGLTheFirstMessageSaysWhatToTry) {
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_XCB_GL_INTEGRATION", "none");  // Qt offers no OpenGL at all
  environment.insert("LVX_SETTINGS_FILE", QString::fromStdString(lvxtest::TempPath("gl.ini")));
  environment.insert("LVX_DEBUG_LOG", QString::fromStdString(lvxtest::TempPath("gl-log.txt")));
  program.setProcessEnvironment(environment);
  program.setReadChannel(QProcess::StandardError);
  program.start(QStringLiteral(LUMIVEX_BINARY), {});
  std::string err;
  while (err.find("graphics driver.") == std::string::npos && program.waitForReadyRead(30000))
    err += program.readAllStandardError().toStdString();
  program.kill();
  program.waitForFinished();
  const std::size_t said = err.find("OpenGL could not be started");
  ASSERT_NE(said, std::string::npos) << err;
  for (const char* hint : {"LIBGL_ALWAYS_SOFTWARE=1", "ForceSWRender=1", "graphics driver"})
    EXPECT_NE(err.find(hint, said), std::string::npos) << hint;
  // The general text comes only after it.
  EXPECT_EQ(err.find("Failed to create empty document."), std::string::npos);
}

}  // namespace
