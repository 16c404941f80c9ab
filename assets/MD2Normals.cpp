#include "assets/MD2Normals.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

// Index order is the file format's: vertex records store an index into this table.
const float kMD2Normals[kMD2NormalCount][3] = {
    {-0.525731f, 0.000000f, 0.850651f},   {-0.442863f, 0.238856f, 0.864188f},
    {-0.295242f, 0.000000f, 0.955423f},   {-0.309017f, 0.500000f, 0.809017f},
    {-0.162460f, 0.262866f, 0.951056f},   {0.000000f, 0.000000f, 1.000000f},
    {0.000000f, 0.850651f, 0.525731f},    {-0.147621f, 0.716567f, 0.681718f},
    {0.147621f, 0.716567f, 0.681718f},    {0.000000f, 0.525731f, 0.850651f},
    {0.309017f, 0.500000f, 0.809017f},    {0.525731f, 0.000000f, 0.850651f},
    {0.295242f, 0.000000f, 0.955423f},    {0.442863f, 0.238856f, 0.864188f},
    {0.162460f, 0.262866f, 0.951056f},    {-0.681718f, 0.147621f, 0.716567f},
    {-0.809017f, 0.309017f, 0.500000f},   {-0.587785f, 0.425325f, 0.688191f},
    {-0.850651f, 0.525731f, 0.000000f},   {-0.864188f, 0.442863f, 0.238856f},
    {-0.716567f, 0.681718f, 0.147621f},   {-0.688191f, 0.587785f, 0.425325f},
    {-0.500000f, 0.809017f, 0.309017f},   {-0.238856f, 0.864188f, 0.442863f},
    {-0.425325f, 0.688191f, 0.587785f},   {-0.716567f, 0.681718f, -0.147621f},
    {-0.500000f, 0.809017f, -0.309017f},  {-0.525731f, 0.850651f, 0.000000f},
    {0.000000f, 0.850651f, -0.525731f},   {-0.238856f, 0.864188f, -0.442863f},
    {0.000000f, 0.955423f, -0.295242f},   {-0.262866f, 0.951056f, -0.162460f},
    {0.000000f, 1.000000f, 0.000000f},    {0.000000f, 0.955423f, 0.295242f},
    {-0.262866f, 0.951056f, 0.162460f},   {0.238856f, 0.864188f, 0.442863f},
    {0.262866f, 0.951056f, 0.162460f},    {0.500000f, 0.809017f, 0.309017f},
    {0.238856f, 0.864188f, -0.442863f},   {0.262866f, 0.951056f, -0.162460f},
    {0.500000f, 0.809017f, -0.309017f},   {0.850651f, 0.525731f, 0.000000f},
    {0.716567f, 0.681718f, 0.147621f},    {0.716567f, 0.681718f, -0.147621f},
    {0.525731f, 0.850651f, 0.000000f},    {0.425325f, 0.688191f, 0.587785f},
    {0.864188f, 0.442863f, 0.238856f},    {0.688191f, 0.587785f, 0.425325f},
    {0.809017f, 0.309017f, 0.500000f},    {0.681718f, 0.147621f, 0.716567f},
    {0.587785f, 0.425325f, 0.688191f},    {0.955423f, 0.295242f, 0.000000f},
    {1.000000f, 0.000000f, 0.000000f},    {0.951056f, 0.162460f, 0.262866f},
    {0.850651f, -0.525731f, 0.000000f},   {0.955423f, -0.295242f, 0.000000f},
    {0.864188f, -0.442863f, 0.238856f},   {0.951056f, -0.162460f, 0.262866f},
    {0.809017f, -0.309017f, 0.500000f},   {0.681718f, -0.147621f, 0.716567f},
    {0.850651f, 0.000000f, 0.525731f},    {0.864188f, 0.442863f, -0.238856f},
    {0.809017f, 0.309017f, -0.500000f},   {0.951056f, 0.162460f, -0.262866f},
    {0.525731f, 0.000000f, -0.850651f},   {0.681718f, 0.147621f, -0.716567f},
    {0.681718f, -0.147621f, -0.716567f},  {0.850651f, 0.000000f, -0.525731f},
    {0.809017f, -0.309017f, -0.500000f},  {0.864188f, -0.442863f, -0.238856f},
    {0.951056f, -0.162460f, -0.262866f},  {0.147621f, 0.716567f, -0.681718f},
    {0.309017f, 0.500000f, -0.809017f},   {0.425325f, 0.688191f, -0.587785f},
    {0.442863f, 0.238856f, -0.864188f},   {0.587785f, 0.425325f, -0.688191f},
    {0.688191f, 0.587785f, -0.425325f},   {-0.147621f, 0.716567f, -0.681718f},
    {-0.309017f, 0.500000f, -0.809017f},  {0.000000f, 0.525731f, -0.850651f},
    {-0.525731f, 0.000000f, -0.850651f},  {-0.442863f, 0.238856f, -0.864188f},
    {-0.295242f, 0.000000f, -0.955423f},  {-0.162460f, 0.262866f, -0.951056f},
    {0.000000f, 0.000000f, -1.000000f},   {0.295242f, 0.000000f, -0.955423f},
    {0.162460f, 0.262866f, -0.951056f},   {-0.442863f, -0.238856f, -0.864188f},
    {-0.309017f, -0.500000f, -0.809017f}, {-0.162460f, -0.262866f, -0.951056f},
    {0.000000f, -0.850651f, -0.525731f},  {-0.147621f, -0.716567f, -0.681718f},
    {0.147621f, -0.716567f, -0.681718f},  {0.000000f, -0.525731f, -0.850651f},
    {0.309017f, -0.500000f, -0.809017f},  {0.442863f, -0.238856f, -0.864188f},
    {0.162460f, -0.262866f, -0.951056f},  {0.238856f, -0.864188f, -0.442863f},
    {0.500000f, -0.809017f, -0.309017f},  {0.425325f, -0.688191f, -0.587785f},
    {0.716567f, -0.681718f, -0.147621f},  {0.688191f, -0.587785f, -0.425325f},
    {0.587785f, -0.425325f, -0.688191f},  {0.000000f, -0.955423f, -0.295242f},
    {0.000000f, -1.000000f, 0.000000f},   {0.262866f, -0.951056f, -0.162460f},
    {0.000000f, -0.850651f, 0.525731f},   {0.000000f, -0.955423f, 0.295242f},
    {0.238856f, -0.864188f, 0.442863f},   {0.262866f, -0.951056f, 0.162460f},
    {0.500000f, -0.809017f, 0.309017f},   {0.716567f, -0.681718f, 0.147621f},
    {0.525731f, -0.850651f, 0.000000f},   {-0.238856f, -0.864188f, -0.442863f},
    {-0.500000f, -0.809017f, -0.309017f}, {-0.262866f, -0.951056f, -0.162460f},
    {-0.850651f, -0.525731f, 0.000000f},  {-0.716567f, -0.681718f, -0.147621f},
    {-0.716567f, -0.681718f, 0.147621f},  {-0.525731f, -0.850651f, 0.000000f},
    {-0.500000f, -0.809017f, 0.309017f},  {-0.238856f, -0.864188f, 0.442863f},
    {-0.262866f, -0.951056f, 0.162460f},  {-0.864188f, -0.442863f, 0.238856f},
    {-0.809017f, -0.309017f, 0.500000f},  {-0.688191f, -0.587785f, 0.425325f},
    {-0.681718f, -0.147621f, 0.716567f},  {-0.442863f, -0.238856f, 0.864188f},
    {-0.587785f, -0.425325f, 0.688191f},  {-0.309017f, -0.500000f, 0.809017f},
    {-0.147621f, -0.716567f, 0.681718f},  {-0.425325f, -0.688191f, 0.587785f},
    {-0.162460f, -0.262866f, 0.951056f},  {0.442863f, -0.238856f, 0.864188f},
    {0.162460f, -0.262866f, 0.951056f},   {0.309017f, -0.500000f, 0.809017f},
    {0.147621f, -0.716567f, 0.681718f},   {0.000000f, -0.525731f, 0.850651f},
    {0.425325f, -0.688191f, 0.587785f},   {0.587785f, -0.425325f, 0.688191f},
    {0.688191f, -0.587785f, 0.425325f},   {-0.955423f, 0.295242f, 0.000000f},
    {-0.951056f, 0.162460f, 0.262866f},   {-1.000000f, 0.000000f, 0.000000f},
    {-0.850651f, 0.000000f, 0.525731f},   {-0.955423f, -0.295242f, 0.000000f},
    {-0.951056f, -0.162460f, 0.262866f},  {-0.864188f, 0.442863f, -0.238856f},
    {-0.951056f, 0.162460f, -0.262866f},  {-0.809017f, 0.309017f, -0.500000f},
    {-0.864188f, -0.442863f, -0.238856f}, {-0.951056f, -0.162460f, -0.262866f},
    {-0.809017f, -0.309017f, -0.500000f}, {-0.681718f, 0.147621f, -0.716567f},
    {-0.681718f, -0.147621f, -0.716567f}, {-0.850651f, 0.000000f, -0.525731f},
    {-0.688191f, 0.587785f, -0.425325f},  {-0.587785f, 0.425325f, -0.688191f},
    {-0.425325f, 0.688191f, -0.587785f},  {-0.425325f, -0.688191f, -0.587785f},
    {-0.587785f, -0.425325f, -0.688191f}, {-0.688191f, -0.587785f, -0.425325f},
};

