#pragma once
#include <ostream>

#include "app/CommandLine.h"

class CConsoleMessages;
struct CPictureReaders;

// lumivex --info: one block of "key: value" lines per file, opened by
// "file: PATH". Returns 0 when every file loaded, 1 otherwise. pictures reads
// the pictures named; null where the decoders are not linked, for a line that
// names none (NamesPictures).
int RunInfoJob(int& argc, char** argv, const CCommandLine& line, const CPictureReaders* pictures);
// The same into out, with the messages about each file through messages.
int WriteInfo(const CCommandLine& line, std::ostream& out, const CPictureReaders* pictures,
              CConsoleMessages& messages);
// True when the files (or the entries) named include a picture.
bool NamesPictures(const CCommandLine& line);
