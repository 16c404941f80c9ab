#include "app/MainFrame.h"

#include <QApplication>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>

#include "platform/ProgressCtrl.h"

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
