#pragma once
// What the command-line jobs share: a GUI application on Qt's offscreen
// platform when no display is wanted, messages printed on standard error, and
// a view without a window whose context needs no display.
#include <memory>

#include "app/ConsoleMessages.h"

class QGuiApplication;
class COGLView;
class CHub;

class CHeadlessSession {
 public:
  CHeadlessSession(int& argc, char** argv);
  ~CHeadlessSession();
  CHeadlessSession(const CHeadlessSession&) = delete;
  CHeadlessSession& operator=(const CHeadlessSession&) = delete;

  // Creates the view, its context and its scene; false (with a message on
  // standard error) when no rendering context can be had.
  bool CreateView();
  COGLView* View() const { return view.get(); }
  CConsoleMessages& Messages() { return messages; }

 private:
  CConsoleMessages messages;
  std::unique_ptr<QGuiApplication> application;
  std::unique_ptr<COGLView> view;
  std::unique_ptr<CHub> hub;
};
