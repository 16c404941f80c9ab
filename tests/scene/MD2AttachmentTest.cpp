// Bodies drawn with their parts: a head placed by the tag file beside the
// body, and a Quake 2 player's weapon, from a folder or an archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLPakFile.h"
#include "scene/OGLMD2.h"
#include "tests/support/Feedback.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TagBuilder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

namespace {

using lvxtest::Bytes;
using lvxtest::MD2Builder;
using lvxtest::TagPlacement;

// One triangle over vertices at the model's unit axes, frames run1..runN.
Bytes UnitTriangleModel(int frames) {
  // All frames hold the same pose, so in the tests below a difference between frames can come only
  // from the tag.
  MD2Builder builder;
  builder.AddFrames("run", 1, frames, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
  builder.AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}});
  return builder.Build();
}

// The first nine numbers say where the model's x, y and z axes go, three for each, and the last
// three are the origin. This one keeps the axes and lifts by 20.
constexpr TagPlacement kRaised = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 20};
// Sends x to y and y to -x, then moves by 10 along x: (1, 0, 0) becomes (0, 1, 0) and ends at (10,
// 1, 0).
constexpr TagPlacement kTurnedAt10 = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0};

// Only frame 1 differs from its neighbours, so a head placed by the wrong tag frame ends up 20
// units up instead of turned.
Bytes HeadTag() { return lvxtest::BuildTagFile({{"tag_head", {kRaised, kTurnedAt10, kRaised}}}); }

std::string Folder(const std::string& name,
                   const std::vector<std::pair<std::string, Bytes>>& files) {
  const std::string folder = lvxtest::TempPath(name) + "/";
  std::filesystem::create_directories(folder);
  for (const auto& [file, bytes] : files) lvxtest::WriteWholeFile(folder + file, bytes);
  return folder;
}

// Cuts each source path down to its file name, so expectations do not depend on the temporary
// folder. The order of attachment is kept.
std::vector<std::string> AttachedNames(const COGLMD2& body) {
  std::vector<std::string> names;
  for (const auto& attachment : body.attachments)
    names.push_back(std::filesystem::path(attachment->model->Source()).filename().string());
  return names;
}

class MD2AttachmentTest : public lvxtest::GLTest {};

TEST_F(MD2AttachmentTest, HeadIsDrawnOnItsTagAtTheBodysFrameThroughTheBodysAxes) {
  const std::string folder = Folder("turn", {{"body.md2", UnitTriangleModel(3)},
                                             {"body.tag", HeadTag()},
                                             {"head01.md2", UnitTriangleModel(3)}});
  COGLMD2 body;
  body.LoadFromFile(folder + "body.md2");
  ASSERT_TRUE(body.loaded);
  body.Assemble(true);
  ASSERT_EQ(AttachedNames(body), std::vector<std::string>{"head01.md2"});
  body.rotation[0] = 0.0f;
  body.SetScale(1.0f, 1.0f, 1.0f);
  // Current and next frame are the same and the fraction is zero, so the pose is exactly frame 1,
  // with no blending between tag placements.
  body.currentFrame = body.nextFrame = 1;
  body.fraction = 0.0f;

  const auto primitives = lvxtest::CaptureWorldFeedback([&] { body.Render(0); }, 50.0f, 100);
  // The body's own triangle comes first and the head's second, which is why the checks below look
  // at index 1.
  ASSERT_EQ(primitives.size(), 2u);
  ASSERT_EQ(primitives[1].vertices.size(), 3u);
  // Tag frame 1 turns a quarter about the model's z and moves to (10, 0, 0):
  // the head's (1, 0, 0) lands at (10, 1, 0), drawn as (1, 0, -10).
  const float expected[3][3] = {{1, 0, -10}, {0, 0, -9}, {0, -1, -10}};
  // The other two corners follow the same way: (0, 1, 0) goes to (9, 0, 0) and is drawn at (0, 0,
  // -9), while (0, 0, 1) goes to (10, 0, 1) and is drawn at (0, -1, -10).
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(primitives[1].vertices[i].x, expected[i][0], 1e-3f) << "vertex " << i;
    EXPECT_NEAR(primitives[1].vertices[i].y, expected[i][1], 1e-3f) << "vertex " << i;
    EXPECT_NEAR(primitives[1].vertices[i].z, expected[i][2], 1e-3f) << "vertex " << i;
  }
  // Framing sees the head: in this pose, and over the animation, where tag
  // frames 0 and 2 raise it to z = 20 (drawn y = -20).
  float min[3], max[3];
  ASSERT_TRUE(body.GetPoseBounds(min, max));
  // The body alone reaches only to -1 on this axis; -10 comes from the head.
  EXPECT_FLOAT_EQ(min[2], -10.0f);
  ASSERT_TRUE(body.GetBounds(min, max));
  // The head's own vertex at z = 1 on a tag raised by 20 gives z = 21, drawn at y = -21.
  EXPECT_FLOAT_EQ(min[1], -21.0f);
  EXPECT_FLOAT_EQ(min[2], -10.0f);
}

