/*
 * Lets a window take files dropped on it. AcceptFileDrops installs an event filter that answers
 * the drag events in the window's place, and DroppedFiles decides both whether a drag is welcome
 * and which paths reach the handler.
 */
#include "platform/FileDrop.h"

#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace {

class CFileDropFilter : public QObject {
 public:
  CFileDropFilter(QWidget* window, std::function<void(const std::vector<std::string>&)> handler)
      : QObject(window), handler(std::move(handler)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        // The files are looked up on disk at each enter and move, and again at the drop, since
        // they may have changed meanwhile.
        if (HoldsFiles(drag->mimeData()))
          drag->acceptProposedAction();
        else
          drag->ignore();
        return true;
      }
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        std::vector<std::string> paths;
        if (drop->mimeData() != nullptr) paths = DroppedFiles(*drop->mimeData());
        if (paths.empty()) {
          drop->ignore();
          return true;
        }
        drop->acceptProposedAction();
        // The paths are copied because the drop's data need not last until the timer fires. With
        // this as context, the call is dropped if the window, which owns the filter, is destroyed
        // first.
        QTimer::singleShot(0, this, [this, paths] { handler(paths); });
        return true;
      }
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  static bool HoldsFiles(const QMimeData* data) {
    return data != nullptr && !DroppedFiles(*data).empty();
  }

  std::function<void(const std::vector<std::string>&)> handler;
};

}  // namespace

std::vector<std::string> DroppedFiles(const QMimeData& data) {
  std::vector<std::string> paths;
  if (!data.hasUrls()) return paths;
  for (const QUrl& url : data.urls()) {
    if (!url.isLocalFile()) continue;
    const QFileInfo file(url.toLocalFile());
    // A FIFO or device is taken too, so that opening it says what it is.
    if (file.exists() && !file.isDir())
      paths.push_back(QFile::encodeName(file.absoluteFilePath()).toStdString());
  }
  return paths;
}

void AcceptFileDrops(QWidget* window,
                     std::function<void(const std::vector<std::string>&)> handler) {
  window->setAcceptDrops(true);
  // The window deletes the filter. On a second call the newer filter sees events first and
  // consumes the drops, so only its handler runs.
  window->installEventFilter(new CFileDropFilter(window, std::move(handler)));
}
