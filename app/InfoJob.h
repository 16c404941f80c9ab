#pragma once
#include <ostream>

#include "app/CommandLine.h"

// lumivex --info: one block of "key: value" lines per file, opened by
// "file: PATH". Returns 0 when every file loaded, 1 otherwise.
int RunInfoJob(int& argc, char** argv, const CCommandLine& line);
// The same into out (tests); the session must already exist.
int WriteInfo(const CCommandLine& line, std::ostream& out);
