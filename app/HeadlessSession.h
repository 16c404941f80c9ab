#pragma once
// What the command-line jobs share: a GUI application on Qt's offscreen
// platform when no display is wanted, messages printed on standard error, and
// a view without a window whose context needs no display.
#include <memory>
#include <string>

#include "app/ConsoleMessages.h"

class QGuiApplication;
class COGLMD2;
class COGLMD2Animation;
class COGLView;
class CHub;
struct CCommandLine;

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
  // Loads the job's model file, or the entry of its archive, into the view's
  // scene, where an archive stays open for the model's skins; the messages
  // are about that file from here on. Null when nothing loaded.
  COGLMD2* LoadModel(const CCommandLine& line);

 private:
  CConsoleMessages messages;
  std::unique_ptr<QGuiApplication> application;
  std::unique_ptr<COGLView> view;
  std::unique_ptr<CHub> hub;
};

// The model's animation of that name, without regard to case; null when it
// has none.
COGLMD2Animation* FindAnimation(const COGLMD2& model, const std::string& name);
// Why the command line names an animation the model lacks, with those it has.
std::string NoSuchAnimation(const COGLMD2& model, const CCommandLine& line,
                            const std::string& name);
