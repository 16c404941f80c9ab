/*
 * Puts the scene view into an MDI child window that the user cannot close, and greys the export
 * commands while that window is an icon. Create stores the view only after the base window exists,
 * so a failed Create leaves nothing for DestroyWindow to release.
 */
#include "app/ChildFrame.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

#include "core/CommandIds.h"
#include "view/OGLView.h"

namespace {
// Restore, Move, Size, Minimize and Maximize stay; Close and whatever else
// Qt adds (Stay on Top) go, with the separators.
void TrimSystemMenu(QMdiSubWindow* window) {
  QMenu* menu = window->systemMenu();
  if (menu == nullptr) return;
  // actions() returns its list by value, so removing entries does not disturb the loop.
  for (QAction* action : menu->actions()) {
    // Drops the shortcut mark, so that "&Move" compares equal to "Move".
    const QString text = action->text().remove('&');
    const bool keep = !action->isSeparator() &&
                      (text.startsWith(QLatin1String("Restore")) || text == QLatin1String("Move") ||
                       text == QLatin1String("Size") || text.startsWith(QLatin1String("Min")) ||
                       text.startsWith(QLatin1String("Max")));
    if (!keep) menu->removeAction(action);
  }
}
}  // namespace

CChildFrame::~CChildFrame() { DestroyWindow(); }

bool CChildFrame::Create(CMDIFrameWnd* frame, COGLView* newView) {
  if (newView == nullptr || newView->Widget() == nullptr) return false;
  if (!CMDIChildWnd::Create(frame, newView->Widget(), 649, 527)) return false;
  view = newView;
  Window()->move(0, 0);
  Window()->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinMaxButtonsHint);
  TrimSystemMenu(Window());
  RefuseClose();
  // setWindowFlags hides a widget, so showing it has to come after.
  Window()->show();
  return true;
}

void CChildFrame::DestroyWindow() {
  if (view) view->ReleaseResources();
  // Makes a second call do nothing, as when the destructor follows an explicit DestroyWindow.
  view = nullptr;
}

bool CChildFrame::OnCmdMsg(unsigned id, CCmdUI* ui) {
  static const CCommandMap<CChildFrame> map =
      CCommandMap<CChildFrame>()
          .On(ID_FILE_PRINT, nullptr, &CChildFrame::OnUpdateExportCommand)
          .On(ID_FILE_PRINT_PREVIEW, nullptr, &CChildFrame::OnUpdateExportCommand)
          .On(ID_FILE_SAVE_IMAGE, nullptr, &CChildFrame::OnUpdateExportCommand);
  // The commands themselves belong to the view and the document.
  if (ui == nullptr) return false;
  return map.Dispatch(this, id, ui);
}

void CChildFrame::OnUpdateExportCommand(CCmdUI* ui) { ui->Enable(!IsIconic()); }
