#pragma once
// The layout of an MD2 model file and the checks a model must pass before any
// of it is used. Every size and offset in the header comes from outside.
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

constexpr int kMD2HeaderSize = 68;
constexpr int kMD2SkinNameSize = 64;
constexpr int kMD2FrameNameOffset = 24;
constexpr int kMD2FrameNameSize = 16;
constexpr int kMD2FrameVertexOffset = 40;
constexpr int kMD2VertexSize = 4;
constexpr int kMD2TexCoordSize = 4;   // s, t: two 16-bit integers in skin pixels
constexpr int kMD2TriangleSize = 12;  // three vertex, then three texture-coordinate indices
constexpr std::int32_t kMD2Version = 8;

struct MD2Header {
  char identifier[4];
  std::int32_t version;
  std::int32_t skinWidth;
  std::int32_t skinHeight;
  std::int32_t frameSize;
  std::int32_t skinCount;
  std::int32_t vertexCount;
  std::int32_t texCoordCount;
  std::int32_t triangleCount;
  std::int32_t glCommandCount;
  std::int32_t frameCount;
  std::int32_t skinOffset;
  std::int32_t texCoordOffset;
  std::int32_t triangleOffset;
  std::int32_t frameOffset;
  std::int32_t glCommandOffset;
  std::int32_t endOffset;
};
static_assert(sizeof(MD2Header) == kMD2HeaderSize, "the MD2 header is 68 bytes");

// One drawn vertex: its texture coordinates and the index of its frame
// vertex. A GL command's vertex words have exactly this layout.
struct MD2Corner {
  float s;
  float t;
  std::int32_t vertex;
};
static_assert(sizeof(MD2Corner) == 12, "a corner is three 32-bit words");

// A triangle by the indices of its three frame vertices, in drawing order.
using MD2TriangleVertices = std::array<std::int32_t, 3>;

// The packed vertices of one frame, decoded on demand.
class CMD2Frame {
 public:
  explicit CMD2Frame(const std::uint8_t* frame) : vertices(frame + kMD2FrameVertexOffset) {
    std::memcpy(scale, frame, sizeof scale);
    std::memcpy(translate, frame + 12, sizeof translate);
  }
  // Model coordinates: byte * scale + translation, per axis.
  void Position(std::int32_t k, float out[3]) const {
    const std::uint8_t* packed = vertices + std::int64_t{kMD2VertexSize} * k;
    for (int axis = 0; axis < 3; ++axis) out[axis] = packed[axis] * scale[axis] + translate[axis];
  }
  std::uint8_t NormalIndex(std::int32_t k) const {
    return vertices[std::int64_t{kMD2VertexSize} * k + 3];
  }

 private:
  float scale[3];
  float translate[3];
  const std::uint8_t* vertices;
};

// Decodes the header from its 68 little-endian bytes.
MD2Header DecodeMD2Header(const std::uint8_t* bytes);

// "IDP2", version 8.
bool HasMD2Identity(const MD2Header& header);

// True when the counts are sane, at least one frame exists, a frame can hold
// its vertices, and the skin names and frames lie inside a model of
// modelSize bytes. The GL command and triangle lists are checked apart,
// because a model needs only one of them.
bool IsMD2LayoutInside(const MD2Header& header, std::int64_t modelSize);

// True when every frame's scale and translation are finite numbers; the
// frames (frameCount of them, frameSize bytes apart) must lie inside the
// bytes at frames.
bool AreMD2FramesFinite(const std::uint8_t* frames, const MD2Header& header);

// True when the GL command words lie inside the model.
bool IsMD2CommandListInside(const MD2Header& header, std::int64_t modelSize);

// True when the triangles and texture coordinates lie inside the model and
// the skin size they are measured in is positive.
bool IsMD2TriangleListInside(const MD2Header& header, std::int64_t modelSize);

// True when every command's vertices lie inside the words and name vertices
// below vertexCount. The list may end with a 0 count or at its last word.
bool AreMD2CommandsValid(const std::int32_t* words, std::int32_t wordCount,
                         std::int32_t vertexCount);

// True when the (valid) command list holds at least one strip or fan.
bool HasMD2Commands(const std::int32_t* words, std::int32_t wordCount);

// The triangles that the (valid) command list's strips and fans draw, each in
// the winding of its strip or fan: as corners, three per triangle, or as the
// frame vertices of those corners.
std::vector<MD2Corner> MD2CommandCorners(const std::int32_t* words, std::int32_t wordCount);
std::vector<MD2TriangleVertices> MD2CommandTriangles(const std::int32_t* words,
                                                     std::int32_t wordCount);
std::vector<MD2TriangleVertices> MD2CornerTriangles(const std::vector<MD2Corner>& corners);

// Decodes the triangle list into three corners per triangle, in file order,
// with the texture coordinates divided by the skin size. False, with corners
// left partly written, when an index lies outside the vertices or the
// texture coordinates.
bool DecodeMD2Triangles(const std::uint8_t* triangles, const std::uint8_t* texCoords,
                        const MD2Header& header, MD2Corner* corners);
