// Normals worked out from a frame's faces for indices past the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "assets/MD2Normals.h"
#include "tests/support/MD2Builder.h"

namespace {

// Frames of five vertices (scale 1, y moved by -10): a roof of two faces over
// a ridge from vertex 0 at (0, 0, 10) to vertex 1 at (10, 0, 10), its eaves
// at vertex 2 (0, 10, 0) and vertex 3 (0, -10, 0), and vertex 4 on no face.
std::vector<std::uint8_t> RoofFrames(const std::vector<std::uint8_t>& normalIndices) {
  const std::uint8_t positions[5][3] = {
      {0, 10, 10}, {10, 10, 10}, {0, 20, 0}, {0, 0, 0}, {5, 15, 5}};
  const int frameSize = kMD2FrameVertexOffset + 5 * kMD2VertexSize;
  std::vector<std::uint8_t> frames(frameSize * normalIndices.size() / 5, 0);
  for (std::size_t f = 0; f < frames.size() / frameSize; ++f) {
    std::uint8_t* frame = frames.data() + f * frameSize;
    const float one = 1.0f;
    const float down = -10.0f;
    for (int axis = 0; axis < 3; ++axis) std::memcpy(frame + 4 * axis, &one, 4);
    std::memcpy(frame + 16, &down, 4);
    for (int k = 0; k < 5; ++k) {
      std::uint8_t* vertex = frame + kMD2FrameVertexOffset + kMD2VertexSize * k;
      std::memcpy(vertex, positions[k], 3);
      vertex[3] = normalIndices[5 * f + k];
    }
  }
  return frames;
}

TEST(MD2ComputedNormalsTest, FacesAroundEachVertexSumToItsNormalOnlyInFramesThatNeedThem) {
  // Both faces are clockwise seen from outside: above the roof.
  const std::vector<MD2TriangleVertices> faces = {{0, 2, 1}, {0, 1, 3}};
  const std::vector<std::uint8_t> indices = {0, 1, 2, 3, 4, 200, 161, 162, 255, 255};
  const auto frames = RoofFrames(indices);
  const int frameSize = kMD2FrameVertexOffset + 5 * kMD2VertexSize;
  int facesAsked = 0;
  CMD2ComputedNormals normals;
  normals.Prepare(2, 5, [&] {
    ++facesAsked;
    return faces;
  });
  EXPECT_EQ(normals.ForFrame(0, frames.data()), nullptr) << "all in the table";
  EXPECT_EQ(facesAsked, 1) << "the stated normals are judged against the faces";
  const std::array<float, 3>* computed = normals.ForFrame(1, frames.data() + frameSize);
  ASSERT_NE(computed, nullptr);
  EXPECT_EQ(normals.ForFrame(1, frames.data() + frameSize), computed) << "worked out once";
  EXPECT_EQ(facesAsked, 1);
  EXPECT_EQ(normals.ForFrame(2, frames.data()), nullptr) << "past the frames";
  const float r = 1.0f / std::sqrt(2.0f);
  const std::vector<std::array<float, 3>> expected = {
      {0, 0, 1},  // on the ridge: (0, r, r) + (0, -r, r), normalised
      {kMD2Normals[161][0], kMD2Normals[161][1], kMD2Normals[161][2]},  // its own index
      {0, r, r},   // only on the face toward +y
      {0, -r, r},  // only on the face toward -y
      {0, 0, 1}};  // on no face: up
  for (int k = 0; k < 5; ++k)
    for (int axis = 0; axis < 3; ++axis)
      EXPECT_NEAR(computed[k][axis], expected[k][axis], 1e-6f)
          << "vertex " << k << " axis " << axis;

  normals.Clear();
  EXPECT_EQ(normals.ForFrame(1, frames.data() + frameSize), nullptr);
}

TEST(MD2ComputedNormalsTest, OneIndexForEveryVertexIsReplacedOnlyWhereTheFacesBend) {
  const int frameSize = kMD2FrameVertexOffset + 5 * kMD2VertexSize;
  // Frame 0 leaves every index 0, as many real files do; frame 1 has real ones.
  const auto frames = RoofFrames({0, 0, 0, 0, 0, 5, 5, 9, 12, 5});
  CMD2ComputedNormals normals;
  normals.Prepare(2, 5, [] { return std::vector<MD2TriangleVertices>{{0, 2, 1}, {0, 1, 3}}; });
  EXPECT_EQ(normals.ForFrame(1, frames.data() + frameSize), nullptr) << "indices that differ";
  const std::array<float, 3>* roof = normals.ForFrame(0, frames.data());
  ASSERT_NE(roof, nullptr) << "a bent roof with one normal everywhere";
  const float r = 1.0f / std::sqrt(2.0f);
  EXPECT_NEAR(roof[2][1], r, 1e-6f);
  EXPECT_NEAR(roof[3][1], -r, 1e-6f);

  // One face alone is flat: one shared index may well be its true normal.
  normals.Prepare(1, 5, [] { return std::vector<MD2TriangleVertices>{{0, 2, 1}}; });
  EXPECT_EQ(normals.ForFrame(0, frames.data()), nullptr);
  EXPECT_EQ(normals.ForFrame(0, frames.data()), nullptr) << "asked again";
}

// Where the stated normal of a vertex of the tetrahedron points.
enum class Stated { kOut, kIn, kAcross, kSwapped };

// A tetrahedron frame of scale 1 whose vertex k lies at corner place[k] of
// lvxtest::kTetrahedronCorners with its stated normal pointing as stated[k]
// says: out of the body (from its middle at 10, 10, 10), into it, square to
// the way out, or out with its y and z swapped.
std::vector<std::uint8_t> TetraFrame(const std::vector<int>& place,
                                     const std::vector<Stated>& stated) {
  std::vector<std::uint8_t> frame(kMD2FrameVertexOffset + place.size() * kMD2VertexSize, 0);
  const float one = 1.0f;
  for (int axis = 0; axis < 3; ++axis) std::memcpy(frame.data() + 4 * axis, &one, 4);
  for (std::size_t k = 0; k < place.size(); ++k) {
    const float* corner = lvxtest::kTetrahedronCorners[place[k]];
    const float out[3] = {corner[0] - 10.0f, corner[1] - 10.0f, corner[2] - 10.0f};
    float direction[3] = {out[0], out[1], out[2]};
    if (stated[k] == Stated::kIn)
      for (float& c : direction) c = -c;
    if (stated[k] == Stated::kAcross) {  // out x (1, 1, 1): square to out, never zero here
      direction[0] = out[1] - out[2];
      direction[1] = out[2] - out[0];
      direction[2] = out[0] - out[1];
    }
    if (stated[k] == Stated::kSwapped) std::swap(direction[1], direction[2]);
    std::uint8_t* vertex = frame.data() + kMD2FrameVertexOffset + kMD2VertexSize * k;
    for (int axis = 0; axis < 3; ++axis) vertex[axis] = static_cast<std::uint8_t>(corner[axis]);
    vertex[3] = lvxtest::NearestMD2Normal(direction);
  }
  return frame;
}

constexpr Stated kOut = Stated::kOut, kIn = Stated::kIn, kAcross = Stated::kAcross,
                 kSwapped = Stated::kSwapped;
const std::vector<MD2TriangleVertices> kTetraFaces = {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}};

