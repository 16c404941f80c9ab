/*
 * Keeps one process-wide hub pointer and falls back to a default hub while it is null. SetHub
 * takes no ownership, so an installed hub must outlive its use.
 */
#include "core/Hub.h"

namespace {
CHub& DefaultHub() {
  static CHub hub;
  return hub;
}
CHub*& InstalledHub() {
  static CHub* hub = nullptr;
  return hub;
}
}  // namespace

CHub& Hub() { return InstalledHub() ? *InstalledHub() : DefaultHub(); }

CHub* SetHub(CHub* hub) {
  CHub* previous = InstalledHub();
  InstalledHub() = hub;
  return previous;
}

bool MakeActiveViewCurrent() { return Hub().MakeActiveViewCurrent(); }
void ReleaseActiveViewCurrent() { Hub().ReleaseActiveViewCurrent(); }
void ApplyActiveTextureQuality(COGLTexture2D* texture) { Hub().ApplyActiveTextureQuality(texture); }
