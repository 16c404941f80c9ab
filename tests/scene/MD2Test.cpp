// Loading, refusing, naming and animating MD2 models built in memory.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/OGLPakFile.h"
#include "scene/OGLMD2.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

using lvxtest::MD2Builder;
using lvxtest::MD2TestFrame;

namespace {

using lvxtest::Bytes;

// A 2 x 2 skin picture.
Bytes SkinPCX() { return lvxtest::BuildPCX(2, 2, {1, 1, 1, 1}, lvxtest::DistinctPalette()); }

// Returns the path with a trailing slash, so callers can append a file name or a further folder
// directly. Folders that already exist are accepted.
std::string TempFolder(const std::string& name) {
  const std::string folder = lvxtest::TempPath(name);
  std::filesystem::create_directories(folder);
  return folder + "/";
}

// Loads models through real files: the builder's bytes are written to the temporary folder and
// read back with LoadFromFile, so parsing, path handling and messages are tested together.
class MD2Test : public lvxtest::GLTest {
 protected:
  std::unique_ptr<COGLMD2> Load(const Bytes& bytes) {
    // The file name is the same for each call, so a later Load overwrites the file of an earlier
    // one. lastPath is kept because the refusal message quotes the path.
    const std::string path = lastPath = lvxtest::TempPath("tris.md2");
    lvxtest::WriteWholeFile(path, bytes);
    auto model = std::make_unique<COGLMD2>();
    model->LoadFromFile(path);
    return model;
  }
  std::unique_ptr<COGLMD2> Load(const MD2Builder& builder) { return Load(builder.Build()); }
  std::string lastPath;  // of the model Load wrote last

  // A model of four frames of one animation.
  std::unique_ptr<COGLMD2> FourFrameModel() {
    // TriangleModel brings the first frame itself, and the three added here make four. Each added
    // frame has three vertices, as many as the triangle model has.
    MD2Builder builder = lvxtest::TriangleModel();
    builder.AddFrames("walk", 1, 3, {{}, {}, {}});
    return Load(builder);
  }
};

// Flattens the animations into name, first frame and frame count, so one comparison checks the
// records together with their order and number.
std::vector<std::tuple<std::string, int, int>> Records(const COGLMD2& model) {
  std::vector<std::tuple<std::string, int, int>> records;
  for (const auto& animation : model.animations)
    records.emplace_back(animation->name, animation->firstFrame, animation->frameCount);
  return records;
}

TEST_F(MD2Test, StartsUnloadedStandingUpAtOneTwentieth) {
  COGLMD2 model;
  EXPECT_EQ(model.name, "md2");
  EXPECT_FALSE(model.loaded);
  EXPECT_FLOAT_EQ(model.rotation[0], 180.0f);
  EXPECT_FLOAT_EQ(model.scale[1], 0.05f);
  EXPECT_FLOAT_EQ(model.diffuse[0], 1.0f);
  EXPECT_FLOAT_EQ(model.speed, 0.125f);
  EXPECT_TRUE(model.loop);
  EXPECT_EQ(model.currentAnimation, nullptr);
  model.Animate();  // nothing to play, nothing to crash
  model.Render(RENDER_MATERIAL);
}

// Frames are grouped by name once the trailing digits are gone. The starts add up: 40 "stand"
// frames fill 0 to 39, "run" begins at 40, "pain" at 40 + 6 = 46, and 46 + 4 gives the 50 frames
// of "<all>". That extra record comes last and is the one selected after loading.
TEST_F(MD2Test, GroupsConsecutiveFramesWithAllLastAndCurrent) {
  MD2Builder builder;
  for (int i = 1; i <= 40; ++i) {
    char frameName[16];
    std::snprintf(frameName, sizeof frameName, "stand%02d", i);
    builder.AddFrame({frameName, {{}}});
  }
  builder.AddFrames("run", 1, 6).AddFrames("pain", 101, 4);
  const auto model = Load(builder);
  ASSERT_TRUE(model->loaded);
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"stand", 0, 40}, {"run", 40, 6}, {"pain", 46, 4}, {"<all>", 0, 50}};
  EXPECT_EQ(Records(*model), expected);
  EXPECT_EQ(model->currentAnimation, model->animations.back().get());
}

