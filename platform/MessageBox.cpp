#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}

constexpr qsizetype kShownLines = 24;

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
  const QString full = QString::fromLocal8Bit(text.c_str());
  QMessageBox box(icon, QCoreApplication::applicationName(), full, buttons,
                  QApplication::activeWindow());
  // A box taller than the screen hides its buttons: a long text shows its
  // first lines, and all of it in the scrolling details.
  const QStringList lines = full.split(QLatin1Char('\n'));
  if (lines.size() > kShownLines) {
    box.setText(lines.mid(0, kShownLines).join(QLatin1Char('\n')) + QStringLiteral("\n..."));
    box.setDetailedText(full);
  }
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

CMessageBatch::CMessageBatch(std::size_t fileCount, Observer observer)
    : hold(fileCount > 1), observer(std::move(observer)) {
  previous = SetMessageSink(
      [this](const std::string& text, unsigned type) { return Receive(text, type); });
}

CMessageBatch::~CMessageBatch() { Restore(); }

void CMessageBatch::SetSource(const std::string& name) { source = name; }

int CMessageBatch::Receive(const std::string& text, unsigned type) {
  if (observer) observer(source, text);
  if (hold && (type & 0xF) == MB_OK) {
    if (held.empty() || held.back().source != source) held.push_back({source, {}});
    held.back().texts.push_back(text);
    return IDOK;
  }
  return previous ? previous(text, type) : ShowQtBox(text, type);
}

void CMessageBatch::Restore() {
  if (!installed) return;
  SetMessageSink(std::move(previous));
  installed = false;
}

void CMessageBatch::ShowGathered() {
  Restore();
  if (held.empty()) return;
  std::string text = "Opening the files gave these messages:\n";
  for (const Held& file : held) {
    text += "\n" + file.source + "\n";
    for (const std::string& message : file.texts) text += "    " + message + "\n";
  }
  text.pop_back();
  held.clear();
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}
