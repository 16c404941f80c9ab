#pragma once
// Messages of a job without windows: the loaders' message boxes are printed
// on standard error, and of Qt's own notes only the critical ones.
class CConsoleMessages {
 public:
  CConsoleMessages();
  ~CConsoleMessages();
  CConsoleMessages(const CConsoleMessages&) = delete;
  CConsoleMessages& operator=(const CConsoleMessages&) = delete;
};
