// A model takes its animations from the game's list beside it, in a folder or
// in its archive, and falls back to its frame names when the list is broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "assets/OGLPakFile.h"
#include "core/DebugLog.h"
#include "scene/OGLMD2.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

namespace {

using lvxtest::Bytes;
using Records = std::vector<std::tuple<std::string, int, int, float>>;

// Flattens the animations into tuples, so one comparison covers names, ranges, rates and order.
Records Animations(const COGLMD2& model) {
  Records records;
  for (const auto& a : model.animations)
    records.emplace_back(a->name, a->firstFrame, a->frameCount, a->fps);
  return records;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Twelve frames, the last eleven named alike as the game's bodies name them.
Bytes Body() {
  // The triangle model brings frame 0, named base; the eleven added here become frames 1 to 11.
  lvxtest::MD2Builder builder = lvxtest::TriangleModel();
  builder.AddFrames("frame", 1, 11, {{}, {}, {}});
  return builder.Build();
}

// What a model gets without a usable list: an animation for each run of like-named frames, at rate
// 0, and then one over all twelve frames.
Records FrameNameAnimations() {
  return {{"base", 0, 1, 0.0f}, {"frame", 1, 11, 0.0f}, {"<all>", 0, 12, 0.0f}};
}

// The returned path ends in a slash, so callers can append a file name directly.
std::string Folder(const std::string& name) {
  const std::string folder = lvxtest::TempPath(name);
  std::filesystem::create_directories(folder);
  return folder + "/";
}

// Reads the whole log; if it cannot be opened, the result is an empty string.
std::string LogText() {
  std::ifstream in(DebugLogPath());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using MD2AnimationListTest = lvxtest::GLTest;

TEST_F(MD2AnimationListTest, ListBesideAModelFileNamesItsAnimationsAndTheModelStartsStanding) {
  const std::string folder = Folder("anm");
  lvxtest::WriteWholeFile(folder + "body.md2", Body());
  // A line holds a name, the first frame, the last frame and a rate. Frame 20 does not exist in a
  // model of 12 frames, so the third line has to be refused while the other two stay.
  lvxtest::WriteWholeFile(folder + "body.anm",
                          Text("death 8 11 5 // last\nStand 0 3 10\nrun 2 20 10\n"));
  COGLMD2 model;
  model.LoadFromFile(folder + "body.md2");
  ASSERT_TRUE(model.loaded);
  // The last frame is inclusive: 8 to 11 makes 11 - 8 + 1 = 4 frames.
  const Records expected = {{"death", 8, 4, 5.0f}, {"Stand", 0, 4, 10.0f}, {"<all>", 0, 12, 0.0f}};
  EXPECT_EQ(Animations(model), expected);
  // The model starts on Stand, although death comes first in the list.
  EXPECT_EQ(model.currentAnimation, model.animations[1].get());
  EXPECT_NE(LogText().find("body.anm: skipped line 3"), std::string::npos) << LogText();
}

TEST_F(MD2AnimationListTest, ListInTheModelsArchiveIsReadAndABrokenOneFallsBack) {
  const std::string path = lvxtest::WriteTempFile(
      "anm.pk3", lvxtest::BuildZip({{"models/a/body.md2", Body()},
                                    {"models/a/body.anm", Text("idle\t0\t11\t8")},
                                    {"models/b/body.md2", Body()},
                                    {"models/b/body.anm", Bytes{0xff, 0x00, 0x17, '\n'}}}));
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(path));
  COGLMD2 listed;
  listed.LoadFromPak(&pak, pak.FindEntry("models/a/body.md2"));
  ASSERT_TRUE(listed.loaded);
  // No entry over all frames is expected here, where idle alone already spans frames 0 to 11.
  EXPECT_EQ(Animations(listed), (Records{{"idle", 0, 12, 8.0f}}));
  COGLMD2 broken;
  broken.LoadFromPak(&pak, pak.FindEntry("models/b/body.md2"));
  ASSERT_TRUE(broken.loaded);
  EXPECT_EQ(Animations(broken), FrameNameAnimations());
  // Both models are still alive, yet neither loading them nor reading their lists has left a
  // reference on the archive.
  EXPECT_EQ(pak.fileRefs, 0);
}

TEST_F(MD2AnimationListTest, AFolderNamedLikeTheListIsNoList) {
  const std::string folder = Folder("anmdir");
  lvxtest::WriteWholeFile(folder + "body.md2", Body());
  // The path exists but is no regular file, so a mere check for existence would take it for a
  // list.
  std::filesystem::create_directories(folder + "body.anm");
  COGLMD2 model;
  model.LoadFromFile(folder + "body.md2");
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(Animations(model), FrameNameAnimations());
  // The model falls back, but the log still has to mention the entry that could not be used.
  EXPECT_NE(LogText().find("body.anm"), std::string::npos) << LogText();
}

}  // namespace
