/*
 * Builds the main window around a stack that shows either the MDI area or a print preview. The
 * QMainWindow passes palette changes, status prompts and close requests to the frame, which shows
 * prompts in pane 0 and falls back to an idle message there. SetPreviewMode trades bars, menu,
 * popups and shortcuts with the caller's state, and needs the same state again on leaving to bring
 * them back; ShowPreview and EndPreview change the central widget.
 */
#include "platform/MDIFrameWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "platform/CommandRouter.h"
#include "platform/PreviewView.h"
#include "platform/PrintPreviewState.h"
#include "platform/StatusBar.h"

namespace {
CMDIFrameWnd*& MainFrame() {
  static CMDIFrameWnd* frame = nullptr;
  return frame;
}

// Hands the window's close requests and status prompts to its frame.
class CFrameWindow : public QMainWindow {
 public:
  explicit CFrameWindow(CMDIFrameWnd* frame) : frame(frame) {}

 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange) frame->OnPaletteChanged();
    if (event->type() != QEvent::StatusTip) return QMainWindow::event(event);
    // QMainWindow would show the tip as a temporary message over the status bar; handled here, it
    // goes to pane 0 instead.
    frame->OnStatusTip(static_cast<QStatusTipEvent*>(event)->tip().toStdString());
    return true;
  }
  void closeEvent(QCloseEvent* event) override {
    if (frame->OnClose())
      event->accept();
    else
      event->ignore();
  }

 private:
  CMDIFrameWnd* frame;
};

const StatusPane kMessagePaneOnly[] = {{0, ""}};
}  // namespace

CMDIFrameWnd* AfxGetMainFrame() { return MainFrame(); }

CMDIFrameWnd::CMDIFrameWnd() : window(std::make_unique<CFrameWindow>(this)) {
  central = new QStackedWidget(window.get());
  mdiArea = new QMdiArea(central);
  central->addWidget(mdiArea);
  window->setCentralWidget(central);
  statusBar = std::make_unique<CStatusBar>(window->statusBar());
  statusBar->SetIndicators(kMessagePaneOnly);
  AddControlBar(AFX_IDW_STATUS_BAR, window->statusBar());
  commands = std::make_unique<CCommandRouter>(window.get());
  commands->WatchMdiArea(mdiArea);
  // A second frame does not displace the first; AfxGetMainFrame keeps returning the first until it
  // is destroyed.
  if (MainFrame() == nullptr) MainFrame() = this;
}

CMDIFrameWnd::~CMDIFrameWnd() {
  if (MainFrame() == this) MainFrame() = nullptr;
  // If the window went first, its stack would delete the view as a child, and preview would then
  // delete it again.
  preview.reset();
}

void CMDIFrameWnd::SetWindowText(const std::string& text) {
  window->setWindowTitle(QString::fromStdString(text));
}

std::string CMDIFrameWnd::GetWindowText() const { return window->windowTitle().toStdString(); }

void CMDIFrameWnd::SetPaneText(int pane, const std::string& text) {
  // An empty text for pane 0 means that a prompt has ended, so the idle message returns; other
  // panes are simply blanked.
  statusBar->SetPaneText(pane, pane == 0 && text.empty() ? idleMessage : text);
}

void CMDIFrameWnd::SetIdleMessage(const std::string& text) {
  // Compared before idleMessage changes: a prompt on display stays, and the new idle text appears
  // once it is cleared.
  const bool idle = statusBar->GetPaneText(0) == idleMessage;
  idleMessage = text;
  if (idle) statusBar->SetPaneText(0, text);
}

void CMDIFrameWnd::OnStatusTip(const std::string& prompt) { SetPaneText(0, prompt); }

