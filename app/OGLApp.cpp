#include "app/OGLApp.h"

#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "app/BlankView.h"

COGLApp::COGLApp(int& argc, char** argv) : CWinApp(argc, argv) {
  QCoreApplication::setOrganizationName(QStringLiteral("Corvantis"));
  QCoreApplication::setApplicationName(QStringLiteral("OGL"));
}

COGLApp::~COGLApp() {
  mainWindow.reset();
  view.reset();
}

bool COGLApp::InitInstance() {
  mainWindow = std::make_unique<QMainWindow>();
  mainWindow->setWindowTitle(QStringLiteral("Lumivex"));
  view = std::make_unique<CBlankView>();
  if (!view->Context().IsValid()) return false;
  mainWindow->setCentralWidget(QWidget::createWindowContainer(view->Surface(), mainWindow.get()));
  mainWindow->resize(1024, 768);
  mainWindow->showMaximized();
  return true;
}

bool COGLApp::OnIdle(long count) { return CWinApp::OnIdle(count); }
