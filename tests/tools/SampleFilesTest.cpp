// The bundled sample as the build generates it: the archive, the model and the
// skin are well formed on their own terms, match the committed copies, and
// load through the program's model reader.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/MD2Normals.h"
#include "assets/OGLPakFile.h"
#include "scene/OGLMD2.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kSamples = LVX_SAMPLES_DIR;
const std::string kModelPath = kSamples + "/rivet.md2";
const std::string kSkinPath = kSamples + "/rivet.pcx";
const std::string kPakPath = kSamples + "/rivet.pak";
const std::string kSkinName = "models/rivet/rivet.pcx";

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Reads four bytes, lowest first. at() throws past the end, so a cut-off file fails the test. The
// top byte is made unsigned before the shift because 0x80 << 24 does not fit an int.
std::int32_t I32(const Bytes& b, std::size_t at) {
  return static_cast<std::int32_t>(b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
                                   static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}
int U16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
float F32(const Bytes& b, std::size_t at) {
  const std::uint32_t bits = static_cast<std::uint32_t>(I32(b, at));
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
// Text of a fixed-width field up to its first zero byte, or the full width when there is none, as
// with a four-letter magic. The caller must make sure that all size bytes lie in the buffer.
std::string Field(const Bytes& b, std::size_t at, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(&b.at(at)), size);
  return text.substr(0, text.find('\0'));
}

// The header fields by their byte offset.
enum : std::size_t {
  kSkinWidth = 8,
  kSkinHeight = 12,
  kFrameSize = 16,
  kSkinCount = 20,
  kVertexCount = 24,
  kStCount = 28,
  kTriangleCount = 32,
  kCommandCount = 36,
  kFrameCount = 40,
  kSkinOffset = 44,
  kStOffset = 48,
  kTriangleOffset = 52,
  kFrameOffset = 56,
  kCommandOffset = 60,
  kEndOffset = 64
};

struct Corner {
  int vertex;
  float s, t;
};

// The triangles the GL commands draw, each in drawing order.
std::vector<std::array<Corner, 3>> CommandTriangles(const Bytes& md2, int* strips, int* fans) {
  // Each command starts with a count, positive for a strip and negative for a fan, followed by
  // that many 12-byte corners: s, t, vertex index. A count of 0 ends the loop with at still on
  // that 0, which is why the end check adds 4.
  std::vector<std::array<Corner, 3>> triangles;
  std::size_t at = I32(md2, kCommandOffset);
  for (std::int32_t count; (count = I32(md2, at)) != 0;) {
    at += 4;
    std::vector<Corner> corners;
    for (int i = 0; i < std::abs(count); ++i, at += 12)
      corners.push_back({I32(md2, at + 8), F32(md2, at), F32(md2, at + 4)});
    ++*(count > 0 ? strips : fans);
    // Every second strip triangle swaps its first two corners to keep the winding. Five strip
    // corners give (0,1,2), (2,1,3), (2,3,4); five fan corners give (0,1,2), (0,2,3), (0,3,4).
    // Writing i + 2 < size lets fewer than three corners yield nothing, without unsigned
    // wrap-around.
    for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
      if (count < 0)
        triangles.push_back({corners[0], corners[i + 1], corners[i + 2]});
      else if (i % 2 == 0)
        triangles.push_back({corners[i], corners[i + 1], corners[i + 2]});
      else
        triangles.push_back({corners[i + 1], corners[i], corners[i + 2]});
    }
  }
  EXPECT_EQ(at + 4, static_cast<std::size_t>(I32(md2, kEndOffset))) << "the 0 ends the commands";
  return triangles;
}

