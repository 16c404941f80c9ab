// Reading and checking MD2 model bytes without a GL context: from a path, an
// archive entry and memory alike, and refusals that keep nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/MD2File.h"
#include "assets/OGLPakFile.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"

namespace {

using lvxtest::Bytes;

// Drawn from its strip; the same triangle is in its triangle list.
Bytes TwoFrameModel() {
  // The added frame is frame 1, with a scale and offset of its own. Its normal index 200 lies past
  // the table of 162 normals.
  return lvxtest::TriangleModel()
      .AddTrianglesOfCommands()
      .AddSkin("models/x/skin.pcx")
      .AddSkin(std::string(64, 's'))  // fills its field without a terminator
      .AddFrame({"walk02", {{1, 2, 3, 200}, {4, 5, 6, 7}, {7, 8, 9, 161}}, {2, 2, 2}, {1, 0, -1}})
      .Build();
}

// An ASSERT that fails here ends only this function; the calling test goes on to its other
// sources, so every message names the source.
void ExpectTwoFrameModel(const CMD2File& file, const std::string& source) {
  ASSERT_TRUE(file.IsLoaded()) << source << ": " << file.Error();
  EXPECT_EQ(file.SkinCount(), 2) << source;
  EXPECT_EQ(file.SkinName(0), "models/x/skin.pcx") << source;
  EXPECT_EQ(file.SkinName(1), std::string(64, 's')) << source;
  EXPECT_EQ(file.SkinName(2), "") << source;
  EXPECT_EQ(file.FrameCount(), 2) << source;
  EXPECT_EQ(file.VertexCount(), 3) << source;
  EXPECT_EQ(file.FrameName(1), "walk02") << source;
  // The animation is the frame's name without its closing digits.
  EXPECT_EQ(file.AnimationName(1), "walk") << source;
  EXPECT_EQ(file.FrameName(2), "") << source;
  float position[3];
  // Each coordinate is the stored byte times the scale plus the offset: 7 * 2 + 1 = 15, 8 * 2 + 0
  // = 16, 9 * 2 - 1 = 17.
  file.Frame(1).Position(2, position);
  EXPECT_EQ(std::vector<float>(position, position + 3), (std::vector<float>{15, 16, 17})) << source;
  EXPECT_EQ(file.Frame(1).NormalIndex(0), 200) << source;
  // One strip of three vertices, the closing 0 included.
  ASSERT_EQ(file.CommandCount(), 11) << source;
  // The words are the count 3, then s, t and a vertex index for each corner, then the 0: 1 + 3 * 3
  // + 1 = 11.
  EXPECT_EQ(file.Commands()[0], 3) << source;
  EXPECT_EQ(file.TriangleCorners(), nullptr) << source;
  EXPECT_EQ(file.DrawnTriangles(), (std::vector<MD2TriangleVertices>{{0, 1, 2}})) << source;
}

TEST(MD2File, ReadsTheSameModelFromAPathAnArchiveEntryAndMemory) {
  const Bytes model = TwoFrameModel();
  CMD2File fromPath;
  fromPath.ReadFromPath(lvxtest::WriteTempFile("two.md2", model));
  ExpectTwoFrameModel(fromPath, "path");

  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(lvxtest::WriteTempFile(
      "two.pak",
      lvxtest::BuildPak({{"readme.txt", Bytes(5, 'x')}, {"models/x/tris.md2", model}}))));
  CMD2File fromPak;
  // The 5 bytes of readme.txt come first, so the model starts at 12 + 5 = 17 and a reader that
  // ignored filePos would get the wrong bytes.
  fromPak.ReadFromPak(pak, *pak.FindEntry("models/x/tris.md2"));
  ExpectTwoFrameModel(fromPak, "archive");
  EXPECT_EQ(pak.fileRefs, 0);

  CMD2File fromMemory;
  fromMemory.ReadFromMemory(model);
  ExpectTwoFrameModel(fromMemory, "memory");

  // Shared bytes are used where they are, and outlive the one who made them.
  auto shared = std::make_shared<const Bytes>(model);
  const std::uint8_t* start = shared->data();
  CMD2File fromShared;
  fromShared.ReadFromMemory(std::move(shared));
  ExpectTwoFrameModel(fromShared, "shared");
  // Frame 1 starts one frame size after frame 0, here counted from the address taken before the
  // move, so the bytes were not copied.
  EXPECT_EQ(fromShared.FrameBytes(1),
            start + fromShared.Header().frameOffset + fromShared.Header().frameSize);
}

