/*
 * Asks for a file name through QFileDialog, or through an installed script that answers instead.
 * DoModal tries the script first; without one it converts the filter, sets mode, suffix and
 * overwrite prompt, runs the dialog and stores the chosen path. The script is a single slot shared
 * by all CFileDialog objects and stays in force until it is replaced.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/MessageBox.h"

namespace {
FileDialogScript& Script() {
  static FileDialogScript script;
  return script;
}

// Turns "*.txt;*.*" into "*.txt *.TXT *"; a pattern that is already in capitals is not doubled.
QString QtPatterns(const QString& patterns) {
  QStringList result;
  for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts)) {
    const QString trimmed = pattern.trimmed();
    if (trimmed == QLatin1String("*.*")) {
      result << QStringLiteral("*");
      continue;
    }
    result << trimmed;
    if (trimmed.toUpper() != trimmed) result << trimmed.toUpper();
  }
  return result.join(' ');
}
}  // namespace

CFileDialog::CFileDialog(bool openFileDialog, std::string defaultExtension, std::string fileName,
                         unsigned flags, std::string filter, QWidget* parent)
    : openFileDialog(openFileDialog),
      defaultExtension(std::move(defaultExtension)),
      fileName(std::move(fileName)),
      flags(flags),
      filter(std::move(filter)),
      parent(parent) {}

std::string CFileDialog::QtFilter() const {
  // Fields go in pairs of name and patterns: "Text (*.txt)|*.txt||" splits into those two and two
  // empty fields, and gives "Text (*.txt *.TXT)". A last name without patterns is dropped.
  const QStringList fields = QString::fromStdString(filter).split('|');
  QStringList entries;
  for (int i = 0; i + 1 < fields.size(); i += 2) {
    if (fields[i].isEmpty()) break;  // the "||" that ends the list
    QString name = fields[i];
    // Qt reads the patterns from the name's parentheses.
    if (const int open = name.lastIndexOf('('); open > 0) name = name.left(open).trimmed();
    entries << QStringLiteral("%1 (%2)").arg(name, QtPatterns(fields[i + 1]));
  }
  return entries.join(QStringLiteral(";;")).toStdString();
}

int CFileDialog::DoModal() {
  if (Script()) {
    const std::optional<std::string> answer = Script()(*this);
    // Cancelling, here or in the real dialog, leaves pathName as it was before the call.
    if (!answer) return IDCANCEL;
    pathName = *answer;
    return IDOK;
  }
  QFileDialog dialog(parent);
  dialog.setAcceptMode(openFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(openFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilters(QString::fromStdString(QtFilter()).split(QStringLiteral(";;")));
  if (!openFileDialog) {
    // A name typed without an extension takes the chosen filter's first one.
    const QString suffix = QString::fromStdString(defaultExtension);
    dialog.setDefaultSuffix(suffix);
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog, suffix](const QString& nameFilter) {
          const int open = nameFilter.lastIndexOf('(');
          const int close = nameFilter.lastIndexOf(')');
          const QString first = nameFilter.mid(open + 1, close - open - 1).split(' ').value(0);
          // Only a plain extension will do as a suffix: "*.txt" gives "txt", while "*" or
          // "*.tar.*" falls back to the default extension.
          const bool single = first.startsWith(QLatin1String("*.")) && first.indexOf('*', 2) < 0;
          dialog.setDefaultSuffix(single ? first.mid(2) : suffix);
        });
  }
  if (!fileName.empty()) dialog.selectFile(QString::fromStdString(fileName));
  dialog.setOption(QFileDialog::ReadOnly, false);
  // Qt's option is the reverse of the flag: without OFN_OVERWRITEPROMPT an existing file is taken
  // without a question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (flags & OFN_OVERWRITEPROMPT) == 0);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
  pathName = dialog.selectedFiles().front().toStdString();
  return IDOK;
}

FileDialogScript SetFileDialogScript(FileDialogScript script) {
  // The old script is handed back so that the caller can reinstall it later.
  FileDialogScript previous = std::move(Script());
  Script() = std::move(script);
  return previous;
}
