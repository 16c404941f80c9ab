#include "platform/MDIFrameWnd.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QStatusBar>

#include "platform/CommandRouter.h"

CMDIFrameWnd::CMDIFrameWnd() : window(std::make_unique<QMainWindow>()) {
  mdiArea = new QMdiArea(window.get());
  window->setCentralWidget(mdiArea);
  auto* message = new QLabel(window.get());
  window->statusBar()->addWidget(message, 1);
  panes.push_back(message);
  commands = std::make_unique<CCommandRouter>(window.get());
  commands->WatchMdiArea(mdiArea);
}

CMDIFrameWnd::~CMDIFrameWnd() = default;

QStatusBar* CMDIFrameWnd::StatusBar() const { return window->statusBar(); }

void CMDIFrameWnd::SetWindowText(const std::string& text) {
  window->setWindowTitle(QString::fromStdString(text));
}

std::string CMDIFrameWnd::GetWindowText() const { return window->windowTitle().toStdString(); }

void CMDIFrameWnd::SetPaneText(int pane, const std::string& text) {
  if (pane >= 0 && pane < static_cast<int>(panes.size()))
    panes[pane]->setText(QString::fromStdString(text));
}

int CMDIFrameWnd::AddPane(int minimumWidth) {
  auto* label = new QLabel(window.get());
  label->setMinimumWidth(minimumWidth);
  window->statusBar()->addPermanentWidget(label);
  panes.push_back(label);
  return static_cast<int>(panes.size()) - 1;
}

void CMDIFrameWnd::ShowMaximized() {
  // Without a window manager "maximised" means nothing, so fill the screen too.
  if (const QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
  window->showMaximized();
}