TEST(SampleFilesTest, PakHoldsTheModelAndTheSkinItNames) {
  const Bytes pak = ReadFile(kPakPath);
  ASSERT_GE(pak.size(), 12u);
  EXPECT_EQ(Field(pak, 0, 4), "PACK");
  // The directory closes the archive: two records of 64 bytes, each a 56-byte name, then position
  // and length as 32-bit values.
  const std::int32_t dirOffset = I32(pak, 4), dirLength = I32(pak, 8);
  ASSERT_EQ(dirLength, 2 * 64);
  ASSERT_EQ(static_cast<std::size_t>(dirOffset + dirLength), pak.size());

  const Bytes model = ReadFile(kModelPath), skin = ReadFile(kSkinPath);
  const struct {
    std::string name;
    const Bytes& data;
    std::int32_t filePos;
  } expected[] = {{"models/rivet/tris.md2", model, 12},
                  {kSkinName, skin, 12 + static_cast<std::int32_t>(model.size())}};
  for (int i = 0; i < 2; ++i) {
    const std::size_t record = dirOffset + 64 * i;
    EXPECT_EQ(Field(pak, record, 56), expected[i].name);
    const std::int32_t filePos = I32(pak, record + 56), fileLen = I32(pak, record + 60);
    EXPECT_EQ(filePos, expected[i].filePos);
    ASSERT_EQ(static_cast<std::size_t>(fileLen), expected[i].data.size());
    EXPECT_TRUE(std::equal(expected[i].data.begin(), expected[i].data.end(), pak.begin() + filePos))
        << expected[i].name << " is the loose file";
  }
  EXPECT_EQ(Field(model, I32(model, kSkinOffset), 64), kSkinName);
}

TEST(SampleFilesTest, ModelSectionsFollowEachOtherToTheEndOfTheFile) {
  const Bytes md2 = ReadFile(kModelPath);
  ASSERT_GE(md2.size(), 68u);
  EXPECT_EQ(Field(md2, 0, 4), "IDP2");
  EXPECT_EQ(I32(md2, 4), 8);
  EXPECT_EQ(I32(md2, kSkinWidth), 256);
  EXPECT_EQ(I32(md2, kSkinHeight), 256);
  EXPECT_EQ(I32(md2, kSkinCount), 1);
  // 40 bytes of frame header (three scales, three translations, a 16-byte name), then 4 bytes a
  // vertex: 100 vertices would make 440.
  EXPECT_EQ(I32(md2, kFrameSize), 40 + 4 * I32(md2, kVertexCount));
  // Skin names, st pairs, triangles, frames and commands, one after the other.
  const std::size_t sections[][3] = {
      {kSkinOffset, kSkinCount, 64},         {kStOffset, kStCount, 4},
      {kTriangleOffset, kTriangleCount, 12}, {kFrameOffset, kFrameCount, 0},
      {kCommandOffset, kCommandCount, 4},
  };
  std::int64_t expectedOffset = 68;
  for (const auto& [offset, count, recordSize] : sections) {
    EXPECT_EQ(I32(md2, offset), expectedOffset) << "section at header offset " << offset;
    // A record size of 0 in the table marks the frames, whose size depends on the vertex count and
    // comes from the header.
    const std::int64_t size = recordSize != 0 ? recordSize : I32(md2, kFrameSize);
    // Goes on from the offset found, not the one expected, so one misplaced section does not fail
    // all those after it.
    expectedOffset = I32(md2, offset) + size * I32(md2, count);
  }
  EXPECT_EQ(I32(md2, kEndOffset), expectedOffset);
  EXPECT_EQ(static_cast<std::size_t>(expectedOffset), md2.size());
}

TEST(SampleFilesTest, CommandsDrawExactlyTheTriangleTableWithItsTextureCoordinates) {
  const Bytes md2 = ReadFile(kModelPath);
  const std::int32_t vertexCount = I32(md2, kVertexCount);
  int strips = 0, fans = 0;
  const auto triangles = CommandTriangles(md2, &strips, &fans);
  EXPECT_GT(strips, 0);
  EXPECT_GT(fans, 0);
  ASSERT_EQ(static_cast<std::int32_t>(triangles.size()), I32(md2, kTriangleCount));
  EXPECT_GE(triangles.size(), 200u);

  const std::size_t st = I32(md2, kStOffset), table = I32(md2, kTriangleOffset);
  // Both lists must agree row by row, down to the first corner. A table row holds three 16-bit
  // vertex indices, then three 16-bit texture coordinate indices: for triangle 2, corner 1 they
  // lie at table + 26 and table + 32.
  for (std::size_t i = 0; i < triangles.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      const Corner& c = triangles[i][k];
      ASSERT_GE(c.vertex, 0);
      ASSERT_LT(c.vertex, vertexCount);
      EXPECT_EQ(U16(md2, table + 12 * i + 2 * k), c.vertex) << "triangle " << i;
      const std::size_t pair = st + 4 * U16(md2, table + 12 * i + 6 + 2 * k);
      // The table stores texels and the commands fractions of the 256-texel skin, so 64 has to
      // match 0.25.
      EXPECT_FLOAT_EQ(U16(md2, pair) / 256.0f, c.s) << "triangle " << i;
      EXPECT_FLOAT_EQ(U16(md2, pair + 2) / 256.0f, c.t) << "triangle " << i;
      EXPECT_TRUE(c.s >= 0 && c.s <= 1 && c.t >= 0 && c.t <= 1);
    }
}

