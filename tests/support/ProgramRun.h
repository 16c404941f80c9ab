#pragma once
// Runs a copy of the program as a process of its own and keeps what it said.
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace lvxtest {

struct RunResult {
  int status;
  std::string out, err;
};

enum class Display { None, Test };

// Runs program with settings and log files of the test's own, with no display
// at all unless asked for the test's; -1 when it timed out, -2 when it crashed.
RunResult RunProgram(const QString& program, const QStringList& arguments,
                     const std::vector<std::pair<QString, QString>>& variables = {},
                     Display display = Display::None);

}  // namespace lvxtest