void CMDIFrameWnd::ShowMaximized() {
  // Without a window manager "maximised" means nothing, so fill the screen too.
  if (const QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
  window->showMaximized();
}

void CMDIFrameWnd::AddControlBar(unsigned id, QWidget* bar) { controlBars.emplace_back(id, bar); }

void CMDIFrameWnd::SetPreviewMode(bool entering, CPrintPreviewState* state) {
  if (state == nullptr) return;
  // The masks are exchanged: bars visible now are collected here, the state's mask decides which
  // to show, and the collected mask replaces it for the next call. A bar whose id is
  // AFX_IDW_CONTROLBAR_FIRST + 2 has bit 4.
  unsigned long shown = 0;
  for (const auto& [id, bar] : controlBars) {
    // Bars outside this range have no bit in the mask and stay as they are.
    if (id < AFX_IDW_CONTROLBAR_FIRST || id > AFX_IDW_CONTROLBAR_LAST) continue;
    const unsigned long bit = 1ul << (id - AFX_IDW_CONTROLBAR_FIRST);
    // isVisibleTo ignores whether the window itself is shown, so a hidden or not yet shown frame
    // still gives the right mask.
    if (bar->isVisibleTo(window.get())) shown |= bit;
    bar->setVisible((state->barMask & bit) != 0);
  }
  state->barMask = shown;
  QMenuBar* menu = window->menuBar();
  if (entering) {
    for (QWidget* popup : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Takes only visible windows of their own, not embedded children such as the stack, and
      // records them so that popups already hidden stay hidden afterwards.
      if (!popup->isWindow() || !popup->isVisible() || qobject_cast<QMenu*>(popup)) continue;
      popup->hide();
      state->hiddenPopups.push_back(popup);
    }
    state->menuSaved = menu->isVisibleTo(window.get());
    if (state->menuSaved) menu->hide();
    // The frame's keys rest while the preview has its own.
    for (QAction* action : window->findChildren<QAction*>()) {
      if (action->shortcuts().isEmpty()) continue;
      // The keys must be saved before the next line empties them.
      state->keys.emplace_back(action, action->shortcuts());
      action->setShortcuts({});
    }
  } else {
    if (state->menuSaved) menu->show();
    // Cleared, like the two lists below, so that leaving twice does not bring back old settings.
    state->menuSaved = false;
    for (const auto& [action, keys] : state->keys)
      if (action) action->setShortcuts(keys);
    state->keys.clear();
    for (const QPointer<QWidget>& popup : state->hiddenPopups)
      if (popup) popup->show();
    state->hiddenPopups.clear();
    // Comes after the menu bar is shown, which it requires. While the preview is still the current
    // widget it does nothing, and the call in EndPreview does the work.
    RestoreMaximisedChild();
  }
}

// Hidden with the area or without the menu bar, a maximised window gave its
// controls in the menu bar and its part of the caption away; maximising it
// again, once both are back, returns them.
void CMDIFrameWnd::RestoreMaximisedChild() {
  if (central->currentWidget() != mdiArea || !window->menuBar()->isVisibleTo(window.get())) return;
  for (QMdiSubWindow* child : mdiArea->subWindowList())
    if (child->isMaximized()) {
      child->showNormal();
      child->showMaximized();
    }
}

void CMDIFrameWnd::ShowPreview(std::unique_ptr<CPreviewView> newPreview) {
  // Ends a preview still running, so the stack holds at most one.
  EndPreview();
  preview = std::move(newPreview);
  central->addWidget(preview.get());
  central->setCurrentWidget(preview.get());
  preview->setFocus();
}

void CMDIFrameWnd::EndPreview() {
  if (!preview) return;
  // Must come before RestoreMaximisedChild, which returns at once unless the MDI area is the
  // current widget.
  central->setCurrentWidget(mdiArea);
  RestoreMaximisedChild();
  central->removeWidget(preview.get());
  // removeWidget leaves the view a child of the stack, so it is hidden until the event loop
  // deletes it.
  preview->hide();
  // The preview may be ending from one of its own buttons.
  preview.release()->deleteLater();
}

bool CMDIFrameWnd::OnClose() {
  // The preview is told before the close goes on; the frame itself does not refuse it.
  if (preview) preview->OnPreviewClose();
  return true;
}

QRect CMDIFrameWnd::GetFreeAreaRect() const {
  return QRect(mdiArea->mapToGlobal(QPoint(0, 0)), mdiArea->size());
}