TEST(MD2File, CommandsAtAnOddOffsetAreCheckedAndReadTheSame) {
  Bytes model = TwoFrameModel();
  CMD2File aligned;
  ASSERT_TRUE(aligned.ReadFromMemory(model));
  const std::vector<std::int32_t> words(aligned.Commands(),
                                        aligned.Commands() + aligned.CommandCount());
  // The same words again after one byte past the end, the header pointed there.
  const std::int32_t offset = static_cast<std::int32_t>(model.size()) + 1;
  // Adds one gap byte and 11 * 4 = 44 bytes for the words; the command count in the header stays
  // as it was.
  model.resize(offset + words.size() * 4);
  std::memcpy(model.data() + offset, words.data(), words.size() * 4);
  lvxtest::PutLE32(model, lvxtest::kMD2GLCommandOffset, static_cast<std::uint32_t>(offset));
  CMD2File odd;
  ASSERT_TRUE(odd.ReadFromMemory(model)) << odd.Error();
  ASSERT_EQ(odd.CommandCount(), aligned.CommandCount());
  EXPECT_EQ(std::vector<std::int32_t>(odd.Commands(), odd.Commands() + odd.CommandCount()), words);
  // A bad index there is found as well: the triangle list is drawn instead.
  lvxtest::PutLE32(model, offset + 4 * 3, 7);
  // Word 3 is the first corner's vertex index, after the count, s and t, and 7 is past the three
  // vertices. The read still succeeds, since only the commands are given up.
  ASSERT_TRUE(odd.ReadFromMemory(model));
  EXPECT_EQ(odd.Commands(), nullptr);
  EXPECT_EQ(odd.TriangleCount(), 1);
}

TEST(MD2File, ModelWithoutUsableCommandsKeepsItsTriangleCorners) {
  // The third corner names vertex 3 while the model has only 0 to 2; one such index rules out the
  // whole command list.
  const Bytes brokenCommands = lvxtest::TriangleModel()
                                   .AddTrianglesOfCommands()
                                   .SetCommandWords({3, 0, 0, 0, 0, 0, 1, 0, 0, 3, 0})
                                   .Build();
  for (const Bytes& model : {lvxtest::TriangleListModel().Build(), brokenCommands}) {
    CMD2File file;
    ASSERT_TRUE(file.ReadFromMemory(model)) << file.Error();
    EXPECT_EQ(file.CommandCount(), 0);
    EXPECT_EQ(file.Commands(), nullptr);
    ASSERT_EQ(file.TriangleCount(), 1);
    EXPECT_EQ(file.TriangleCorners()[2].vertex, 2);
    EXPECT_EQ(file.DrawnTriangles(), (std::vector<MD2TriangleVertices>{{0, 1, 2}}));
  }
}

TEST(MD2File, RefusalsNameTheirReasonAndDropTheModelReadBefore) {
  struct Case {
    std::string what;
    bool (*read)(CMD2File&);
    std::string error;
    bool sourceFailed;
  };
  const std::vector<Case> cases = {
      {"empty path", [](CMD2File& f) { return f.ReadFromPath(""); }, "Invalid filename.", true},
      {"missing file",
       [](CMD2File& f) { return f.ReadFromPath(lvxtest::TempPath("none/tris.md2")); },
       "Error opening file", true},
      {"empty bytes", [](CMD2File& f) { return f.ReadFromMemory(Bytes{}); }, "Not a valid MD2 File",
       false},
      {"lying frame count",
       [](CMD2File& f) {
         // A frame of three vertices takes 40 + 3 * 4 = 52 bytes, and 52 * 2^30 is a multiple of
         // 2^32: worked out in 32 bits, the frames would seem to need 0 bytes and to fit.
         return f.ReadFromMemory(
             lvxtest::TriangleModel().SetField(lvxtest::kMD2FrameCount, 1 << 30).Build());
       },
       "Not a valid MD2 File", false},
  };
  for (const Case& refusal : cases) {
    CMD2File file;
    // Loaded first so that the empty counts below prove the refusal cleared it; a fresh file would
    // have them anyway.
    ASSERT_TRUE(file.ReadFromMemory(TwoFrameModel()));
    EXPECT_FALSE(refusal.read(file)) << refusal.what;
    EXPECT_EQ(file.Error(), refusal.error) << refusal.what;
    EXPECT_EQ(file.SourceFailed(), refusal.sourceFailed) << refusal.what;
    EXPECT_FALSE(file.IsLoaded()) << refusal.what;
    EXPECT_EQ(file.FrameCount(), 0) << refusal.what;
    EXPECT_EQ(file.SkinCount(), 0) << refusal.what;
    EXPECT_EQ(file.Commands(), nullptr) << refusal.what;
  }
}

}  // namespace
