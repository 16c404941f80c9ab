#pragma once
// Message boxes with the program's string-table texts. In the program they are
// real modal boxes; tests and the command-line jobs install a sink instead, so a
// message never blocks a run.
#include <functional>
#include <string>

enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONINFORMATION = 0x40,
};

enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

using MessageSink = std::function<int(const std::string& text, unsigned type)>;

// Shows text (or hands it to the installed sink) and returns the button chosen.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

// Replaces the message box by sink; an empty sink restores the real box.
// Returns the sink that was installed before.
MessageSink SetMessageSink(MessageSink sink);
