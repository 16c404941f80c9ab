/*
 * The installed script captures this, so the object must stay in place until its destructor
 * restores the replaced script.
 */
#include "tests/support/ScriptedFileDialog.h"

namespace lvxtest {

ScriptedFileDialog::ScriptedFileDialog(std::optional<std::string> answer) {
  previous = SetFileDialogScript([this, answer](const CFileDialog& dialog) {
    asked.push_back(dialog);
    return answer;
  });
}

ScriptedFileDialog::~ScriptedFileDialog() { SetFileDialogScript(std::move(previous)); }

}  // namespace lvxtest
