#pragma once
// The size of a picture for --info. Reading it needs the picture decoders,
// which only the window module links; the information job is handed them
// there and runs without them everywhere else.
#include <optional>
#include <string>

#include "app/InfoFacts.h"

class COGLPakFile;
struct PakEntry;

struct CPictureReaders {
  std::optional<CPictureFacts> (*file)(const std::string& path);
  // extension: the entry's, lower case.
  std::optional<CPictureFacts> (*entry)(COGLPakFile& pak, const PakEntry& entry,
                                        const std::string& extension);
};

// The readers over the program's picture decoders.
const CPictureReaders& DecodedPictures();