namespace {
// What a frame's own normal indices are worth.
enum class FrameNormals { kUsable, kPastTable, kAllAlike };

// One index past the table decides at once; otherwise every index is compared with that of vertex
// 0. Indices 5, 5, 5 give kAllAlike, 5, 5, 6 give kUsable and 5, 200, 5 give kPastTable. Since 200
// throughout is kPastTable too, kAllAlike implies an index inside the table.
FrameNormals JudgeFrameNormals(const CMD2Frame& frame, std::int32_t vertexCount) {
  // A single vertex is trivially like itself, so it does not count as alike and its index is used
  // as it stands.
  bool alike = vertexCount > 1;
  for (std::int32_t k = 0; k < vertexCount; ++k) {
    if (frame.NormalIndex(k) >= kMD2NormalCount) return FrameNormals::kPastTable;
    alike = alike && frame.NormalIndex(k) == frame.NormalIndex(0);
  }
  return alike ? FrameNormals::kAllAlike : FrameNormals::kUsable;
}

// A stated normal more than 60 degrees off the direction of the faces around
// its vertex does not describe them. Real files either follow their faces
// closely or hardly at all: of one game's 859 models, 60 % have under a
// tenth of their vertices so far off, 26 % over half, and under 5 % lie
// between a quarter and a half. Counting only normals past 90 degrees, into
// the model, misses most of the second kind: their normals are scattered,
// not turned inside out, and a third of them point inward at most.
constexpr float kStrayCosine = 0.5f;

// Some exporters write normals with their y and z swapped: in that game's
// archive, 62 of the 225 models whose stated normals mostly stray follow
// their faces closely once the two are swapped. Such a frame is lit by its
// faces too, even a card: the swap shows that the side its faces turn to is
// the side its author meant, and it catches frames where fewer than most
// stray. (Lit by the swapped normals themselves, thumbnails of that archive
// seen from the front came out darker than lit by the faces.)

// Faces whose normals are closer than about 8 degrees count as one plane:
// byte-packed vertices bend a tilted plane a little.
constexpr float kFlatCosine = 0.99f;

void Normalise(std::array<float, 3>& v, const std::array<float, 3>& fallback) {
  const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(length > 1e-20f)) {
    v = fallback;
    return;
  }
  for (float& c : v) c /= length;
}