// Grouping looks at neighbouring frames, not at the whole list: the "a" at frame 4 does not join
// the "a" at frame 0. The comparison is case sensitive, so "B" and "b" stay apart although they
// touch.
TEST_F(MD2Test, NameReturningLaterStartsAnotherRecord) {
  MD2Builder builder;
  builder.AddFrames("a", 1, 2).AddFrames("B", 1, 1).AddFrames("b", 1, 1).AddFrames("a", 3, 1);
  const std::vector<std::tuple<std::string, int, int>> expected = {
      {"a", 0, 2}, {"B", 2, 1}, {"b", 3, 1}, {"a", 4, 1}, {"<all>", 0, 5}};
  EXPECT_EQ(Records(*Load(builder)), expected);
}

// With a single name, "<all>" would repeat the same range, so the list holds one record and that
// record is current. One frame and three frames are both tried, as a single frame must not be
// treated as empty.
TEST_F(MD2Test, OneNameGivesOneCurrentAnimationWithoutAll) {
  for (int frames : {1, 3}) {
    MD2Builder builder;
    builder.AddFrames("walk", 1, frames);
    const auto model = Load(builder);
    const std::vector<std::tuple<std::string, int, int>> expected = {{"walk", 0, frames}};
    EXPECT_EQ(Records(*model), expected);
    EXPECT_EQ(model->currentAnimation, model->animations.front().get());
  }
}

// Digits are cut from the end until a letter or the first character is reached: "12" becomes "1",
// and "a1b2" loses the 2 but keeps the inner 1. "sixteencharname7" has 16 characters and so fills
// the name field of a frame with no room for a terminator. The empty name must survive the cutting
// too.
TEST_F(MD2Test, FrameNamesLoseTrailingDigitsButNeverTheFirstCharacter) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"stand01", "stand"},
      {"attack8", "attack"},
      {"run", "run"},
      {"12", "1"},
      {"a1b2", "a1b"},
      {"", ""},
      {"sixteencharname7", "sixteencharname"}};
  MD2Builder builder;
  for (const auto& [frameName, expected] : cases) builder.AddFrame({frameName, {{}}});
  const auto model = Load(builder);
  ASSERT_TRUE(model->loaded);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(model->GetFrameName(static_cast<int>(i)), cases[i].second) << cases[i].first;
  // An index on either side of the valid range gives an empty name instead of an access outside
  // the frames.
  EXPECT_EQ(model->GetFrameName(-1), "");
  EXPECT_EQ(model->GetFrameName(static_cast<int>(cases.size())), "");
}

// The search goes from the file name towards the root, accepts both kinds of slash and steps over
// each "medium" folder, even two in a row. A folder counts here when a separator stands before it:
// "/a/medium/tris.md2" gives "a", while "dir\\x.md2" and "medium/tris.md2" fall back to "md2".
TEST(MD2Name, IsTheFolderHoldingTheModelSkippingMedium) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"models/monsters/tank/tris.md2", "tank"},
      {"models/a/medium/tris.md2", "a"},
      {"D:\\q2\\b\\tris.md2", "b"},
      {"/home/q2/models/medium/medium/ogre/tris.md2", "ogre"},
      {"x.md2", "md2"},
      {"dir\\x.md2", "md2"},
      {"medium/tris.md2", "md2"},
      {"/a/medium/tris.md2", "a"}};
  for (const auto& [path, expected] : cases) {
    COGLMD2 model;
    model.SetNameFromPath(path);
    EXPECT_EQ(model.name, expected) << path;
  }
}

