#include "app/ChildFrame.h"

#include <QMdiSubWindow>

#include "view/OGLView.h"

CChildFrame::~CChildFrame() { DestroyWindow(); }

bool CChildFrame::Create(CMDIFrameWnd* frame, COGLView* newView) {
  if (newView == nullptr || newView->Widget() == nullptr) return false;
  if (!CMDIChildWnd::Create(frame, newView->Widget(), 649, 527)) return false;
  view = newView;
  Window()->move(0, 0);
  // Restore, move, size, minimise and maximise only: the window cannot be closed.
  Window()->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
  Window()->show();
  return true;
}

void CChildFrame::DestroyWindow() {
  if (view) view->ReleaseResources();
  view = nullptr;
}
