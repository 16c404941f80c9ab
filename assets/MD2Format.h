#pragma once
// The layout of an MD2 model file and the checks a model must pass before any
// of it is used. Every size and offset in the header comes from outside.
#include <cstdint>

constexpr int kMD2HeaderSize = 68;
constexpr int kMD2SkinNameSize = 64;
constexpr int kMD2FrameNameOffset = 24;
constexpr int kMD2FrameNameSize = 16;
constexpr int kMD2FrameVertexOffset = 40;
constexpr int kMD2VertexSize = 4;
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

// Decodes the header from its 68 little-endian bytes.
MD2Header DecodeMD2Header(const std::uint8_t* bytes);

// "IDP2", version 8.
bool HasMD2Identity(const MD2Header& header);

// True when the counts are sane, at least one frame exists, a frame can hold
// its vertices, and the skin names, GL commands and frames all lie inside a
// model of modelSize bytes.
bool IsMD2LayoutInside(const MD2Header& header, std::int64_t modelSize);

// True when every command's vertices lie inside the words and name vertices
// below vertexCount. The list may end with a 0 count or at its last word.
bool AreMD2CommandsValid(const std::int32_t* words, std::int32_t wordCount,
                         std::int32_t vertexCount);

// True when every vertex of every frame refers to a normal of the table.
bool AreMD2NormalsValid(const std::uint8_t* frames, std::int32_t frameCount, std::int32_t frameSize,
                        std::int32_t vertexCount);
