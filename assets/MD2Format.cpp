/*
 * Checks and decodes the tables of an MD2 model straight from its bytes. The layout checks compare
 * the header's offsets and counts with the model's size; they have to pass first, because the
 * functions that walk a table through a bare pointer do not know where the model ends. Triangles
 * come either from the GL commands or from the triangle list, and both end up as three MD2Corner
 * per triangle, which MD2CornerTriangles reduces to vertex indices. No state is kept between
 * calls.
 */
#include "assets/MD2Format.h"

#include <bit>
#include <cmath>

static_assert(std::endian::native == std::endian::little,
              "MD2 data is little-endian and is used in place");

namespace {
// True when [offset, offset + size) lies inside [0, modelSize).
bool IsInside(std::int64_t offset, std::int64_t size, std::int64_t modelSize) {
  // Subtracting instead of adding offset and size cannot overflow, and the test before it keeps
  // the difference from going negative. In a model of 100 bytes, 20 bytes at offset 90 fail
  // because only 10 are left.
  return offset >= 0 && size >= 0 && offset <= modelSize && size <= modelSize - offset;
}

std::int32_t Unsigned16(const std::uint8_t* bytes) { return bytes[0] | (bytes[1] << 8); }

std::int32_t Signed16(const std::uint8_t* bytes) {
  // Reads the same two bytes as signed: 0xFFFF is 65535 unsigned and -1 here.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned16(bytes)));
}
}  // namespace

MD2Header DecodeMD2Header(const std::uint8_t* bytes) {
  MD2Header header;
  // Copied, so bytes may have any alignment; it must hold a full header. The fields are still
  // unchecked claims.
  std::memcpy(&header, bytes, sizeof header);
  return header;
}

bool HasMD2Identity(const MD2Header& header) {
  return std::memcmp(header.identifier, "IDP2", 4) == 0 && header.version == kMD2Version;
}

bool IsMD2LayoutInside(const MD2Header& header, std::int64_t modelSize) {
  if (header.skinCount < 0 || header.vertexCount < 0 || header.frameCount < 1) return false;
  // Computed in 64 bits, so a huge vertexCount cannot wrap round to a small size. A frame may be
  // longer than this, as readers step by frameSize.
  const std::int64_t leastFrameSize =
      kMD2FrameVertexOffset + std::int64_t{kMD2VertexSize} * header.vertexCount;
  if (header.frameSize < leastFrameSize) return false;
  if (header.skinCount > 0 &&
      !IsInside(header.skinOffset, std::int64_t{kMD2SkinNameSize} * header.skinCount, modelSize))
    return false;
  return IsInside(header.frameOffset, std::int64_t{header.frameSize} * header.frameCount,
                  modelSize);
}

bool AreMD2FramesFinite(const std::uint8_t* frames, const MD2Header& header) {
  for (std::int64_t i = 0; i < header.frameCount; ++i) {
    // A frame opens with its scale and translation, three floats each. They apply to every vertex,
    // so one NaN or infinity would spoil the whole frame.
    float values[6];
    std::memcpy(values, frames + i * header.frameSize, sizeof values);
    for (const float value : values)
      if (!std::isfinite(value)) return false;
  }
  return true;
}

bool IsMD2CommandListInside(const MD2Header& header, std::int64_t modelSize) {
  if (header.glCommandCount < 0) return false;
  return header.glCommandCount == 0 ||
         IsInside(header.glCommandOffset, std::int64_t{4} * header.glCommandCount, modelSize);
}

bool IsMD2TriangleListInside(const MD2Header& header, std::int64_t modelSize) {
  if (header.triangleCount < 0 || header.texCoordCount < 0) return false;
  if (header.triangleCount == 0) return true;
  // DecodeMD2Triangles divides by the skin's width and height, so neither may be 0.
  return header.skinWidth > 0 && header.skinHeight > 0 &&
         IsInside(header.triangleOffset, std::int64_t{kMD2TriangleSize} * header.triangleCount,
                  modelSize) &&
         IsInside(header.texCoordOffset, std::int64_t{kMD2TexCoordSize} * header.texCoordCount,
                  modelSize);
}

