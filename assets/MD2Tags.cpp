/*
 * Parses a tag file held in memory and applies its placements to points. ReadMD2Tags lets
 * IsLayoutSound compare the header with the size before it reads a name or a float, then fills a
 * CMD2Tags. Find turns a name into the index that Placement takes, InterpolateMD2Tag blends two
 * placements, and PlaceOnMD2Tag carries a point through the result. The functions share no state
 * beyond what they are passed.
 */
#include "assets/MD2Tags.h"

#include <strings.h>

#include <cmath>
#include <cstring>

namespace {

constexpr std::int64_t kHeaderSize = 32;
constexpr std::int64_t kNameSize = 64;
constexpr std::int64_t kStoredPlacementSize = 48;    // twelve floats
constexpr std::int64_t kExpandedPlacementSize = 64;  // the 4x4 matrix the game expands it to

// Built from the highest byte down, so the result is little-endian on every host: 01 02 00 00
// gives 513.
std::int32_t Int32At(const std::uint8_t* bytes, std::int64_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return static_cast<std::int32_t>(value);
}

float FloatAt(const std::uint8_t* bytes, std::int64_t at) {
  const std::uint32_t word = static_cast<std::uint32_t>(Int32At(bytes, at));
  float value;
  std::memcpy(&value, &word, sizeof value);
  return value;
}

// The offsets follow from the counts and must match exactly. With 2 tags and 10 frames the data
// starts at 32 + 128 = 160 and ends at 160 + 960 = 1120, which must also be size; the expanded end
// is 160 + 1280 = 1440.
bool IsLayoutSound(const std::uint8_t* bytes, std::int64_t size) {
  if (size < kHeaderSize || Int32At(bytes, 4) != 1) return false;
  const std::int64_t tags = Int32At(bytes, 8);
  const std::int64_t frames = Int32At(bytes, 12);
  // Bounded by the size first, so the products below cannot overflow.
  if (tags <= 0 || frames <= 0 || tags > size / kNameSize || frames > size / kStoredPlacementSize)
    return false;
  const std::int64_t names = Int32At(bytes, 16);
  const std::int64_t data = Int32At(bytes, 20);
  const std::int64_t end = Int32At(bytes, 24);
  const std::int64_t expandedEnd = Int32At(bytes, 28);
  return names == kHeaderSize && data == names + kNameSize * tags &&
         end == data + kStoredPlacementSize * tags * frames && end == size &&
         expandedEnd == data + kExpandedPlacementSize * tags * frames;
}

float Length(const float v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

}  // namespace

int CMD2Tags::Find(std::string_view name) const {
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i].size() == name.size() &&
        strncasecmp(names[i].data(), name.data(), name.size()) == 0)
      return static_cast<int>(i);
  return -1;
}

// The tag is not checked, so Find's -1 must be ruled out first. With 10 frames, tag 2 and frame 3
// give element 23.
const MD2TagPlacement& CMD2Tags::Placement(int tag, std::int32_t frame) const {
  if (frame < 0 || frame >= frameCount) frame = 0;
  return placements[static_cast<std::size_t>(tag) * frameCount + frame];
}

std::optional<CMD2Tags> ReadMD2Tags(const std::uint8_t* bytes, std::size_t size) {
  if (size > static_cast<std::size_t>(INT32_MAX) ||
      !IsLayoutSound(bytes, static_cast<std::int64_t>(size)))
    return std::nullopt;
  const std::int32_t tagCount = Int32At(bytes, 8);
  CMD2Tags tags;
  tags.frameCount = Int32At(bytes, 12);
  for (std::int32_t t = 0; t < tagCount; ++t) {
    const char* name = reinterpret_cast<const char*>(bytes + kHeaderSize + kNameSize * t);
    // A name may fill all 64 bytes and then has no terminator.
    tags.names.emplace_back(name, strnlen(name, kNameSize));
  }
  const std::int64_t count = std::int64_t{tagCount} * tags.frameCount;
  tags.placements.resize(static_cast<std::size_t>(count));
  std::int64_t at = Int32At(bytes, 20);
  for (MD2TagPlacement& placement : tags.placements) {
    float* values = &placement.axis[0][0];  // the axes, then the origin: twelve floats
    static_assert(sizeof(MD2TagPlacement) == 12 * sizeof(float));
    for (int i = 0; i < 12; ++i, at += 4) {
      values[i] = FloatAt(bytes, at);
      if (!std::isfinite(values[i])) return std::nullopt;
    }
  }
  return tags;
}

std::optional<MD2TagPlacement> InterpolateMD2Tag(const MD2TagPlacement& from,
                                                 const MD2TagPlacement& to, float fraction) {
  MD2TagPlacement result;
  for (int i = 0; i < 3; ++i)
    result.origin[i] = from.origin[i] + (to.origin[i] - from.origin[i]) * fraction;
  for (int a = 0; a < 3; ++a) {
    for (int i = 0; i < 3; ++i)
      result.axis[a][i] = from.axis[a][i] + (to.axis[a][i] - from.axis[a][i]) * fraction;
    const float length = Length(result.axis[a]);
    // Written as a negated comparison so that a NaN length fails too. Opposite axes halfway
    // between frames cancel to zero and end here.
    if (!(length > 1e-6f) || !std::isfinite(length)) return std::nullopt;
    for (float& value : result.axis[a]) value /= length;
  }
  return result;
}

// The arrays must not overlap: out[0] is written before in[0] is read for out[1].
void PlaceOnMD2Tag(const MD2TagPlacement& placement, const float in[3], float out[3]) {
  for (int i = 0; i < 3; ++i)
    out[i] = placement.origin[i] + in[0] * placement.axis[0][i] + in[1] * placement.axis[1][i] +
             in[2] * placement.axis[2][i];
}