TEST(MD2ComputedNormalsTest, StatedNormalsMostlyStrayingFromAClosedBodyAreReplaced) {
  const std::vector<int> corners = {0, 1, 2, 3};
  const std::vector<MD2TriangleVertices> card = {kTetraFaces[0], kTetraFaces[1]};
  // The same body with corners of its own for every face, as some files have it.
  std::vector<int> ownCorners;
  std::vector<MD2TriangleVertices> ownFaces;
  for (const MD2TriangleVertices& face : kTetraFaces) {
    const std::int32_t first = static_cast<std::int32_t>(ownCorners.size());
    for (const std::int32_t k : face) ownCorners.push_back(k);
    ownFaces.push_back({first, first + 1, first + 2});
  }
  struct Case {
    const char* what;
    std::vector<int> place;
    std::vector<Stated> stated;
    std::vector<MD2TriangleVertices> faces;
    bool replaced;
  } cases[] = {
      {"all inward", corners, {kIn, kIn, kIn, kIn}, kTetraFaces, true},
      {"three of four inward", corners, {kIn, kIn, kOut, kIn}, kTetraFaces, true},
      {"half inward", corners, {kIn, kOut, kIn, kOut}, kTetraFaces, false},
      {"all outward", corners, {kOut, kOut, kOut, kOut}, kTetraFaces, false},
      {"all square to the faces", corners, {kAcross, kAcross, kAcross, kAcross}, kTetraFaces, true},
      {"three of four astray, none inward",
       corners,
       {kAcross, kAcross, kOut, kAcross},
       kTetraFaces,
       true},
      {"half astray", corners, {kAcross, kOut, kIn, kOut}, kTetraFaces, false},
      {"y and z swapped", corners, {kSwapped, kSwapped, kSwapped, kSwapped}, kTetraFaces, true},
      {"an open card of two faces", corners, {kIn, kIn, kIn, kIn}, card, false},
      {"corners of its own, all inward", ownCorners, std::vector<Stated>(12, kIn), ownFaces, true},
      {"corners of its own, all outward", ownCorners, std::vector<Stated>(12, kOut), ownFaces,
       false}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> frame = TetraFrame(c.place, c.stated);
    const std::int32_t count = static_cast<std::int32_t>(c.place.size());
    CMD2ComputedNormals normals;
    normals.Prepare(1, count, [&] { return c.faces; });
    const std::array<float, 3>* computed = normals.ForFrame(0, frame.data());
    ASSERT_EQ(computed != nullptr, c.replaced) << c.what;
    if (computed == nullptr) continue;
    for (std::int32_t k = 0; k < count; ++k) {
      float outward = 0.0f;
      for (int axis = 0; axis < 3; ++axis)
        outward += computed[k][axis] * (lvxtest::kTetrahedronCorners[c.place[k]][axis] - 10.0f);
      EXPECT_GT(outward, 0.0f) << c.what << ", vertex " << k;
    }
  }
}

