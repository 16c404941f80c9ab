#pragma once
// The archive entry a command-line job was asked for by name.
#include <string>

class COGLPakFile;
struct PakEntry;

// The entry named exactly so, or null after saying on standard error that
// the archive has none.
PakEntry* FindNamedEntry(COGLPakFile& pak, const std::string& name);
