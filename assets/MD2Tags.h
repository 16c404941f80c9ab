#pragma once
// Attachment points of a body model, read from the tag file beside it: for
// every tag and frame three axes and an origin in the body's decoded MD2
// coordinates. A child vertex v goes to origin + v.x*axis0 + v.y*axis1 +
// v.z*axis2; the axes are the columns of that matrix.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct MD2TagPlacement {
  float axis[3][3];
  float origin[3];
};

class CMD2Tags {
 public:
  std::vector<std::string> names;
  std::int32_t frameCount = 0;

  // The index of the tag of that name (case ignored), or -1.
  int Find(std::string_view name) const;
  // A frame past the tag data uses the tag's frame 0.
  const MD2TagPlacement& Placement(int tag, std::int32_t frame) const;

 private:
  friend std::optional<CMD2Tags> ReadMD2Tags(const std::uint8_t* bytes, std::size_t size);
  // All frames of tag 0, then all of tag 1, ...
  std::vector<MD2TagPlacement> placements;
};

// Checks the whole layout (version 1, positive counts, the names at 32, the
// data right after them, the stated end equal to the size, finite numbers)
// before it reads; nothing when any rule is broken.
std::optional<CMD2Tags> ReadMD2Tags(const std::uint8_t* bytes, std::size_t size);

// The placement a fraction of the way from one frame's to the next: origins
// and axes interpolated linearly, the axes normalised again. Nothing when an
// axis shrinks to (nearly) zero, since the child cannot be placed then.
std::optional<MD2TagPlacement> InterpolateMD2Tag(const MD2TagPlacement& from,
                                                 const MD2TagPlacement& to, float fraction);

void PlaceOnMD2Tag(const MD2TagPlacement& placement, const float in[3], float out[3]);
