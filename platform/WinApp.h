#pragma once
// The application object. An idle pass runs once the event queue empties after
// user input (or RequestIdle), then again on a timer paced to the display rate
// while OnIdle keeps asking for them; with nothing to do, nothing wakes the
// program.
#include <memory>
#include <string>
#include <vector>

#include "platform/CmdTarget.h"

class QApplication;
class QTimer;
class CIdleInputFilter;

class CWinApp : public CCmdTarget {
 public:
  CWinApp(int& argc, char** argv);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  static CWinApp* Instance() { return instance; }

  // Start-up; false ends the program before the event loop.
  virtual bool InitInstance() { return true; }
  // One idle pass; return true to be asked again.
  virtual bool OnIdle(long count);
  virtual int ExitInstance() { return 0; }

  // Runs InitInstance, then the event loop; returns the exit code.
  int Run();
  // Ends the event loop, or, asked before it runs (while InitInstance still
  // opens files and repaints), keeps it from starting.
  void Quit();
  // Asks for idle passes to resume (after input or a change that animates).
  void RequestIdle();
  // Milliseconds between idle passes (the display's frame interval).
  int IdleInterval() const;
  // Idle passes run so far.
  long IdlePasses() const { return idlePasses; }

  const std::vector<std::string>& Arguments() const { return arguments; }

 private:
  void IdleTick();

  static CWinApp* instance;
  std::unique_ptr<QApplication> application;
  std::unique_ptr<QTimer> idleTimer;
  std::unique_ptr<CIdleInputFilter> inputFilter;
  std::vector<std::string> arguments;
  long idleCount = 0;
  long idlePasses = 0;
  bool looping = false;
  bool quitBeforeLoop = false;
};
