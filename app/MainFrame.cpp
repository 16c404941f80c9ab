#include "app/MainFrame.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/ProgressCtrl.h"
#include "platform/RecentFileList.h"

CMainFrame::CMainFrame() { SetWindowText("Lumivex"); }

CMainFrame::~CMainFrame() { EndProgress(); }

void CMainFrame::BeginProgress(int steps, const std::string& text) {
  EndProgress();
  m_pProgressCtrl = std::make_unique<CProgressCtrl>(StatusBar());
  StatusBar()->addWidget(m_pProgressCtrl->Bar(), 1);
  m_pProgressCtrl->Bar()->show();
  SetPaneText(0, text);
  m_pProgressCtrl->SetRange(0, steps);
  m_pProgressCtrl->SetStep(1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CMainFrame::EndProgress() {
  if (!m_pProgressCtrl) return;
  m_pProgressCtrl.reset();
  SetPaneText(0, "");
  QApplication::restoreOverrideCursor();
}

void CMainFrame::CreateFileMenu(std::function<void()> onOpen,
                                std::function<void(const std::string&)> onOpenRecent,
                                const CRecentFileList* recentFiles) {
  QMenu* file = Window()->menuBar()->addMenu(QStringLiteral("&File"));
  QAction* open = file->addAction(QStringLiteral("&Open..."));
  open->setShortcut(QKeySequence::Open);
  QObject::connect(open, &QAction::triggered, [onOpen] { onOpen(); });
  QAction* recentSeparator = file->addSeparator();
  QAction* exitSeparator = file->addSeparator();
  QAction* exit = file->addAction(QStringLiteral("E&xit"));
  QObject::connect(exit, &QAction::triggered, [] { QApplication::closeAllWindows(); });
  // The recent files are listed afresh each time the menu opens.
  QObject::connect(file, &QMenu::aboutToShow, [=] {
    for (QAction* action : file->actions()) {
      if (!action->property("recent").toBool()) continue;
      file->removeAction(action);
      action->deleteLater();
    }
    int number = 1;
    for (const std::string& path : recentFiles->Entries()) {
      auto* action = new QAction(
          QStringLiteral("&%1 %2").arg(number++).arg(QString::fromStdString(path)), file);
      action->setProperty("recent", true);
      QObject::connect(action, &QAction::triggered, [onOpenRecent, path] { onOpenRecent(path); });
      file->insertAction(exitSeparator, action);
    }
    recentSeparator->setVisible(!recentFiles->Entries().empty());
  });
}
