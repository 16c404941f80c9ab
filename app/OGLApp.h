#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/RecentFileList.h"
#include "platform/WinApp.h"

class CAppHub;
class CChildFrame;
class CMainFrame;
class COGLDoc;
class COGLView;

// The application: one main frame with exactly one scene window per run;
// opened files go to that window's view; idle passes step the animation.
class COGLApp : public CWinApp {
 public:
  // files are opened into the scene window once it exists, in order.
  COGLApp(int& argc, char** argv, std::vector<std::string> files = {});
  ~COGLApp() override;

  bool InitInstance() override;
  bool OnIdle(long count) override;
  int ExitInstance() override;

  // Commands (OGLAppCommands.cpp): About, New, Open, Save and Save As (always
  // disabled), Print Setup, the recent files, Exit.
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
  void OnAppAbout();
  void OnFileNew();
  void OnFileOpen();
  void OnUpdateFileSave(CCmdUI* ui);
  void OnFilePrintSetup();
  void OnOpenRecentFile(unsigned id);
  void OnUpdateRecentFile(CCmdUI* ui);
  void OnAppExit();
  // Hands the path to the scene view; null when there is none.
  COGLDoc* OpenDocumentFile(const std::string& path);
  // Opens files named together (the command line, a drop) one after the
  // other, letting the windows repaint in between. With more than one file
  // their messages come as one box at the end; all of them go to the log.
  void OpenDocumentFiles(const std::vector<std::string>& paths);

  COGLView* ActiveView() const { return view.get(); }
  CMainFrame* MainFrame() const { return mainFrame.get(); }
  CRecentFileList& RecentFiles() { return recentFiles; }

 private:
  // The scene window's paints wait while held; releasing draws at once what
  // was asked for meanwhile.
  void HoldScenePaints();
  void ReleaseScenePaints();

  std::vector<std::string> startFiles;
  bool sceneWindowCreated = false;
  CRecentFileList recentFiles{4};
  std::unique_ptr<CMainFrame> mainFrame;
  std::unique_ptr<COGLDoc> document;
  std::unique_ptr<COGLView> view;
  std::unique_ptr<CChildFrame> childFrame;
  std::unique_ptr<CAppHub> hub;
};