// At the default speed of 0.125, eight steps cross one frame: step 23 is at 2.875, so frame 2
// blends towards frame 3 with fraction 0.875. Step 24 reaches 3.0 and shows the last frame with
// itself as the next one and fraction 1. Step 25 starts over at 0, so a round takes 25 steps and
// steps 49 and 50 repeat 24 and 25. Eighths are exact in binary, so no rounding builds up.
TEST_F(MD2Test, LoopingPlaybackStepsAnEighthAndShowsTheLastFrameOneStep) {
  const auto model = FourFrameModel();
  ASSERT_EQ(model->currentAnimation->frameCount, 4);
  struct Step {
    int step, current, next;
    float fraction;
  };
  const std::vector<Step> expected = {{1, 0, 1, 0.125f}, {2, 0, 1, 0.25f},  {7, 0, 1, 0.875f},
                                      {8, 1, 2, 0.0f},   {9, 1, 2, 0.125f}, {23, 2, 3, 0.875f},
                                      {24, 3, 3, 1.0f},  {25, 0, 1, 0.0f},  {26, 0, 1, 0.125f},
                                      {49, 3, 3, 1.0f},  {50, 0, 1, 0.0f}};
  int step = 0;
  // The model is moved forward from one row to the next and not reset, so the rows must stay in
  // ascending order of step.
  for (const Step& e : expected) {
    while (step < e.step) {
      model->Animate();
      ++step;
    }
    EXPECT_EQ(model->currentFrame, e.current) << "step " << step;
    EXPECT_EQ(model->nextFrame, e.next) << "step " << step;
    EXPECT_FLOAT_EQ(model->fraction, e.fraction) << "step " << step;
  }
  // Wrapping round is not an end of playback, so the buttons are left alone.
  EXPECT_EQ(hub.animationButtonUpdates, 0);
}

// The same 25 steps as in the looping case, but without the loop. Step 24 still shows the last
// frame and counts as playing. Step 25 clears the flag, updates the buttons once and rewinds to
// the start, ready to be played again.
TEST_F(MD2Test, NonLoopingEndStopsAtTheFirstFrameAndUpdatesTheButtons) {
  const auto model = FourFrameModel();
  model->loop = false;
  // Set by hand, so that the false expected after the last step shows that Animate cleared it.
  model->animating = true;
  for (int i = 0; i < 24; ++i) model->Animate();
  EXPECT_TRUE(model->animating);
  EXPECT_EQ(model->currentFrame, 3);
  EXPECT_EQ(hub.animationButtonUpdates, 0);
  model->Animate();
  EXPECT_FALSE(model->animating);
  EXPECT_EQ(hub.animationButtonUpdates, 1);
  EXPECT_EQ(model->currentFrame, 0);
  EXPECT_EQ(model->nextFrame, 1);
  EXPECT_FLOAT_EQ(model->framePosition, 0.0f);
  EXPECT_FLOAT_EQ(model->fraction, 0.0f);
}

// Covers the two cases where stepping could leave the frame range: an animation with no second
// frame to blend towards, and a speed that throws the position far outside.
TEST_F(MD2Test, SingleFrameAnimationAndRunawaySpeedStayInside) {
  MD2Builder builder;
  builder.AddFrames("a", 1, 1).AddFrames("b", 1, 2);
  const auto model = Load(builder);
  // Two names give an "<all>" record that is current after loading, so the one-frame record has to
  // be chosen explicitly.
  model->SetAnimation(model->animations[0].get());
  model->speed = 1.0f;
  for (int i = 0; i < 3; ++i) {
    model->Animate();
    EXPECT_EQ(model->currentFrame, 0);
    EXPECT_EQ(model->nextFrame, 0);
  }
  // A speed far beyond the animation, or not a number, wraps to its start.
  for (float speed : {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN()}) {
    // Selecting the animation again gives each speed a fresh start, so the position left by the
    // previous one has no influence. "b" begins at frame 1 of the model, yet 0 and 1 are expected
    // below: currentFrame and nextFrame count from the start of the animation. NaN is in the list
    // because comparisons such as less-than are false for it, which lets it slip through a plain
    // range check.
    model->SetAnimation(model->animations[1].get());
    model->speed = speed;
    model->Animate();
    EXPECT_EQ(model->currentFrame, 0);
    EXPECT_EQ(model->nextFrame, 1);
  }
}