TEST(MD2ComputedNormalsTest, ACardKeepsItsSideUnlessItsNormalsAreSwapped) {
  const std::vector<MD2TriangleVertices> card = {kTetraFaces[0], kTetraFaces[1]};
  std::vector<std::uint8_t> frame = TetraFrame({0, 1, 2, 3}, std::vector<Stated>(4, kOut));
  const auto setIndex = [&](int k, std::uint8_t index) {
    frame[kMD2FrameVertexOffset + kMD2VertexSize * k + 3] = index;
  };
  // Indices past the table give the normals of the card's faces.
  for (int k = 0; k < 4; ++k) setIndex(k, 200);
  CMD2ComputedNormals fromFaces;
  fromFaces.Prepare(1, 4, [&] { return card; });
  const std::array<float, 3>* faceNormals = fromFaces.ForFrame(0, frame.data());
  ASSERT_NE(faceNormals, nullptr);

  for (const bool swapped : {true, false}) {
    for (int k = 0; k < 4; ++k) {
      float stated[3] = {faceNormals[k][0], faceNormals[k][2], faceNormals[k][1]};
      if (!swapped)  // the card lit from its other side
        for (int axis = 0; axis < 3; ++axis) stated[axis] = -faceNormals[k][axis];
      setIndex(k, lvxtest::NearestMD2Normal(stated));
    }
    CMD2ComputedNormals normals;
    normals.Prepare(1, 4, [&] { return card; });
    const std::array<float, 3>* computed = normals.ForFrame(0, frame.data());
    ASSERT_EQ(computed != nullptr, swapped);
    if (computed == nullptr) continue;
    for (int k = 0; k < 4; ++k)
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(computed[k][axis], faceNormals[k][axis], 1e-6f) << k << ", " << axis;
  }
}

}  // namespace
