#include "platform/MDIChildWnd.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/MDIFrameWnd.h"

CMDIChildWnd::~CMDIChildWnd() = default;

bool CMDIChildWnd::Create(CMDIFrameWnd* frame, QWidget* content, int width, int height) {
  if (frame == nullptr || content == nullptr) return false;
  window = frame->MdiArea()->addSubWindow(content);
  window->resize(width, height);
  window->show();
  return true;
}

void CMDIChildWnd::SetWindowText(const std::string& text) {
  if (window) window->setWindowTitle(QString::fromStdString(text));
}

std::string CMDIChildWnd::GetWindowText() const {
  return window ? window->windowTitle().toStdString() : std::string();
}

bool CMDIChildWnd::IsIconic() const { return window && window->isMinimized(); }
