// Feeds tag files to the reader, then looks every tag up by name and places a
// vertex on each frame and on the way to the next.
#include <cstdint>

#include "assets/MD2Tags.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lvxfuzz::QuietEnvironment();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<CMD2Tags> tags = ReadMD2Tags(data, size);
  if (!tags) return 0;
  const float vertex[3] = {1, 2, 3};
  float placed[3];
  for (std::size_t t = 0; t < tags->names.size() && t < 16; ++t) {
    const int tag = tags->Find(tags->names[t]);
    for (std::int32_t frame = 0; frame <= tags->frameCount && frame < 64; ++frame) {
      const auto between =
          InterpolateMD2Tag(tags->Placement(tag, frame), tags->Placement(tag, frame + 1), 0.25f);
      if (between) PlaceOnMD2Tag(*between, vertex, placed);
    }
  }
  return 0;
}