// An empty path gets its own message, while an absent file is reported with its path and the
// system's reason. In both cases exactly one message appears and the model stays unloaded.
TEST_F(MD2Test, LoadMessagesForEmptyPathAndMissingFile) {
  const std::string absent = lvxtest::TempPath("absent.md2");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "Invalid filename."},
      {absent, "Error opening file\n" + absent + ": No such file or directory"}};
  for (const auto& [path, message] : cases) {
    lvxtest::ClearMessages();
    COGLMD2 model;
    model.LoadFromFile(path);
    EXPECT_FALSE(model.loaded);
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{message});
  }
}

// Every broken file is refused with one message before anything is kept.
TEST_F(MD2Test, BrokenFilesAreRefusedWithNothingKept) {
  using lvxtest::MD2Field;
  // Overwrites one header field of an otherwise sound model, so a refusal can be traced to that
  // field. The skin is there to give the skin fields something to describe.
  const auto with = [](MD2Field field, std::int32_t value) {
    return lvxtest::TriangleModel().AddSkin("skin.pcx").SetField(field, value).Build();
  };
  const auto commands = [](const std::vector<std::int32_t>& words) {
    return lvxtest::TriangleModel().SetCommandWords(words).Build();
  };
  // Shortens a sound file while its header still promises the full size.
  const auto cut = [](std::size_t size) {
    Bytes bytes = lvxtest::TriangleModel().Build();
    bytes.resize(size);
    return bytes;
  };
  // Without commands, the triangle list must be sound.
  const auto triangles = [](MD2Field field, std::int32_t value) {
    return lvxtest::TriangleListModel().SetField(field, value).Build();
  };
  // Appends one triangle to a sound list: first its three vertex indices, then its three texture
  // coordinate indices.
  const auto triangle = [](const lvxtest::MD2TestTriangle& extra) {
    return lvxtest::TriangleListModel().AddTriangle(extra).Build();
  };
  // The last of eight frames carries value in one of its six floats.
  const auto lastFrame = [](int field, float value) {
    // Fields 0 to 2 are the scale and 3 to 5 the translation, so field 5 is translate[2]. The bad
    // value sits in the last frame, after seven sound ones, so checking the first frame alone
    // would not find it.
    lvxtest::MD2TestFrame frame{"run7", {{}, {}, {}}};
    (field < 3 ? frame.scale : frame.translate)[field % 3] = value;
    return lvxtest::TriangleModel().AddFrames("run", 1, 6, {{}, {}, {}}).AddFrame(frame).Build();
  };
  // A frame takes 40 bytes plus 4 for each vertex, so 40 + 4 * 3 - 1 is one byte too small for
  // three vertices. The huge counts would overflow a 32-bit product of count and size. A command
  // is a count followed by three words for each vertex, the last being its index: -2 needs six
  // words and gets four, and after the sound strip of 3 the count 4 has a single word left.
  // INT_MIN cannot be negated in an int. Index 3 is the first one past three vertices.
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"md2_wrong_identifier", with(lvxtest::kMD2Identifier, lvxtest::FourCC("IDP3"))},
      {"md2_version_7", with(lvxtest::kMD2Version, 7)},
      {"md2_empty", {}},
      {"md2_header_cut_short", cut(67)},
      {"md2_frames_cut_short", cut(lvxtest::TriangleModel().Build().size() - 1)},
      {"md2_no_frames", with(lvxtest::kMD2FrameCount, 0)},
      {"md2_negative_frame_count", with(lvxtest::kMD2FrameCount, -1)},
      {"md2_frame_size_below_vertices", with(lvxtest::kMD2FrameSize, 40 + 4 * 3 - 1)},
      {"md2_negative_vertex_count", with(lvxtest::kMD2VertexCount, -1)},
      {"md2_frames_claim_gigabytes", with(lvxtest::kMD2FrameCount, INT_MAX)},
      {"md2_frame_size_claims_gigabytes", with(lvxtest::kMD2FrameSize, INT_MAX)},
      {"md2_frame_offset_negative", with(lvxtest::kMD2FrameOffset, -4)},
      {"md2_frame_offset_past_end", with(lvxtest::kMD2FrameOffset, INT_MAX)},
      {"md2_commands_claim_gigabytes", with(lvxtest::kMD2GLCommandCount, INT_MAX / 2)},
      {"md2_negative_command_count", with(lvxtest::kMD2GLCommandCount, -1)},
      {"md2_command_offset_negative", with(lvxtest::kMD2GLCommandOffset, INT_MIN)},
      {"md2_skin_names_past_end", with(lvxtest::kMD2SkinCount, 100000)},
      {"md2_negative_skin_count", with(lvxtest::kMD2SkinCount, -1)},
      {"md2_skin_offset_negative", with(lvxtest::kMD2SkinOffset, -1)},
      {"md2_command_longer_than_words", commands({3, 0, 0, 0, 0, 0, 1, 0, 0, 2, 4, 0})},
      {"md2_fan_longer_than_words", commands({-2, 0, 0, 0, 0})},
      {"md2_command_count_int_min", commands({INT_MIN, 0})},
      {"md2_vertex_index_out_of_range", commands({3, 0, 0, 0, 0, 0, 1, 0, 0, 3, 0})},
      {"md2_vertex_index_negative", commands({-3, 0, 0, 0, 0, 0, -1, 0, 0, 2, 0})},
      {"md2_triangle_vertex_index_out_of_range", triangle({{0, 1, 3}, {0, 1, 2}})},
      {"md2_triangle_texcoord_index_out_of_range", triangle({{0, 1, 2}, {0, 3, 2}})},
      {"md2_triangles_past_end", triangles(lvxtest::kMD2TriangleCount, 1000)},
      {"md2_triangle_offset_negative", triangles(lvxtest::kMD2TriangleOffset, -12)},
      {"md2_negative_triangle_count", triangles(lvxtest::kMD2TriangleCount, -1)},
      {"md2_texcoords_past_end", triangles(lvxtest::kMD2TexCoordOffset, INT_MAX)},
      {"md2_negative_texcoord_count", triangles(lvxtest::kMD2TexCoordCount, -1)},
      {"md2_zero_skin_width", triangles(lvxtest::kMD2SkinWidth, 0)},
      {"md2_negative_skin_height", triangles(lvxtest::kMD2SkinHeight, -64)},
      {"md2_frame_scale_nan", lastFrame(1, std::numeric_limits<float>::quiet_NaN())},
      {"md2_frame_translate_infinite", lastFrame(5, -std::numeric_limits<float>::infinity())},
      {"md2_bad_commands_and_bad_triangles", lvxtest::TriangleModel()
                                                 .AddTexCoord({})
                                                 .AddTriangle({{0, 1, 9}, {0, 0, 0}})
                                                 .SetCommandWords({3, 0, 0, 0, 0, 0, 1, 0, 0, 3, 0})
                                                 .Build()},
  };
  for (const auto& [fault, bytes] : cases) {
    lvxtest::ClearMessages();
    // Reset for each case, because the check below expects a refusal to come before the progress
    // display is started.
    hub.progressBegins = 0;
    const auto model = Load(bytes);
    EXPECT_FALSE(model->loaded) << fault;
    EXPECT_EQ(lvxtest::MessageTexts(),
              std::vector<std::string>{"Not a valid MD2 File\n" + lastPath})
        << fault;
    EXPECT_EQ(model->frameCount, 0) << fault;
    EXPECT_EQ(model->glCommandCount, 0) << fault;
    EXPECT_TRUE(model->animations.empty()) << fault;
    EXPECT_TRUE(model->skins.empty()) << fault;
    EXPECT_EQ(model->texture, nullptr) << fault;
    EXPECT_EQ(hub.progressBegins, 0) << fault;
  }
}

