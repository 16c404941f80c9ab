#include "platform/MDIChildWnd.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/DisabledCloseBoxStyle.h"
#include "platform/MDIFrameWnd.h"

namespace {
class CCloseRefuser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    event->ignore();
    return true;
  }
};
}  // namespace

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

void CMDIChildWnd::RefuseClose() {
  if (window == nullptr) return;
  window->installEventFilter(new CCloseRefuser(window));
  auto* style = new CDisabledCloseBoxStyle();
  style->setParent(window);
  window->setStyle(style);
}
