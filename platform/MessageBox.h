#pragma once
// Message boxes with the program's string-table texts. In the program they are
// real modal boxes; tests and the command-line jobs install a sink instead, so a
// message never blocks a run. The boxes' window side is a file of its own, so
// that a job without windows links none of it.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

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

// How a message is shown when no sink is installed: PrintMessage unless a
// presenter is set; null restores it.
using MessagePresenter = int (*)(const std::string& text, unsigned type);
void SetMessagePresenter(MessagePresenter presenter);
// The text on standard error; a question gets its cautious answer, no.
int PrintMessage(const std::string& text, unsigned type);
// A real modal box; the application object presents messages so while it
// lives (it needs a QApplication).
int ShowMessageBoxWindow(const std::string& text, unsigned type);

// Replaces the message box by sink; an empty sink restores the real box.
// Returns the sink that was installed before.
MessageSink SetMessageSink(MessageSink sink);

// While it lives, a message with an OK button whose text was already shown
// during its life is not shown again, so one file naming many broken parts
// gives one box, not one per part. Questions always reach the user.
class CRepeatedMessageFilter {
 public:
  CRepeatedMessageFilter();
  ~CRepeatedMessageFilter();
  CRepeatedMessageFilter(const CRepeatedMessageFilter&) = delete;
  CRepeatedMessageFilter& operator=(const CRepeatedMessageFilter&) = delete;

 private:
  MessageSink previous;
  std::vector<std::string> shown;
};

// The messages shown while a batch of files opens, kept under the name of the
// file they came from. A batch of more than one file holds them back and shows
// them once, together, from ShowGathered, instead of a box per file; a batch of
// one shows each box as it comes. Questions always reach the user at once.
class CMessageBatch {
 public:
  using Observer = std::function<void(const std::string& source, const std::string& text)>;

  // observer sees every message as it comes, held or shown.
  CMessageBatch(std::size_t fileCount, Observer observer);
  ~CMessageBatch();
  CMessageBatch(const CMessageBatch&) = delete;
  CMessageBatch& operator=(const CMessageBatch&) = delete;

  // The file the next messages come from.
  void SetSource(const std::string& source);
  // One message naming each file with its held messages; none when nothing was
  // held. Ends the batch: later messages show as usual.
  void ShowGathered();

 private:
  struct Held {
    std::string source;
    std::vector<std::string> texts;
  };
  int Receive(const std::string& text, unsigned type);
  void Restore();

  bool hold;
  Observer observer;
  MessageSink previous;
  bool installed = true;
  std::string source;
  std::vector<Held> held;
};
