#pragma once
// Answers the program's file dialogs for the length of a test and keeps each
// dialog that was asked, so a test can check its mode, flags and filter.
#include <optional>
#include <string>
#include <vector>

#include "platform/FileDialog.h"

namespace lvxtest {

class ScriptedFileDialog {
 public:
  // Every dialog returns answer; nullopt cancels it.
  explicit ScriptedFileDialog(std::optional<std::string> answer);
  ~ScriptedFileDialog();
  ScriptedFileDialog(const ScriptedFileDialog&) = delete;
  ScriptedFileDialog& operator=(const ScriptedFileDialog&) = delete;

  const std::vector<CFileDialog>& Asked() const { return asked; }

 private:
  std::vector<CFileDialog> asked;
  FileDialogScript previous;
};

}  // namespace lvxtest