TEST_F(MD2AttachmentTest, OpeningABodyAttachesWhatItsFolderAndTagsCallFor) {
  // One folder to open: its files, the body to load, the flag passed to Assemble, and the file
  // names expected among the attachments, in order.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, Bytes>> files;
    std::string body;
    bool heads;
    std::vector<std::string> attached;
  };
  // The flag concerns heads only: the weapon is attached with it off. A weapon needs as many
  // frames as its body, 3 against 2 being refused, whereas a head of one frame goes on a body of
  // three.
  const std::vector<Case> cases = {
      {"the first head by name, case ignored",
       {{"body.md2", UnitTriangleModel(3)},
        {"body.tag", HeadTag()},
        {"head01.md2", UnitTriangleModel(1)},
        {"Head00.md2", UnitTriangleModel(1)}},
       "body.md2",
       true,
       {"Head00.md2"}},
      {"no tag file, no head",
       {{"body.md2", UnitTriangleModel(3)}, {"head01.md2", UnitTriangleModel(1)}},
       "body.md2",
       true,
       {}},
      {"heads turned off",
       {{"body.md2", UnitTriangleModel(3)},
        {"body.tag", HeadTag()},
        {"head01.md2", UnitTriangleModel(1)}},
       "body.md2",
       false,
       {}},
      {"a player's weapon of the same frames",
       {{"tris.md2", UnitTriangleModel(3)}, {"weapon.md2", UnitTriangleModel(3)}},
       "tris.md2",
       false,
       {"weapon.md2"}},
      {"a weapon of other frames is not paired",
       {{"tris.md2", UnitTriangleModel(3)}, {"weapon.md2", UnitTriangleModel(2)}},
       "tris.md2",
       true,
       {}},
  };
  for (const Case& c : cases) {
    COGLMD2 body;
    body.LoadFromFile(Folder("case", c.files) + c.body);
    ASSERT_TRUE(body.loaded) << c.what;
    body.Assemble(c.heads);
    EXPECT_EQ(AttachedNames(body), c.attached) << c.what;
    // Each part points back at the very body object it hangs on, not at a copy.
    for (const auto& attachment : body.attachments) EXPECT_EQ(attachment->model->parent, &body);
  }
}

TEST_F(MD2AttachmentTest, BodyInAnArchiveOpensWithItsHeadAndADamagedTagFileIsSaid) {
  Bytes damaged = HeadTag();
  // Only the version field is changed and the remaining bytes stay those of the good file, so it
  // is the version that gets the file refused.
  lvxtest::PutLE32(damaged, lvxtest::kTagVersion, 2);
  for (const bool intact : {true, false}) {
    // Each pass counts its own messages only.
    lvxtest::ClearMessages();
    const std::string path = lvxtest::WriteTempFile(
        "soldier.pk3", lvxtest::BuildZip({{"models/soldier/body.md2", UnitTriangleModel(3)},
                                          {"models/soldier/body.tag", intact ? HeadTag() : damaged},
                                          {"models/soldier/head01.md2", UnitTriangleModel(3)}}));
    COGLPakFile pak;
    ASSERT_TRUE(pak.Open(path));
    COGLMD2 body;
    body.LoadFromPak(&pak, pak.FindEntry("models/soldier/body.md2"));
    ASSERT_TRUE(body.loaded);
    body.Assemble(true);
    // The skinless models also say they have no textures.
    const std::vector<std::string> said = lvxtest::MessageTexts();
    const auto damagedSaid =
        std::count(said.begin(), said.end(), "The tag file body.tag is damaged.");
    if (intact) {
      EXPECT_EQ(AttachedNames(body), std::vector<std::string>{"head01.md2"});
      EXPECT_EQ(damagedSaid, 0);
    } else {
      EXPECT_TRUE(body.attachments.empty());
      // The damage is reported exactly once, and the body itself still loads, just without its
      // head.
      EXPECT_EQ(damagedSaid, 1);
    }
  }
}

}  // namespace
