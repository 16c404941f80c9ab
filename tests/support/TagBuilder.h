#pragma once
// Builds tag files in memory: named tags, each with one placement per frame,
// laid out as real files have it (all frames of tag 0, then tag 1, ...).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tests/support/FileBuilders.h"

namespace lvxtest {

// Byte offsets of the header fields.
enum TagField : int {
  kTagVersion = 4,
  kTagCount = 8,
  kTagFrameCount = 12,
  kTagNamesOffset = 16,
  kTagDataOffset = 20,
  kTagEndOffset = 24,
  kTagExpandedEndOffset = 28,
};

// axis0, axis1, axis2, origin.
using TagPlacement = std::array<float, 12>;

inline constexpr TagPlacement kIdentityTag = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};

struct TestTag {
  std::string name;
  std::vector<TagPlacement> frames;
};

// Every tag must have the same number of frames.
Bytes BuildTagFile(const std::vector<TestTag>& tags);

}  // namespace lvxtest
