// Normals worked out from a frame's faces for indices past the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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

// The frame of lvxtest::TetrahedronModel with the stated normal of each
// vertex k pointing into the body where inward[k], else out of it.
constexpr int kTetraFrameSize = kMD2FrameVertexOffset + 4 * kMD2VertexSize;
const std::vector<MD2TriangleVertices> kTetraFaces = {{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}};

std::vector<std::uint8_t> TetraFrame(const std::vector<bool>& inward) {
  const std::vector<std::uint8_t> in = lvxtest::TetrahedronModel(true).Build();
  const std::vector<std::uint8_t> out = lvxtest::TetrahedronModel(false).Build();
  std::int32_t frameOffset;
  std::memcpy(&frameOffset, in.data() + lvxtest::kMD2FrameOffset, 4);
  std::vector<std::uint8_t> frame(out.begin() + frameOffset,
                                  out.begin() + frameOffset + kTetraFrameSize);
  for (int k = 0; k < 4; ++k)
    if (inward[k]) {
      const std::size_t normal = kMD2FrameVertexOffset + kMD2VertexSize * k + 3;
      frame[normal] = in[frameOffset + normal];
    }
  return frame;
}

TEST(MD2ComputedNormalsTest, StatedNormalsMostlyPointingIntoAClosedBodyAreReplaced) {
  const std::vector<MD2TriangleVertices> card = {kTetraFaces[0], kTetraFaces[1]};
  struct Case {
    const char* what;
    std::vector<bool> inward;
    const std::vector<MD2TriangleVertices>& faces;
    bool replaced;
  } cases[] = {{"all inward", {true, true, true, true}, kTetraFaces, true},
               {"three of four inward", {true, true, false, true}, kTetraFaces, true},
               {"half inward", {true, false, true, false}, kTetraFaces, false},
               {"all outward", {false, false, false, false}, kTetraFaces, false},
               {"an open card of two faces", {true, true, true, true}, card, false}};
  for (const Case& c : cases) {
    const std::vector<std::uint8_t> frame = TetraFrame(c.inward);
    CMD2ComputedNormals normals;
    normals.Prepare(1, 4, [&] { return c.faces; });
    const std::array<float, 3>* computed = normals.ForFrame(0, frame.data());
    ASSERT_EQ(computed != nullptr, c.replaced) << c.what;
    if (computed == nullptr) continue;
    for (int k = 0; k < 4; ++k) {
      float outward = 0.0f;
      for (int axis = 0; axis < 3; ++axis)
        outward += computed[k][axis] * (lvxtest::kTetrahedronCorners[k][axis] - 10.0f);
      EXPECT_GT(outward, 0.0f) << c.what << ", vertex " << k;
    }
  }
}

}  // namespace
