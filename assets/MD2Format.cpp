#include "assets/MD2Format.h"

#include <bit>
#include <cstring>

#include "assets/MD2Normals.h"

static_assert(std::endian::native == std::endian::little,
              "MD2 data is little-endian and is used in place");

namespace {
// True when [offset, offset + size) lies inside [0, modelSize).
bool IsInside(std::int64_t offset, std::int64_t size, std::int64_t modelSize) {
  return offset >= 0 && size >= 0 && offset <= modelSize && size <= modelSize - offset;
}
}  // namespace

MD2Header DecodeMD2Header(const std::uint8_t* bytes) {
  MD2Header header;
  std::memcpy(&header, bytes, sizeof header);
  return header;
}

bool HasMD2Identity(const MD2Header& header) {
  return std::memcmp(header.identifier, "IDP2", 4) == 0 && header.version == kMD2Version;
}

bool IsMD2LayoutInside(const MD2Header& header, std::int64_t modelSize) {
  if (header.skinCount < 0 || header.vertexCount < 0 || header.glCommandCount < 0 ||
      header.frameCount < 1)
    return false;
  const std::int64_t leastFrameSize =
      kMD2FrameVertexOffset + std::int64_t{kMD2VertexSize} * header.vertexCount;
  if (header.frameSize < leastFrameSize) return false;
  if (header.skinCount > 0 &&
      !IsInside(header.skinOffset, std::int64_t{kMD2SkinNameSize} * header.skinCount, modelSize))
    return false;
  if (header.glCommandCount > 0 &&
      !IsInside(header.glCommandOffset, std::int64_t{4} * header.glCommandCount, modelSize))
    return false;
  return IsInside(header.frameOffset, std::int64_t{header.frameSize} * header.frameCount,
                  modelSize);
}

bool AreMD2CommandsValid(const std::int32_t* words, std::int32_t wordCount,
                         std::int32_t vertexCount) {
  std::int64_t p = 0;
  while (p < wordCount) {
    const std::int64_t count = words[p++];
    if (count == 0) return true;
    const std::int64_t vertices = count > 0 ? count : -count;
    if (vertices > (wordCount - p) / 3) return false;
    for (std::int64_t i = 0; i < vertices; ++i, p += 3) {
      const std::int32_t index = words[p + 2];
      if (index < 0 || index >= vertexCount) return false;
    }
  }
  return true;
}

bool AreMD2NormalsValid(const std::uint8_t* frames, std::int32_t frameCount, std::int32_t frameSize,
                        std::int32_t vertexCount) {
  for (std::int64_t f = 0; f < frameCount; ++f) {
    const std::uint8_t* vertex = frames + f * frameSize + kMD2FrameVertexOffset;
    for (std::int32_t k = 0; k < vertexCount; ++k, vertex += kMD2VertexSize)
      if (vertex[3] >= kMD2NormalCount) return false;
  }
  return true;
}
