// Reading tag files: the layout of real files, where each placement puts a
// child vertex, and files that break one rule of the header each.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "assets/MD2Tags.h"
#include "tests/support/TagBuilder.h"

namespace {

using lvxtest::Bytes;
using lvxtest::kIdentityTag;
using lvxtest::TagPlacement;

constexpr TagPlacement Turn90AboutZAt10 = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0};
constexpr TagPlacement IdentityAt10 = {1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 0, 0};

// Two tags of three frames; only tag 1's frame 1 turns.
Bytes TwoTagsThreeFrames() {
  return lvxtest::BuildTagFile(
      {{"tag_head", {kIdentityTag, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 5}, kIdentityTag}},
       {"tag_rweapon", {IdentityAt10, Turn90AboutZAt10, IdentityAt10}}});
}

std::optional<CMD2Tags> Read(const Bytes& bytes) { return ReadMD2Tags(bytes.data(), bytes.size()); }

std::array<float, 3> Place(const MD2TagPlacement& placement, std::array<float, 3> v) {
  std::array<float, 3> out;
  PlaceOnMD2Tag(placement, v.data(), out.data());
  return out;
}

void ExpectNear(std::array<float, 3> actual, std::array<float, 3> expected) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << "component " << i;
}

TEST(MD2Tags, ReadsTagMajorPlacementsWhoseTripletsAreColumns) {
  const std::optional<CMD2Tags> tags = Read(TwoTagsThreeFrames());
  ASSERT_TRUE(tags);
  EXPECT_EQ(tags->names, (std::vector<std::string>{"tag_head", "tag_rweapon"}));
  EXPECT_EQ(tags->frameCount, 3);
  EXPECT_EQ(tags->Find("TAG_RWEAPON"), 1);
  EXPECT_EQ(tags->Find("tag_floor"), -1);
  // Rows instead of columns would give (10, -1, 0); frame-major order would
  // read tag 0's frames as tag 1's and give another origin.
  ExpectNear(Place(tags->Placement(1, 1), {1, 0, 0}), {10, 1, 0});
  ExpectNear(Place(tags->Placement(0, 1), {0, 0, 0}), {0, 0, 5});
  // A frame past the tag data uses frame 0.
  ExpectNear(Place(tags->Placement(1, 7), {1, 0, 0}), {11, 0, 0});
}

TEST(MD2Tags, InterpolatesOriginsAndAxesAndNormalisesTheAxes) {
  MD2TagPlacement identity, turn;
  std::memcpy(&identity, IdentityAt10.data(), sizeof identity);
  std::memcpy(&turn, Turn90AboutZAt10.data(), sizeof turn);
  const std::optional<MD2TagPlacement> halfway = InterpolateMD2Tag(identity, turn, 0.5f);
  ASSERT_TRUE(halfway);
  ExpectNear(Place(*halfway, {1, 0, 0}), {10.70711f, 0.70711f, 0});

  // Opposite axes meet in zero halfway: the child cannot be placed.
  MD2TagPlacement flipped = identity;
  for (float& value : flipped.axis[0]) value = -value;
  EXPECT_FALSE(InterpolateMD2Tag(identity, flipped, 0.5f));
}

TEST(MD2Tags, RefusesFilesThatBreakOneRuleOfTheLayout) {
  const Bytes good = TwoTagsThreeFrames();
  struct Case {
    const char* what;
    int field;
    std::uint32_t value;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  std::uint32_t nanWord, infWord;
  std::memcpy(&nanWord, &nan, 4);
  std::memcpy(&infWord, &inf, 4);
  const int firstFloat = 32 + 64 * 2;
  const Case cases[] = {
      {"version 2", lvxtest::kTagVersion, 2},
      {"no tags", lvxtest::kTagCount, 0},
      {"negative tag count", lvxtest::kTagCount, 0xFFFFFFFF},
      {"tag count that overflows", lvxtest::kTagCount, 0x7FFFFFFF},
      {"no frames", lvxtest::kTagFrameCount, 0},
      {"frame count that overflows", lvxtest::kTagFrameCount, 0x40000000},
      {"names not at 32", lvxtest::kTagNamesOffset, 36},
      {"data not after the names", lvxtest::kTagDataOffset, 32 + 64},
      {"end past the file", lvxtest::kTagEndOffset, static_cast<std::uint32_t>(good.size() + 48)},
      {"expanded end off", lvxtest::kTagExpandedEndOffset, 0},
      {"a NaN axis", firstFloat, nanWord},
      {"an infinite origin", firstFloat + 4 * 11, infWord},
  };
  for (const Case& c : cases) {
    Bytes bad = good;
    lvxtest::PutLE32(bad, c.field, c.value);
    EXPECT_FALSE(Read(bad)) << c.what;
  }
  EXPECT_FALSE(Read(Bytes(good.begin(), good.end() - 1))) << "truncated by one byte";
  EXPECT_FALSE(Read(Bytes(good.begin(), good.begin() + 20))) << "shorter than the header";
  EXPECT_FALSE(Read({})) << "empty";
}

}  // namespace
