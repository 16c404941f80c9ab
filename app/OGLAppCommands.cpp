// The application's commands: the About box, New, Open, the save commands
// that stay disabled (scenes are never written), Print Setup, the recent files
// and Exit.
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>

#include "app/AboutDlg.h"
#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/PrintInfo.h"

bool COGLApp::OnCmdMsg(unsigned id, CCmdUI* ui) {
  static const CCommandMap<COGLApp> map =
      CCommandMap<COGLApp>()
          .On(ID_APP_ABOUT, &COGLApp::OnAppAbout)
          .On(ID_FILE_NEW, &COGLApp::OnFileNew)
          .On(ID_FILE_OPEN, &COGLApp::OnFileOpen)
          .On(ID_FILE_SAVE, nullptr, &COGLApp::OnUpdateFileSave)
          .On(ID_FILE_SAVE_AS, nullptr, &COGLApp::OnUpdateFileSave)
          .On(ID_FILE_PRINT_SETUP, &COGLApp::OnFilePrintSetup)
          .OnRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE4, &COGLApp::OnOpenRecentFile,
                   &COGLApp::OnUpdateRecentFile)
          .On(ID_APP_EXIT, &COGLApp::OnAppExit);
  return map.Dispatch(this, id, ui);
}

void COGLApp::OnAppAbout() {
  CAboutDlg about(mainFrame ? mainFrame->Window() : nullptr);
  about.DoModal();
}

void COGLApp::OnFileOpen() {
  CFileDialog dialog(true, "", "", OFN_HIDEREADONLY,
                     "All supported files (*.md2; *.pak; *.pk3)|*.md2; *.pak; *.pk3|"
                     "Quake2 Model Files (*.md2)|*.md2|Quake2 Pak Files (*.pak)|*.pak|"
                     "Zip Pak Files (*.pk3)|*.pk3|All Files (*.*)|*.*||",
                     mainFrame ? mainFrame->Window() : nullptr);
  if (dialog.DoModal() == IDOK) OpenDocumentFile(dialog.GetPathName());
}

void COGLApp::OnUpdateFileSave(CCmdUI* ui) { ui->Enable(false); }

void COGLApp::OnFilePrintSetup() { RunPrintSetupDialog(mainFrame ? mainFrame->Window() : nullptr); }

void COGLApp::OnOpenRecentFile(unsigned id) {
  const std::size_t index = id - ID_FILE_MRU_FILE1;
  // A copy: opening the file reorders the list.
  if (index < recentFiles.Entries().size())
    OpenDocumentFile(std::string(recentFiles.Entries()[index]));
}

namespace {
// A long path is shortened in its middle, where the folders least worth
// seeing are, so the menu keeps a sane width; an "&" shows as itself.
QString RecentFileMenuText(std::size_t index, const QString& path) {
  const QFontMetrics metrics(QApplication::font("QMenu"));
  const QString shown = metrics.elidedText(path, Qt::ElideMiddle, metrics.averageCharWidth() * 64);
  return QStringLiteral("&%1 %2").arg(index + 1).arg(QString(shown).replace('&', "&&"));
}
}  // namespace

// Each entry shows "&n path", the whole path in its prompt; unused entries are
// hidden, and an empty list shows one disabled "Recent File".
void COGLApp::OnUpdateRecentFile(CCmdUI* ui) {
  const std::size_t index = ui->m_nID - ID_FILE_MRU_FILE1;
  const auto& entries = recentFiles.Entries();
  QAction* action = mainFrame ? mainFrame->Commands().Action(ui->m_nID) : nullptr;
  if (action == nullptr) return;
  if (index < entries.size()) {
    const QString path = QString::fromStdString(entries[index]);
    action->setText(RecentFileMenuText(index, path));
    action->setStatusTip(QStringLiteral("Open this file: %1").arg(path));
    action->setVisible(true);
    return;
  }
  ui->Enable(false);
  action->setText(QStringLiteral("Recent File"));
  action->setStatusTip(QStringLiteral("Open this file"));
  action->setVisible(index == 0 && entries.empty());
}

void COGLApp::OnAppExit() {
  if (mainFrame) mainFrame->Window()->close();
}
