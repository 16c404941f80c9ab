#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

int ShowQtBox(const std::string& text, unsigned type) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
  }
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (type & 0xF0) {
    case MB_ICONSTOP:
      icon = QMessageBox::Critical;
      break;
    case MB_ICONQUESTION:
      icon = QMessageBox::Question;
      break;
    case MB_ICONEXCLAMATION:
      icon = QMessageBox::Warning;
      break;
    case MB_ICONINFORMATION:
      icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  if ((type & 0xF) == MB_OKCANCEL) buttons = QMessageBox::Ok | QMessageBox::Cancel;
  if ((type & 0xF) == MB_YESNO) buttons = QMessageBox::Yes | QMessageBox::No;
  QMessageBox box(icon, QCoreApplication::applicationName(), QString::fromLocal8Bit(text.c_str()),
                  buttons, QApplication::activeWindow());
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return IDCANCEL;
    case QMessageBox::Yes:
      return IDYES;
    case QMessageBox::No:
      return IDNO;
    default:
      return IDOK;
  }
}
}  // namespace

int AfxMessageBox(const std::string& text, unsigned type) {
  if (Sink()) return Sink()(text, type);
  return ShowQtBox(text, type);
}

MessageSink SetMessageSink(MessageSink sink) {
  MessageSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}
