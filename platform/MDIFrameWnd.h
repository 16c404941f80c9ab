#pragma once
// The main window: menu bar, tool bar, status bar with panes, and the MDI area
// holding the child frames. Print preview takes the MDI area's place.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/CmdTarget.h"

class CCommandRouter;

class QMainWindow;
class QMdiArea;
class QRect;
class QStackedWidget;
class CPreviewView;
class CStatusBar;
struct CPrintPreviewState;

class CMDIFrameWnd : public CCmdTarget {
 public:
  CMDIFrameWnd();
  virtual ~CMDIFrameWnd();
  CMDIFrameWnd(const CMDIFrameWnd&) = delete;
  CMDIFrameWnd& operator=(const CMDIFrameWnd&) = delete;

  QMainWindow* Window() const { return window.get(); }
  QMdiArea* MdiArea() const { return mdiArea; }
  CStatusBar& StatusBar() const { return *statusBar; }
  // The frame's commands: one action per command id, routed to the targets
  // of the active window (see CommandRouter.h).
  CCommandRouter& Commands() const { return *commands; }

  void SetWindowText(const std::string& text);
  std::string GetWindowText() const;
  // Pane 0 is the message pane; the others come from the status bar's indicators.
  void SetPaneText(int pane, const std::string& text);
  // What the message pane shows when no prompt or progress text is there;
  // an empty pane text shows it too.
  void SetIdleMessage(const std::string& text);
  const std::string& GetIdleMessage() const { return idleMessage; }
  // A menu or tool bar prompt (empty when the pointer leaves the item).
  void OnStatusTip(const std::string& prompt);
  void ShowMaximized();
  // The area the bars leave free inside the frame (the MDI area), on the screen.
  QRect GetFreeAreaRect() const;

  // A bar the frame shows and hides by its control id (59392..59423).
  void AddControlBar(unsigned id, QWidget* bar);
  // Hides (entering) or brings back (leaving) the control bars, the menu, the
  // keys and the floating windows around a print preview; see the state.
  virtual void SetPreviewMode(bool entering, CPrintPreviewState* state);
  // Shows preview in place of the MDI area; the frame owns it until it ends.
  void ShowPreview(std::unique_ptr<CPreviewView> preview);
  // Puts the MDI area back; the preview is deleted once its events are done.
  void EndPreview();
  CPreviewView* PreviewView() const { return preview.get(); }

  // The desktop's colours changed; a frame passes it on to its views.
  virtual void OnPaletteChanged() {}

  // The window is asked to close; false keeps it open. The frame ends a
  // print preview first.
  virtual bool OnClose();

 private:
  void RestoreMaximisedChild();

  std::unique_ptr<QMainWindow> window;
  std::unique_ptr<CCommandRouter> commands;
  QStackedWidget* central;
  QMdiArea* mdiArea;
  std::unique_ptr<CStatusBar> statusBar;
  std::vector<std::pair<unsigned, QWidget*>> controlBars;
  std::string idleMessage;
  std::unique_ptr<CPreviewView> preview;
};

// The program's main frame (the first one made and still alive), or null.
CMDIFrameWnd* AfxGetMainFrame();
