/*
 * Finds a picture's width and height by loading it through COGLImage, from a path or from a pak
 * entry, and offers both readers as one table of function pointers.
 */
#include "app/InfoPictures.h"

#include "assets/OGLImage.h"
#include "assets/OGLPakFile.h"

namespace {
std::optional<CPictureFacts> PictureFile(const std::string& path) {
  COGLImage image;
  if (!image.Load(path, false)) return std::nullopt;
  return CPictureFacts{image.width, image.height};
}

std::optional<CPictureFacts> PictureEntry(COGLPakFile& pak, const PakEntry& entry,
                                          const std::string& extension) {
  COGLImage image;
  std::FILE* handle = pak.AcquireFile();
  // The tests stop at the first failure: nothing is loaded for a refused entry.
  const bool loaded = handle != nullptr && pak.IsEntryInside(entry) &&
                      image.LoadFromPak(handle, entry.filePos, entry.fileLen, false, extension);
  // Released before the result is tested, so a failed load gives the handle back too.
  pak.ReleaseFile(handle);
  if (!loaded) return std::nullopt;
  return CPictureFacts{image.width, image.height};
}
}  // namespace

const CPictureReaders& DecodedPictures() {
  static const CPictureReaders readers{&PictureFile, &PictureEntry};
  return readers;
}
