#pragma once
// The common file dialog: open or save mode, a default extension, an initial
// name, option flags and a filter in the form "Name|patterns|...||". Tests
// install a script that answers in place of the real dialog.
#include <functional>
#include <optional>
#include <string>

class QWidget;

enum : unsigned {
  OFN_HIDEREADONLY = 0x4,
  OFN_OVERWRITEPROMPT = 0x2,
};

class CFileDialog {
 public:
  CFileDialog(bool openFileDialog, std::string defaultExtension = {}, std::string fileName = {},
              unsigned flags = 0, std::string filter = {}, QWidget* parent = nullptr);

  // IDOK when the user chose a file, IDCANCEL otherwise.
  int DoModal();
  std::string GetPathName() const { return pathName; }

  bool IsOpenDialog() const { return openFileDialog; }
  const std::string& DefaultExtension() const { return defaultExtension; }
  unsigned Flags() const { return flags; }
  const std::string& Filter() const { return filter; }
  // The filter as Qt's dialog takes it: entries joined by ";;", each pattern
  // also in capitals (Qt matches case-sensitively), "*.*" as "*".
  std::string QtFilter() const;

 private:
  bool openFileDialog;
  std::string defaultExtension;
  std::string fileName;
  unsigned flags;
  std::string filter;
  QWidget* parent;
  std::string pathName;
};

// Answers every file dialog with a path, or cancels it with nullopt. An empty
// script restores the real dialog. Returns the script installed before.
using FileDialogScript = std::function<std::optional<std::string>(const CFileDialog& dialog)>;
FileDialogScript SetFileDialogScript(FileDialogScript script);
