// The main frame's commands: the View menu's bar toggles and floating-window
// toggles, each checked while its bar or window is visible.
#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

#include "app/MainFrame.h"
#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/StatusBar.h"
#include "platform/ToolBar.h"

// The map is built on the first call and then shared; the frame is passed to Dispatch each time.
// Each entry pairs a command with its action and its update handler. The update handlers serve
// several commands and tell them apart by ui->m_nID.
bool CMainFrame::OnCmdMsg(unsigned id, CCmdUI* ui) {
  static const CCommandMap<CMainFrame> map =
      CCommandMap<CMainFrame>()
          .On(ID_VIEW_TOOLBAR, &CMainFrame::OnViewToolBar, &CMainFrame::OnUpdateControlBar)
          .On(ID_VIEW_STATUS_BAR, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateControlBar)
          .On(ID_VIEW_PROPERTIES, &CMainFrame::TogglePropertiesWindow,
              &CMainFrame::OnUpdateFloatingWindow)
          .On(ID_VIEW_SCENE_PROPERTIES, &CMainFrame::ToggleSceneSelector,
              &CMainFrame::OnUpdateFloatingWindow)
          .On(ID_VIEW_COLOR_PICKER, &CMainFrame::ToggleColorPicker,
              &CMainFrame::OnUpdateFloatingWindow);
  return map.Dispatch(this, id, ui);
}

void CMainFrame::OnViewToolBar() {
  // isVisibleTo ignores whether the main window itself is shown, so a bar is not taken for hidden
  // just because its window is.
  if (ToolBar()) ToolBar()->Bar()->setVisible(!ToolBar()->Bar()->isVisibleTo(Window()));
}

void CMainFrame::OnViewStatusBar() {
  QStatusBar* bar = StatusBar().Bar();
  bar->setVisible(!bar->isVisibleTo(Window()));
}

void CMainFrame::OnUpdateControlBar(CCmdUI* ui) {
  // Any id but the tool bar's means the status bar here. The cast gives both branches a common
  // type, which QToolBar and QStatusBar pointers lack.
  const QWidget* bar = ui->m_nID == ID_VIEW_TOOLBAR
                           ? (ToolBar() ? static_cast<QWidget*>(ToolBar()->Bar()) : nullptr)
                           : StatusBar().Bar();
  ui->Enable(bar != nullptr);
  ui->SetCheck(bar != nullptr && bar->isVisibleTo(Window()) ? 1 : 0);
}

void CMainFrame::OnUpdateFloatingWindow(CCmdUI* ui) {
  // Stays false for a window never made, which leaves its command unchecked.
  bool visible = false;
  if (ui->m_nID == ID_VIEW_PROPERTIES) visible = IsPropertiesWindowVisible();
  if (ui->m_nID == ID_VIEW_SCENE_PROPERTIES) visible = IsSceneSelectorVisible();
  if (ui->m_nID == ID_VIEW_COLOR_PICKER) visible = IsColorPickerVisible();
  ui->SetCheck(visible ? 1 : 0);
}
