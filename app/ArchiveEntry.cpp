/*
 * Looks up an entry by name in an archive and reports a miss before returning null.
 */
#include "app/ArchiveEntry.h"

#include "assets/OGLPakFile.h"
#include "platform/MessageBox.h"

PakEntry* FindNamedEntry(COGLPakFile& pak, const std::string& name) {
  PakEntry* entry = pak.FindEntry(name);
  if (entry == nullptr) AfxMessageBox("the archive has no such entry");
  return entry;
}
