#include "app/ConsoleMessages.h"

#include <QString>
#include <algorithm>
#include <cstdio>

#include "core/DebugLog.h"
#include "platform/MessageBox.h"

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
// The job's notes go with its messages, not into the window's log.
void PrintDebugLine(const std::string& text) {
  std::fprintf(stderr, "%s\n", ConsoleLine({}, {}, text).c_str());
}
}  // namespace

CConsoleMessages::CConsoleMessages() {
  qInstallMessageHandler(QuietQtMessages);
  RedirectDebugLog(&PrintDebugLine);
  SetMessageSink([this](const std::string& text, unsigned type) {
    Say(text);
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
  });
}

CConsoleMessages::~CConsoleMessages() {
  RedirectDebugLog(nullptr);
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
