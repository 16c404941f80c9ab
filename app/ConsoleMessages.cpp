#include "app/ConsoleMessages.h"

#include <QString>
#include <cstdio>

#include "platform/MessageBox.h"

namespace {
// Scripts read standard error for the loaders' messages; Qt's own notes about
// the session (runtime folders, fonts) are left out.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
}  // namespace

CConsoleMessages::CConsoleMessages() {
  qInstallMessageHandler(QuietQtMessages);
  SetMessageSink([](const std::string& text, unsigned type) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return (type & 0xF) == MB_YESNO ? IDNO : IDOK;
  });
}

CConsoleMessages::~CConsoleMessages() {
  SetMessageSink({});
  qInstallMessageHandler(nullptr);
}
