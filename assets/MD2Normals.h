#pragma once
// The MD2 format's table of precomputed unit vertex normals (x, y, z in model
// axes). A vertex record refers to its normal by an index into this table.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "assets/MD2Format.h"

constexpr int kMD2NormalCount = 162;
extern const float kMD2Normals[kMD2NormalCount][3];

// Normals worked out from the geometry for the frames that have vertices
// whose index lies past the table, and for the frames whose vertices all
// share one index while their faces point different ways (real files carry
// both: many leave every index 0 and light the model by normals of their
// own). Each is
// the normalised sum of the unit normals of the faces around the vertex,
// faces clockwise seen from outside; a vertex on no face gets the model's up
// direction. A frame's normals are worked out once, when it is first asked
// for: doing every frame at load would cost frames x triangles, which a
// small file can make take minutes.
class CMD2ComputedNormals {
 public:
  // Notes which frames need normals; false, with nothing kept, when none does.
  bool Prepare(const std::uint8_t* frames, std::int32_t frameCount, std::int32_t frameSize,
               std::int32_t vertexCount);
  // The faces the normals come from, as drawn.
  void SetTriangles(std::vector<MD2TriangleVertices> faces) { triangles = std::move(faces); }
  // One normal per vertex of frame number index (whose bytes are frame), or
  // null when the frame's own indices serve; never null for a frame with an
  // index past the table.
  const std::array<float, 3>* ForFrame(std::int64_t index, const std::uint8_t* frame) {
    if (frameStart.empty() || frameStart[index] < 0) return nullptr;
    if (!computed[index]) Compute(index, frame);
    return frameStart[index] < 0 ? nullptr : normals.data() + frameStart[index];
  }
  void Clear();

 private:
  void Compute(std::int64_t index, const std::uint8_t* frame);

  std::int32_t vertexCount = 0;
  std::vector<std::int64_t> frameStart;  // per frame, its first normal or -1
  std::vector<bool> tableIfFlat;  // per frame: its one shared index serves a flat frame
  std::vector<bool> computed;
  std::vector<std::array<float, 3>> normals;
  std::vector<MD2TriangleVertices> triangles;
};