// Each primitive is a count, positive for a strip and negative for a fan, followed by three words
// per vertex, the last being the vertex index. A count of 0 ends the list, and words after it are
// not looked at; running out exactly after a primitive is accepted too.
bool AreMD2CommandsValid(const std::int32_t* words, std::int32_t wordCount,
                         std::int32_t vertexCount) {
  std::int64_t p = 0;
  while (p < wordCount) {
    // Held in 64 bits so that negating the lowest 32-bit value below does not overflow.
    const std::int64_t count = words[p++];
    if (count == 0) return true;
    const std::int64_t vertices = count > 0 ? count : -count;
    // Dividing the words left avoids a large product: with 7 left there is room for 2 vertices, so
    // a count of 3 is refused.
    if (vertices > (wordCount - p) / 3) return false;
    for (std::int64_t i = 0; i < vertices; ++i, p += 3) {
      const std::int32_t index = words[p + 2];
      if (index < 0 || index >= vertexCount) return false;
    }
  }
  return true;
}

bool HasMD2Commands(const std::int32_t* words, std::int32_t wordCount) {
  return wordCount > 0 && words[0] != 0;
}

// Does no bounds checks of its own, so the words must have passed AreMD2CommandsValid. With a
// wordCount of 0, words is not touched and may be null.
std::vector<MD2Corner> MD2CommandCorners(const std::int32_t* words, std::int32_t wordCount) {
  std::vector<MD2Corner> corners;
  std::int64_t p = 0;
  while (p < wordCount) {
    const std::int64_t count = words[p++];
    if (count == 0) break;
    const bool fan = count < 0;
    const std::int64_t vertices = fan ? -count : count;
    const auto corner = [&](std::int64_t i) {
      MD2Corner read;
      std::memcpy(&read, &words[p + 3 * i], sizeof read);
      corners.push_back(read);
    };
    // A primitive of n vertices gives n - 2 triangles, and none below 3. Five vertices make 0 1 2,
    // 0 2 3, 0 3 4 as a fan and 0 1 2, 2 1 3, 2 3 4 as a strip.
    for (std::int64_t i = 0; i + 2 < vertices; ++i) {
      if (fan) {
        corner(0), corner(i + 1), corner(i + 2);
      } else if (i % 2 == 0) {
        corner(i), corner(i + 1), corner(i + 2);
      } else {  // OpenGL turns every other strip triangle round to keep the winding
        corner(i + 1), corner(i), corner(i + 2);
      }
    }
    p += 3 * vertices;
  }
  return corners;
}

std::vector<MD2TriangleVertices> MD2CommandTriangles(const std::int32_t* words,
                                                     std::int32_t wordCount) {
  return MD2CornerTriangles(MD2CommandCorners(words, wordCount));
}

std::vector<MD2TriangleVertices> MD2CornerTriangles(const std::vector<MD2Corner>& corners) {
  std::vector<MD2TriangleVertices> triangles;
  triangles.reserve(corners.size() / 3);
  // Adding to i, not subtracting from the unsigned size, keeps an empty list from wrapping round.
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
    triangles.push_back({corners[i].vertex, corners[i + 1].vertex, corners[i + 2].vertex});
  return triangles;
}

// Needs IsMD2TriangleListInside to have passed and room for three corners per triangle. On a bad
// index it stops at once, leaving corners partly filled.
bool DecodeMD2Triangles(const std::uint8_t* triangles, const std::uint8_t* texCoords,
                        const MD2Header& header, MD2Corner* corners) {
  const float width = static_cast<float>(header.skinWidth);
  const float height = static_cast<float>(header.skinHeight);
  for (std::int64_t i = 0; i < header.triangleCount; ++i) {
    const std::uint8_t* triangle = triangles + i * kMD2TriangleSize;
    for (int corner = 0; corner < 3; ++corner) {
      const std::int32_t vertex = Unsigned16(triangle + 2 * corner);
      // Three 16-bit vertex indices come first, then three texture coordinate indices from byte 6.
      // Both are unsigned, so only the upper bound needs a test.
      const std::int32_t texCoord = Unsigned16(triangle + 6 + 2 * corner);
      if (vertex >= header.vertexCount || texCoord >= header.texCoordCount) return false;
      const std::uint8_t* st = texCoords + std::int64_t{kMD2TexCoordSize} * texCoord;
      // Texture positions are stored in skin pixels: 64 on a skin 256 wide becomes 0.25. They are
      // signed, so results below 0 can occur.
      corners[3 * i + corner] = {Signed16(st) / width, Signed16(st + 2) / height, vertex};
    }
  }
  return true;
}