// A sound header at the start of a huge (sparse) file: nothing is read past it.
TEST_F(MD2Test, AModelFileOverTheSizeCapIsRefusedBeforeItIsRead) {
  // The model at the front is sound, so the size alone can be the reason for a refusal.
  const std::string path = lvxtest::TempPath("huge.md2");
  lvxtest::WriteWholeFile(path, lvxtest::TriangleModel().Build());
  std::filesystem::resize_file(path, (std::uint64_t{64} << 20) + 1);
  COGLMD2 model;
  model.LoadFromFile(path);
  EXPECT_FALSE(model.loaded);
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"The model is larger than 64 MB\n" + path});
  // The cap is inclusive: 64 MB plus one byte is refused, exactly 64 MB loads. The filler behind
  // the model's data does no harm.
  std::filesystem::resize_file(path, std::uint64_t{64} << 20);
  lvxtest::ClearMessages();
  COGLMD2 atTheCap;
  atTheCap.LoadFromFile(path);
  EXPECT_TRUE(atTheCap.loaded);
}

// The closing 0 is optional when the words run out at a command boundary. The third list is a
// strip of 3 that uses 1 + 3 * 3 = 10 words, all there are, and must not be taken for a truncated
// one.
TEST_F(MD2Test, CommandListMayEndAtItsLastWordOrBeEmpty) {
  for (const std::vector<std::int32_t>& words :
       {std::vector<std::int32_t>{}, {0}, {3, 0, 0, 0, 0, 0, 1, 0, 0, 2}}) {
    const auto model = Load(lvxtest::TriangleModel().SetCommandWords(words));
    EXPECT_TRUE(model->loaded) << words.size() << " words";
  }
}

