/*
 * Shows one message as an application-modal Qt box and translates between the MB_ and ID codes and
 * Qt's own. The type word is split by masks into an icon field and a button field, and exec blocks
 * until the user answers.
 */
#include <QApplication>
#include <QMessageBox>

#include "platform/MessageBox.h"

namespace {
constexpr qsizetype kShownLines = 24;
}  // namespace

int ShowMessageBoxWindow(const std::string& text, unsigned type) {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The icon bits form one value, not separate flags: 0x30 is also 0x10 | 0x20, so the whole field
  // is compared.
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
  // A text of 24 lines is shown whole; one of 25 is cut to 24 and an ellipsis.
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
    // Ok is the remaining button.
    default:
      return IDOK;
  }
}