// Front faces are clockwise seen from outside, and the vertex normals must
// agree with that in every frame, or lighting and culling show the inside.
TEST(SampleFilesTest, TrianglesFaceTheWayTheirNormalsPointInEveryFrame) {
  const Bytes md2 = ReadFile(kModelPath);
  int strips = 0, fans = 0;
  const auto triangles = CommandTriangles(md2, &strips, &fans);
  for (int frame = 0; frame < I32(md2, kFrameCount); ++frame) {
    const std::size_t base = I32(md2, kFrameOffset) + std::size_t{1} * frame * I32(md2, kFrameSize);
    // A vertex is four bytes, three packed coordinates and a normal index. Each frame has its own
    // scale at base and translation at base + 12: byte 10 with scale 0.5 and translation -3
    // unpacks to 2.
    auto position = [&](int vertex, int axis) {
      return md2.at(base + 40 + 4 * vertex + axis) * F32(md2, base + 4 * axis) +
             F32(md2, base + 12 + 4 * axis);
    };
    int wrong = 0;
    for (const auto& triangle : triangles) {
      float e1[3], e2[3], normal[3] = {0, 0, 0};
      for (int axis = 0; axis < 3; ++axis) {
        e1[axis] = position(triangle[1].vertex, axis) - position(triangle[0].vertex, axis);
        e2[axis] = position(triangle[2].vertex, axis) - position(triangle[0].vertex, axis);
        for (const Corner& c : triangle) {
          // The index is checked before it reaches the normal table. The three normals are only
          // summed, as the sign of the product below does not depend on their length.
          const int index = md2.at(base + 40 + 4 * c.vertex + 3);
          ASSERT_LT(index, kMD2NormalCount);
          normal[axis] += kMD2Normals[index][axis];
        }
      }
      // Clockwise from outside: the right-handed cross product points inward.
      const float inward[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                               e1[0] * e2[1] - e1[1] * e2[0]};
      // With edges (1,0,0) and (0,1,0) the cross product is (0,0,1), so the normals must lean to
      // -z. A product of exactly 0, as from a triangle without area, is not counted.
      if (inward[0] * normal[0] + inward[1] * normal[1] + inward[2] * normal[2] > 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "frame " << Field(md2, base + 24, 16);
  }
}

TEST(SampleFilesTest, SkinDecodesToItsSizeAndEndsWithThePalette) {
  const Bytes pcx = ReadFile(kSkinPath);
  ASSERT_GT(pcx.size(), 128u + 769u);
  EXPECT_EQ(pcx[0], 10);
  EXPECT_EQ(pcx[2], 1) << "run-length encoded";
  EXPECT_EQ(pcx[3], 8) << "bits per pixel";
  EXPECT_EQ(pcx[65], 1) << "planes";
  // The header gives the last column and row, not the size, so 255 means 256.
  const int width = U16(pcx, 8) + 1, height = U16(pcx, 10) + 1;
  EXPECT_EQ(width, 256);
  EXPECT_EQ(height, 256);

  Bytes indices;
  std::size_t at = 128;
  const std::size_t paletteMarker = pcx.size() - 769;
  // Stops at a full picture or at the palette, whichever comes first; the checks after the loop
  // need both to happen together.
  while (indices.size() < std::size_t{1} * width * height && at < paletteMarker) {
    const std::uint8_t c = pcx[at++];
    // Two set top bits mark a run with its length in the low six: 0xC5 0x07 gives five 7s, a lone
    // 0x07 just one. An index of 0xC0 or more therefore needs a run even for a single pixel.
    const int run = (c & 0xC0) == 0xC0 ? c & 0x3F : 1;
    const std::uint8_t index = (c & 0xC0) == 0xC0 ? pcx.at(at++) : c;
    indices.insert(indices.end(), run, index);
  }
  EXPECT_EQ(indices.size(), std::size_t{1} * width * height) << "no run passes the picture's end";
  EXPECT_EQ(at, paletteMarker) << "the runs end where the palette starts";
  EXPECT_EQ(pcx[paletteMarker], 0x0C);
  EXPECT_LT(pcx.size(), indices.size() / 2) << "the runs compress the picture";
  EXPECT_GT(std::set<std::uint8_t>(indices.begin(), indices.end()).size(), 40u) << "a painted skin";
}

// The build regenerates the samples; the committed copies must be the same bytes.
TEST(SampleFilesTest, CommittedSamplesAreTheGeneratedOnes) {
  for (const char* file : {"rivet.md2", "rivet.pcx", "rivet.pak"}) {
    const Bytes generated = ReadFile(kSamples + "/" + file);
    // Two unreadable files would both read as empty and compare equal, so emptiness is ruled out
    // first.
    EXPECT_FALSE(generated.empty()) << file;
    EXPECT_TRUE(generated == ReadFile(std::string(LVX_COMMITTED_SAMPLES_DIR) + "/" + file))
        << file << " differs from samples/: regenerate it with make_samples";
  }
}

class SampleModelTest : public lvxtest::GLTest {
 protected:
  // Shared by both ways of loading. It returns void as the ASSERT macros require, and a failed one
  // leaves this function, not the calling test.
  static void ExpectAnimations(const COGLMD2& model) {
    const struct {
      const char* name;
      int first, count;
    } expected[] = {{"stand", 0, 8}, {"walk", 8, 6}, {"wave", 14, 5}, {"<all>", 0, 19}};
    // The named animations cover frames 0-7, 8-13 and 14-18 without gap or overlap; the last entry
    // spans all 19 and is the one selected after loading.
    ASSERT_EQ(model.animations.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      EXPECT_EQ(model.animations[i]->name, expected[i].name);
      EXPECT_EQ(model.animations[i]->firstFrame, expected[i].first);
      EXPECT_EQ(model.animations[i]->frameCount, expected[i].count);
    }
    EXPECT_EQ(model.currentAnimation, model.animations.back().get());
    ASSERT_EQ(model.skins.size(), 1u);
    ASSERT_TRUE(model.skins[0]->image);
    EXPECT_EQ(model.skins[0]->image->width, 256);
    EXPECT_NE(model.skins[0]->textureName, 0u) << "the skin became a texture";
    EXPECT_TRUE(lvxtest::MessageTexts().empty());
  }
};

TEST_F(SampleModelTest, LooseModelFindsItsSkinBesideIt) {
  COGLMD2 model;
  model.LoadFromFile(kModelPath);
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(model.frameCount, 19);
  ExpectAnimations(model);
}

TEST_F(SampleModelTest, ArchivedModelFindsItsSkinInTheArchive) {
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(kPakPath));
  PakEntry* entry = pak.FindEntry("models/rivet/tris.md2");
  ASSERT_NE(entry, nullptr);
  COGLMD2 model;
  model.LoadFromPak(&pak, entry);
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(model.name, "rivet");
  ExpectAnimations(model);
  EXPECT_EQ(model.skins[0]->image->name, "rivet");
}

// Drawn from the front with back faces culled, the chest shows its green power
// core; were the winding inverted, the inside of the grey back would show.
TEST_F(SampleModelTest, FrontFacesSurviveBackFaceCulling) {
  COGLMD2 model;
  model.LoadFromFile(kModelPath);
  ASSERT_TRUE(model.loaded);
  ASSERT_EQ(model.skins.size(), 1u);
  // The test hub applies no texture quality; without a filter of its own the
  // texture lacks mipmaps and is incomplete.
  glBindTexture(GL_TEXTURE_2D, model.skins[0]->textureName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  lvxtest::GLFramebuffer framebuffer(64, 64);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Four units over 64 pixels make 16 pixels a unit: x = 0 falls on column 32 and y = -0.5 on row
  // 0.
  glOrtho(-2, 2, -0.5, 3.5, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glColor3f(1, 1, 1);
  model.Render(RENDER_MATERIAL);
  // Switched off again so that later drawing in this context does not inherit culling or the depth
  // test.
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);

  // The core's middle lies 9.75 units up the torso, at the model's centre line.
  const float coreHeight = (9.75f - model.groundOffset) * model.scale[1];
  // Undoes the projection: a height of 1.1 gives 1.6 / 4 * 64 = 25.6, cut to row 25.
  const auto core = framebuffer.Pixel(32, static_cast<int>((coreHeight + 0.5f) / 4.0f * 64));
  const int red = core[0], green = core[1], blue = core[2];
  // Grey has nearly equal channels, so it fails the margins of 60 however bright it is.
  EXPECT_GT(green, 150);
  EXPECT_GT(green, red + 60);
  EXPECT_GT(green, blue + 60);
}

}  // namespace
