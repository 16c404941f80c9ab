#pragma once
#include <memory>
#include <string>

#include "platform/MDIFrameWnd.h"

class CProgressCtrl;

// The main window. The floating tool windows and their relays come with the
// property pages; until then the relays of the hub do nothing.
class CMainFrame : public CMDIFrameWnd {
 public:
  CMainFrame();
  ~CMainFrame() override;

  void BeginProgress(int steps, const std::string& text);
  void EndProgress();

  std::unique_ptr<CProgressCtrl> m_pProgressCtrl;
};