// The model names its skin "models/a/skin.pcx" but lies in folder b. For a model on disk the
// directory part of that name is dropped and the rest is looked up beside the model.
TEST_F(MD2Test, SkinsAreLookedForBesideTheModelByFileName) {
  const std::string folder = TempFolder("q2") + "b/";
  std::filesystem::create_directories(folder);
  lvxtest::WriteWholeFile(folder + "skin.pcx", SkinPCX());
  lvxtest::WriteWholeFile(folder + "tris.md2",
                          lvxtest::TriangleModel().AddSkin("models/a/skin.pcx").Build());
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  EXPECT_EQ(model.folder, folder);
  EXPECT_EQ(model.name, "b");
  ASSERT_EQ(model.skins.size(), 1u);
  EXPECT_EQ(model.skins[0]->image->path, folder + "skin.pcx");
  EXPECT_NE(model.skins[0]->textureName, 0u);
  // The first skin becomes the current texture. The pointer refers to the entry owned by the skins
  // list.
  EXPECT_EQ(model.texture, model.skins[0].get());
  EXPECT_EQ(model.skinCount, 1);
  EXPECT_EQ(hub.progressText, "Loading...");
  // The range is the number of skins named in the file plus 3, and the steps are that number plus
  // 4. Skins that cannot be loaded count as well, as the other skin tests show.
  EXPECT_EQ(hub.progressRange, 1 + 3);
  EXPECT_EQ(hub.progressSteps, 1 + 4);
  EXPECT_EQ(hub.progressEnds, 1);
}

