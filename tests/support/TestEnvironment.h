#pragma once
// What every test program gets from its main(): a QApplication, message boxes
// recorded instead of shown, settings and the debug log in a private folder.
#include <string>
#include <vector>

namespace lvxtest {

struct RecordedMessage {
  std::string text;
  unsigned type;
};

// Messages shown since the last ClearMessages().
const std::vector<RecordedMessage>& Messages();
std::vector<std::string> MessageTexts();
void ClearMessages();
// The answer the next message boxes give (IDOK by default).
void SetMessageAnswer(int answer);

// A folder private to this test program, removed at exit.
const std::string& TempDir();
// A fresh file name inside TempDir().
std::string TempPath(const std::string& name);
// Contents of the debug log (empty when none was written).
std::string ReadDebugLog();

}  // namespace lvxtest
