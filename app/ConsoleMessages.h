#pragma once
// Messages of a job without windows: the loaders' message boxes are printed
// on standard error as "lumivex: PATH[: ENTRY]: MESSAGE", one line each, and
// of Qt's own notes only the critical ones.
#include <string>

struct CLoadFailure;

class CConsoleMessages {
 public:
  CConsoleMessages();
  ~CConsoleMessages();
  CConsoleMessages(const CConsoleMessages&) = delete;
  CConsoleMessages& operator=(const CConsoleMessages&) = delete;

  // The file (and the archive entry) the next messages are about; an empty
  // path prints them with the program's name alone. Forgets the first message.
  void SetSubject(const std::string& path, const std::string& entry = {});
  // The first message about the subject, as one line; empty when none came.
  const std::string& FirstMessage() const { return first; }
  // Prints text about the subject as the loaders' messages are printed.
  void Say(const std::string& text);
  // Prints a loader's failure about the file it names, or else the subject.
  void Say(const CLoadFailure& failure);

 private:
  std::string path, entry, first;
};

// "lumivex: " and, unless empty, "PATH: " and "ENTRY: ", then text on one line.
std::string ConsoleLine(const std::string& path, const std::string& entry, const std::string& text);
