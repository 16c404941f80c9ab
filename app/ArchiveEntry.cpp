/*
 * Hands on the archive's own lookup result, adding only a message that names archive and entry.
 */
#include "app/ArchiveEntry.h"

#include <cstdio>

#include "assets/OGLPakFile.h"

PakEntry* FindNamedEntry(COGLPakFile& pak, const std::string& name) {
  PakEntry* entry = pak.FindEntry(name);
  if (entry == nullptr)
    std::fprintf(stderr, "lumivex: %s has no entry \"%s\"\n", pak.path.c_str(), name.c_str());
  return entry;
}