// Adds the unit normal of every face to its corners' sums; true when all
// faces lie along one line, either side (a flat model).
bool SumFaceNormals(const CMD2Frame& frame, const std::vector<MD2TriangleVertices>& triangles,
                    std::array<float, 3>* sums) {
  bool flat = true;
  std::array<float, 3> firstFace = {0.0f, 0.0f, 0.0f};
  for (const MD2TriangleVertices& triangle : triangles) {
    float p[3][3];
    for (int corner = 0; corner < 3; ++corner) frame.Position(triangle[corner], p[corner]);
    const float e1[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const float e2[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    // Clockwise from outside: e2 x e1 points out.
    std::array<float, 3> face = {e2[1] * e1[2] - e2[2] * e1[1], e2[2] * e1[0] - e2[0] * e1[2],
                                 e2[0] * e1[1] - e2[1] * e1[0]};
    Normalise(face, {0.0f, 0.0f, 0.0f});
    if (firstFace == std::array<float, 3>{0.0f, 0.0f, 0.0f}) firstFace = face;
    const float along = face[0] * firstFace[0] + face[1] * firstFace[1] + face[2] * firstFace[2];
    if (face != std::array<float, 3>{0.0f, 0.0f, 0.0f} && std::fabs(along) < kFlatCosine)
      flat = false;
    for (const std::int32_t k : triangle)
      for (int axis = 0; axis < 3; ++axis) sums[k][axis] += face[axis];
  }
  return flat;
}

// The first vertex at the place of each vertex: some files give every face
// corners of its own, which are still one vertex of the surface.
std::vector<std::uint32_t> Places(const std::uint8_t* frameBytes, std::int32_t vertexCount) {
  std::vector<std::uint32_t> place(vertexCount);
  std::unordered_map<std::uint32_t, std::uint32_t> firstAt;
  firstAt.reserve(vertexCount);
  const std::uint8_t* packed = frameBytes + kMD2FrameVertexOffset;
  for (std::int32_t k = 0; k < vertexCount; ++k, packed += kMD2VertexSize) {
    const std::uint32_t at = packed[0] | packed[1] << 8 | packed[2] << 16;
    place[k] = firstAt.try_emplace(at, static_cast<std::uint32_t>(k)).first->second;
  }
  return place;
}

// A surface that is more body than card: at most half its edges (between
// places) border a single face. Cards (leaves, grass, flames) are mostly
// border; which side of them is "in" is not known, so their stated normals
// are kept.
bool IsClosedSurface(const std::vector<std::uint32_t>& place,
                     const std::vector<MD2TriangleVertices>& triangles) {
  std::unordered_map<std::uint64_t, std::uint8_t> edges;
  edges.reserve(triangles.size() * 2);
  for (const MD2TriangleVertices& triangle : triangles)
    for (int corner = 0; corner < 3; ++corner) {
      const std::uint32_t a = place[triangle[corner]];
      const std::uint32_t b = place[triangle[(corner + 1) % 3]];
      if (a == b) continue;
      std::uint8_t& uses = edges[(std::uint64_t{std::min(a, b)} << 32) | std::max(a, b)];
      if (uses < 2) ++uses;
    }
  std::size_t border = 0;
  for (const auto& [edge, uses] : edges) border += uses == 1;
  return !edges.empty() && border * 2 <= edges.size();
}
}  // namespace

// Clearing first drops the states and normals of the model before, whose frame numbers would
// otherwise be taken for this one's. The function is only stored here, so whatever it refers to
// must still exist when a frame first needs computing.
void CMD2ComputedNormals::Prepare(std::int32_t frames, std::int32_t vertices, Faces drawn) {
  Clear();
  frameCount = frames;
  vertexCount = vertices;
  faces = std::move(drawn);
}

const std::array<float, 3>* CMD2ComputedNormals::ForFrame(std::int64_t index,
                                                          const std::uint8_t* frame) {
  if (index < 0 || index >= frameCount) return nullptr;
  if (states.empty()) states.assign(frameCount, FrameState::kUnknown);
  if (states[index] == FrameState::kUnknown) {
    const FrameNormals judged = JudgeFrameNormals(CMD2Frame(frame), vertexCount);
    if (judged != FrameNormals::kUsable)
      Compute(index, frame, judged == FrameNormals::kAllAlike);
    else if (AgreementWithFaces(frame).Fails())
      Compute(index, frame, true);
    else
      states[index] = FrameState::kOwnIndices;
  }
  return states[index] == FrameState::kComputed ? normals[index].data() : nullptr;
}

bool CMD2ComputedNormals::FaceAgreement::Fails() const {
  const bool mostlyAstray = closed && astray * 2 > judged;
  const bool swappedFollow =
      astray * 4 > judged && astraySwapped * 4 < judged && astraySwapped * 2 < astray;
  return mostlyAstray || swappedFollow;
}

void CMD2ComputedNormals::MakeTriangles() {
  if (trianglesMade) return;
  if (faces) triangles = faces();
  trianglesMade = true;
}

CMD2ComputedNormals::FaceAgreement CMD2ComputedNormals::AgreementWithFaces(
    const std::uint8_t* frameBytes) {
  MakeTriangles();
  FaceAgreement agreement;
  const std::vector<std::uint32_t> place = Places(frameBytes, vertexCount);
  agreement.closed = IsClosedSurface(place, triangles);
  const CMD2Frame frame(frameBytes);
  std::vector<std::array<float, 3>> sums(vertexCount, std::array<float, 3>{0.0f, 0.0f, 0.0f});
  SumFaceNormals(frame, triangles, sums.data());
  // A vertex is judged by all faces at its place; the first vertex there
  // comes before the others.
  for (std::int32_t k = 0; k < vertexCount; ++k)
    if (place[k] != static_cast<std::uint32_t>(k))
      for (int axis = 0; axis < 3; ++axis) sums[place[k]][axis] += sums[k][axis];
  for (std::int32_t k = 0; k < vertexCount; ++k) {
    const std::array<float, 3>& sum = sums[place[k]];
    const float length = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
    if (!(length > 1e-20f)) continue;  // on no face, or on faces that cancel out
    const float* stated = kMD2Normals[frame.NormalIndex(k)];
    ++agreement.judged;
    agreement.astray +=
        stated[0] * sum[0] + stated[1] * sum[1] + stated[2] * sum[2] < kStrayCosine * length;
    agreement.astraySwapped +=
        stated[0] * sum[0] + stated[2] * sum[1] + stated[1] * sum[2] < kStrayCosine * length;
  }
  return agreement;
}

void CMD2ComputedNormals::Compute(std::int64_t index, const std::uint8_t* frameBytes,
                                  bool replaceAll) {
  MakeTriangles();
  if (normals.empty()) normals.resize(frameCount);
  const CMD2Frame frame(frameBytes);
  std::vector<std::array<float, 3>>& kept = normals[index];
  kept.assign(vertexCount, std::array<float, 3>{0.0f, 0.0f, 0.0f});
  std::array<float, 3>* sums = kept.data();
  // One normal for every vertex is right only for a flat model (its faces
  // all along one line, either side); on anything else the file carries no
  // normals at all, only a placeholder.
  const bool flat = SumFaceNormals(frame, triangles, sums);
  for (std::int32_t k = 0; k < vertexCount; ++k) {
    Normalise(sums[k], {0.0f, 0.0f, 1.0f});
    // Beside indices past the table, the ones inside it keep their normal.
    const std::uint8_t stated = frame.NormalIndex(k);
    if (!replaceAll && stated < kMD2NormalCount)
      sums[k] = {kMD2Normals[stated][0], kMD2Normals[stated][1], kMD2Normals[stated][2]};
  }
  states[index] = flat && replaceAll ? FrameState::kOwnIndices : FrameState::kComputed;
  if (states[index] == FrameState::kOwnIndices) kept = {};
}

// Ends the life of the pointers ForFrame has returned. trianglesMade has to be reset together with
// triangles, or the next model would be computed from an empty list.
void CMD2ComputedNormals::Clear() {
  frameCount = 0;
  vertexCount = 0;
  faces = nullptr;
  states.clear();
  normals.clear();
  triangles.clear();
  trianglesMade = false;
}
