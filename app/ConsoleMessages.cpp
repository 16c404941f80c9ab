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
  SetMessageSink(&PrintMessage);
}

CConsoleMessages::~CConsoleMessages() {
  SetMessageSink({});
  qInstallMessageHandler(nullptr);
}
