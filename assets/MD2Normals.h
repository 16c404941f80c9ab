#pragma once
// The MD2 format's table of precomputed unit vertex normals (x, y, z in model
// axes). A vertex record refers to its normal by an index into this table.
#include <array>
#include <cstdint>
#include <vector>

#include "assets/MD2Format.h"

constexpr int kMD2NormalCount = 162;
extern const float kMD2Normals[kMD2NormalCount][3];

// Normals worked out from the geometry, once at load, for the frames that
// have vertices whose index lies past the table (real files carry such
// indices). Each is the normalised sum of the unit normals of the faces
// around the vertex, faces clockwise seen from outside; a vertex on no face
// gets the model's up direction.
class CMD2ComputedNormals {
 public:
  void Compute(const std::uint8_t* frames, std::int32_t frameCount, std::int32_t frameSize,
               std::int32_t vertexCount, const std::vector<MD2TriangleVertices>& triangles);
  // True when some vertex of some frame refers past the table.
  static bool AreNeeded(const std::uint8_t* frames, std::int32_t frameCount, std::int32_t frameSize,
                        std::int32_t vertexCount);
  // One normal per vertex of the frame, or null when the frame needs none.
  const std::array<float, 3>* ForFrame(std::int64_t frame) const {
    if (frameStart.empty() || frameStart[frame] < 0) return nullptr;
    return normals.data() + frameStart[frame];
  }
  void Clear();

 private:
  std::vector<std::int64_t> frameStart;  // per frame, its first normal or -1
  std::vector<std::array<float, 3>> normals;
};
