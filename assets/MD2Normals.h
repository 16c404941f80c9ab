#pragma once
// The MD2 format's table of precomputed unit vertex normals (x, y, z in model
// axes). A vertex record refers to its normal by an index into this table.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "assets/MD2Format.h"

constexpr int kMD2NormalCount = 162;
extern const float kMD2Normals[kMD2NormalCount][3];

// Normals worked out from the geometry for the frames that have vertices
// whose index lies past the table, for the frames whose vertices all share
// one index while their faces point different ways (real files carry both:
// many leave every index 0 and light the model by normals of their own), and
// for the frames of a closed surface where most stated normals stray from
// the faces around them (more than 60 degrees off, most often into the
// model). Each is the normalised sum of the unit normals of the faces around
// the vertex, faces clockwise seen from outside; a vertex on no face gets
// the model's up direction. So are frames, cards too, whose stated normals
// follow their faces once y and z are swapped. Nothing is looked at when a
// model loads: the first time a frame is asked for, its normals are judged
// against its faces and, where they do not serve, worked out and kept.
// Doing every frame at load would cost frames x triangles for every model,
// which a small file can make take minutes.
class CMD2ComputedNormals {
 public:
  using Faces = std::function<std::vector<MD2TriangleVertices>()>;
  // A model of frameCount frames of vertexCount vertices; faces gives the
  // triangles as drawn, once, when the first frame needs normals.
  void Prepare(std::int32_t frameCount, std::int32_t vertexCount, Faces faces);
  // One normal per vertex of frame number index (whose bytes are frame), or
  // null when the frame's own indices serve; never null for a frame with an
  // index past the table.
  const std::array<float, 3>* ForFrame(std::int64_t index, const std::uint8_t* frame);
  void Clear();

 private:
  enum class FrameState : std::uint8_t { kUnknown, kOwnIndices, kComputed };
  // Works out the frame's normals; replaceAll: for every vertex, also those
  // whose index lies in the table.
  void Compute(std::int64_t index, const std::uint8_t* frame, bool replaceAll);
  // How a frame's stated normals follow the faces around their vertices.
  struct FaceAgreement {
    std::int64_t judged = 0;         // vertices on faces
    std::int64_t astray = 0;         // with a stated normal far off their faces
    std::int64_t astraySwapped = 0;  // the same with the normal's y and z swapped
    bool closed = false;             // the faces enclose a body
    // The stated normals do not serve: most stray on a closed surface, or
    // they follow the faces once their y and z are swapped.
    bool Fails() const;
  };
  FaceAgreement AgreementWithFaces(const std::uint8_t* frame);
  void MakeTriangles();

  std::int32_t frameCount = 0;
  std::int32_t vertexCount = 0;
  Faces faces;
  std::vector<FrameState> states;                          // per frame, made at the first ask
  std::vector<std::vector<std::array<float, 3>>> normals;  // per frame, when computed
  std::vector<MD2TriangleVertices> triangles;
  bool trianglesMade = false;
};
