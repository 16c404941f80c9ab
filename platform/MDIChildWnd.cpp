/*
 * Wraps one subwindow of a frame's MDI area. Until Create succeeds there is no window, and the
 * other calls do nothing or return empty or false. The close filter and the style that RefuseClose
 * adds are children of the subwindow and are deleted with it.
 */
#include "platform/MDIChildWnd.h"

#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "platform/DisabledCloseBoxStyle.h"
#include "platform/MDIFrameWnd.h"

namespace {
class CCloseRefuser : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    // Stopping the event is not enough: a close event starts out accepted, and QWidget::close
    // reads that flag to decide whether to close.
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
  // setStyle does not take ownership, so the parent is what frees the style.
  style->setParent(window);
  window->setStyle(style);
  // Maximised, the window's buttons move into the main window's menu bar,
  // which draws them with its own style unless told otherwise.
  QObject::connect(window, &QMdiSubWindow::windowStateChanged, style,
                   [window = window, style](Qt::WindowStates, Qt::WindowStates now) {
                     if (!(now & Qt::WindowMaximized)) return;
                     // The main window is looked up at each change to maximised; when it, its menu
                     // bar or the corner widget is not found, nothing is restyled.
                     auto* main = qobject_cast<QMainWindow*>(window->window());
                     auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
                     if (QWidget* buttons = bar ? bar->cornerWidget(Qt::TopRightCorner) : nullptr)
                       buttons->setStyle(style);
                   });
}
