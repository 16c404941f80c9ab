#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/MDIFrameWnd.h"

class CProgressCtrl;
class CRecentFileList;

// The main window. The floating tool windows and their relays come with the
// property pages; until then the relays of the hub do nothing.
class CMainFrame : public CMDIFrameWnd {
 public:
  CMainFrame();
  ~CMainFrame() override;

  void BeginProgress(int steps, const std::string& text);
  void EndProgress();

  // The File menu: Open..., the recent files, Exit. The rest of the menus
  // comes with the tools and property windows.
  void CreateFileMenu(std::function<void()> onOpen,
                      std::function<void(const std::string&)> onOpenRecent,
                      const CRecentFileList* recentFiles);

  // The floating-window commands of the View menu.
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
  void TogglePropertiesWindow();
  void ToggleSceneSelector();
  void ToggleColorPicker();
  void OnUpdateFloatingWindow(CCmdUI* ui);

  std::unique_ptr<CProgressCtrl> m_pProgressCtrl;
};
