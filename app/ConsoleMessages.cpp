#include "app/ConsoleMessages.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "core/DebugLog.h"
#include "platform/LoadFailure.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

namespace {
// Scripts read standard error for the loaders' messages; Qt's own notes about
// the session (runtime folders, fonts) are left out.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// A message box may break its text into lines; a script reads one per message.
std::string OneLine(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}
}  // namespace

std::string ConsoleLine(const std::string& path, const std::string& entry,
                        const std::string& text) {
  std::string line = "lumivex: ";
  if (!path.empty()) line += path + ": ";
  if (!entry.empty()) line += entry + ": ";
  return line + OneLine(text);
}

namespace {
bool IsSameFile(const std::string& given, const std::string& named) {
  if (given.empty()) return false;
  return std::filesystem::absolute(given).lexically_normal() ==
         std::filesystem::path(named).lexically_normal();
}

// The job's notes go with its messages, not into the window's log.
void PrintDebugLine(const std::string& text) {
  std::fprintf(stderr, "%s\n", ConsoleLine({}, {}, text).c_str());
}
}  // namespace

CConsoleMessages::CConsoleMessages() {
  qInstallMessageHandler(QuietQtMessages);
  RedirectDebugLog(&PrintDebugLine);
  SetProfileNoteWriter(&WriteDebugLog);
  SetMessageSink([this](const std::string& text, unsigned type) {
    Say(text);
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
  });
  SetLoadFailureSink([this](const CLoadFailure& failure) { Say(failure); });
}

CConsoleMessages::~CConsoleMessages() {
  SetProfileNoteWriter(nullptr);
  RedirectDebugLog(nullptr);
  SetLoadFailureSink({});
  SetMessageSink({});
  qInstallMessageHandler(nullptr);
}

void CConsoleMessages::SetSubject(const std::string& newPath, const std::string& newEntry) {
  path = newPath;
  entry = newEntry;
  first.clear();
}

void CConsoleMessages::Say(const std::string& text) {
  if (first.empty()) first = OneLine(text);
  std::fprintf(stderr, "%s\n", ConsoleLine(path, entry, text).c_str());
}

void CConsoleMessages::Say(const CLoadFailure& failure) {
  const std::string text =
      failure.reason.empty() ? failure.text : failure.text + ": " + failure.reason;
  if (first.empty()) first = OneLine(text);
  // A text that names its file needs no file before it; a failure of the
  // subject itself is named as the command line named it.
  std::string line;
  if (failure.textNamesFile) {
    line = ConsoleLine({}, {}, text);
  } else if (failure.path.empty() || IsSameFile(path, failure.path)) {
    line = ConsoleLine(path, failure.entry.empty() ? entry : failure.entry, text);
  } else {
    line = ConsoleLine(failure.path, failure.entry, text);
  }
  std::fprintf(stderr, "%s\n", line.c_str());
}