TEST_F(MD2Test, SkinNamesAreReadWithinTheir64BytesAndUnreadableOnesStayListed) {
  const std::string folder = TempFolder("long");
  // A name that fills its field leaves no terminator, so a reader that searched for one would run
  // on into the next name.
  const std::string longName = std::string(60, 'k') + ".pcx";  // 64 bytes, no terminator
  lvxtest::WriteWholeFile(folder + longName, SkinPCX());
  lvxtest::WriteWholeFile(
      folder + "tris.md2",
      lvxtest::TriangleModel().AddSkin(longName).AddSkin("x/absent.pcx").Build());
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  ASSERT_EQ(model.skins.size(), 2u);
  EXPECT_EQ(model.skins[0]->image->path, folder + longName);
  EXPECT_NE(model.skins[0]->textureName, 0u);
  // When loading from disk, an unreadable skin keeps its place in the list with texture name 0, so
  // positions still match the order in the file. Loading from an archive differs: there it is left
  // out.
  EXPECT_EQ(model.skins[1]->image->path, folder + "absent.pcx");
  EXPECT_EQ(model.skins[1]->textureName, 0u);
  EXPECT_EQ(hub.progressSteps, 2 + 4);
}

// Having no skins is reported but is not a failure: the model counts as loaded, and the progress
// display is still ended.
TEST_F(MD2Test, ModelWithoutSkinsLoadsUntexturedWithAMessage) {
  const auto model = Load(lvxtest::TriangleModel());
  EXPECT_TRUE(model->loaded);
  EXPECT_EQ(model->texture, nullptr);
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"Could not load textures for this model"});
  EXPECT_EQ(hub.progressRange, 3);
  EXPECT_EQ(hub.progressEnds, 1);
}

// Writes an archive of the model at models/b/tris.md2 and a skin at
// models/a/skin.pcx; entryLength, when not negative, replaces the model entry's
// length in the directory.
std::string WriteArchive(const Bytes& model, std::int32_t entryLength = -1) {
  Bytes archive =
      lvxtest::BuildPak({{"models/a/skin.pcx", SkinPCX()}, {"models/b/tris.md2", model}});
  // A directory entry has 64 bytes: 56 for the name, then 4 for the offset and 4 for the length.
  // Adding 64 steps over the skin's entry and 60 reaches the length of the model's, so the model
  // must stay second in the list above.
  if (entryLength >= 0)
    lvxtest::PutLE32(archive, lvxtest::PakDirectoryOffset(archive) + 64 + 60,
                     static_cast<std::uint32_t>(entryLength));
  return lvxtest::WriteTempFile("models.pak", archive);
}

using MD2PakTest = MD2Test;

// In an archive the whole name has to match an entry. "skin.pcx" is therefore not found, although
// "models/a/skin.pcx" exists, and of the three names one skin remains.
TEST_F(MD2PakTest, SkinsComeFromTheArchiveByFullNameAndMissingOnesAreLeftOut) {
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(WriteArchive(lvxtest::TriangleModel()
                                        .AddSkin("models/b/missing.pcx")
                                        .AddSkin("models/a/skin.pcx")
                                        .AddSkin("skin.pcx")
                                        .Build())));
  // Declared after pak and so destroyed before it, which matters because the model keeps a pointer
  // to the archive.
  COGLMD2 model;
  model.LoadFromPak(&pak, pak.FindEntry("models/b/tris.md2"));
  ASSERT_TRUE(model.loaded);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  EXPECT_EQ(model.pakFile, &pak);
  EXPECT_EQ(model.folder, "");
  EXPECT_EQ(model.name, "b");
  ASSERT_EQ(model.skins.size(), 1u);
  EXPECT_EQ(model.skins[0]->image->name, "skin");
  EXPECT_NE(model.skins[0]->textureName, 0u);
  EXPECT_EQ(model.texture, model.skins[0].get());
  EXPECT_EQ(hub.progressRange, 3 + 3);
  EXPECT_EQ(hub.progressSteps, 3 + 4);
  // The shared handle was given back.
  EXPECT_EQ(pak.fileRefs, 0);
  EXPECT_EQ(pak.sharedFile, nullptr);
}

