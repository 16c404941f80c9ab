/*
 * Runs a modal open dialog and turns every result but OK into an empty path.
 */
#include "ui/OpenFileDialog.h"

#include "platform/FileDialog.h"
#include "platform/MessageBox.h"

std::string AskForFileToOpen(const char* filter, QWidget* parent) {
  CFileDialog dialog(true, {}, {}, OFN_HIDEREADONLY, filter, parent);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : std::string();
}
