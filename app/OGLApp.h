#pragma once
#include <memory>

#include "platform/WinApp.h"

class QMainWindow;
class CBlankView;

class COGLApp : public CWinApp {
 public:
  COGLApp(int& argc, char** argv);
  ~COGLApp() override;

  bool InitInstance() override;
  bool OnIdle(long count) override;

 private:
  std::unique_ptr<QMainWindow> mainWindow;
  std::unique_ptr<CBlankView> view;
};