// One byte less than the model cuts into its data, and 1 << 20 reaches far beyond the end of this
// small archive. Both are refused with the same message, which names the entry and the archive,
// and the shared file must be released on this path too.
TEST_F(MD2PakTest, EntryTooShortOrPastTheArchiveIsRefused) {
  const Bytes modelBytes = lvxtest::TriangleModel().Build();
  for (std::int32_t length : {static_cast<std::int32_t>(modelBytes.size()) - 1, 1 << 20}) {
    lvxtest::ClearMessages();
    COGLPakFile pak;
    const std::string archive = WriteArchive(modelBytes, length);
    ASSERT_TRUE(pak.Open(archive));
    COGLMD2 model;
    model.LoadFromPak(&pak, pak.FindEntry("models/b/tris.md2"));
    EXPECT_FALSE(model.loaded) << length;
    EXPECT_EQ(lvxtest::MessageTexts(),
              std::vector<std::string>{"Not a valid MD2 File\nmodels/b/tris.md2 in " + archive});
    EXPECT_EQ(model.frameCount, 0);
    EXPECT_EQ(pak.fileRefs, 0);
  }
}

// A byte flipped in the model's data, which a stored entry holds as it is.
TEST_F(MD2PakTest, AFlippedByteInAStoredOrDeflatedZipEntryLoadsNothing) {
  // Forty equal frames make the data long and easy to compress, so the two forms of the entry
  // really differ.
  const Bytes modelBytes = lvxtest::TriangleModel()
                               .AddFrames("run", 1, 40, {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}})
                               .Build();
  for (const bool deflate : {false, true}) {
    SCOPED_TRACE(deflate ? "deflated" : "stored");
    Bytes zip = lvxtest::BuildZip({{"models/b/tris.md2", modelBytes, deflate}});
    const std::size_t record = lvxtest::ZipCentralDirectory(zip);
    // Reads a little-endian number by starting at its highest byte: 34 12 in hexadecimal gives
    // 0x1234.
    const auto le = [&zip](std::size_t at, int bytes) {
      std::size_t value = 0;
      for (int i = bytes - 1; i >= 0; --i) value = value << 8 | zip[at + i];
      return value;
    };
    // Offset 42 of the central record holds the position of the local header. That header has 30
    // fixed bytes, followed by a name and an extra field whose lengths are at 26 and 28. They are
    // read from the local header because its extra field may differ in length from the central
    // one.
    const std::size_t local = le(record + 42, 4);
    const std::size_t data = local + 30 + le(local + 26, 2) + le(local + 28, 2);
    // Offset 20 of the central record is the compressed size, so half of it lands in the middle of
    // the entry's data in either form. One bit is flipped, and the sizes and the stored checksum
    // stay as they were.
    zip[data + le(record + 20, 4) / 2] ^= 0x10;
    const std::string archive = lvxtest::WriteTempFile("flipped.pk3", zip);
    COGLPakFile pak;
    ASSERT_TRUE(pak.Open(archive));
    lvxtest::ClearMessages();
    COGLMD2 model;
    model.LoadFromPak(&pak, pak.FindEntry("models/b/tris.md2"));
    EXPECT_FALSE(model.loaded);
    ASSERT_EQ(lvxtest::MessageTexts().size(), 1u);
    const std::string said = lvxtest::MessageTexts()[0];
    const std::string damaged = "models/b/tris.md2 in " + archive + " is damaged (";
    // Searching backwards from position 0 can match at the very start alone, so this tests for a
    // prefix.
    EXPECT_EQ(said.rfind(damaged, 0), 0u) << said;
    // A stored entry decodes whatever its bytes are, so the checksum is what reveals the change.
    // In deflated data the flip may already upset the decoder, so the reason in brackets is left
    // open.
    if (!deflate) {
      EXPECT_EQ(said, damaged + "checksum)");
    }
    EXPECT_EQ(pak.fileRefs, 0);
  }
}

}  // namespace
