/*
 * Lays out a tag file in one zero-filled buffer: header, 64-byte names, then the placements as
 * little-endian floats.
 */
#include "tests/support/TagBuilder.h"

#include <cstring>

namespace lvxtest {

Bytes BuildTagFile(const std::vector<TestTag>& tags) {
  const std::uint32_t tagCount = static_cast<std::uint32_t>(tags.size());
  const std::uint32_t frames = tags.empty() ? 0 : static_cast<std::uint32_t>(tags[0].frames.size());
  // With 2 tags the data starts at 32 + 128 = 160; 3 frames add 48 * 6 = 288 bytes, so the file
  // ends at 448.
  const std::uint32_t data = 32 + 64 * tagCount;
  Bytes bytes(data + 48 * tagCount * frames, 0);
  std::memcpy(bytes.data(), "JDP2", 4);
  PutLE32(bytes, kTagVersion, 1);
  PutLE32(bytes, kTagCount, tagCount);
  PutLE32(bytes, kTagFrameCount, frames);
  PutLE32(bytes, kTagNamesOffset, 32);
  PutLE32(bytes, kTagDataOffset, data);
  PutLE32(bytes, kTagEndOffset, data + 48 * tagCount * frames);
  // Counts 64 bytes a placement instead of the 48 written, so it lies past the buffer's end.
  PutLE32(bytes, kTagExpandedEndOffset, data + 64 * tagCount * frames);
  std::size_t at = data;
  for (std::size_t t = 0; t < tags.size(); ++t) {
    std::memcpy(bytes.data() + 32 + 64 * t, tags[t].name.data(),
                std::min<std::size_t>(tags[t].name.size(), 64));
    for (const TagPlacement& placement : tags[t].frames)
      for (float value : placement) {
        std::uint32_t word;
        std::memcpy(&word, &value, 4);
        PutLE32(bytes, at, word);
        at += 4;
      }
  }
  return bytes;
}

}  // namespace lvxtest
