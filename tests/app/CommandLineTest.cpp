/*
 * Feeds argument lists to ParseCommandLine and compares the fields of the CCommandLine it returns.
 * The tests cover which mode the arguments select, how render options and their defaults are
 * stored, how archive entries are collected, and which combinations are refused. The named files
 * are not created here, so parsing has to succeed without them.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// Puts a program name at index 0, where argv has it. The list is taken by value, so the insertion
// leaves the caller's list as it was.
CCommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "lumivex");
  return ParseCommandLine(args);
}

TEST(CommandLineTest, ModesAndFiles) {
  EXPECT_EQ(Parse({}).mode, CCommandLine::Gui);
  // The bare -- ends the options: it is dropped itself, and --odd.md2 after it counts as a file
  // despite its dashes.
  const CCommandLine files = Parse({"a.md2", "b.pak", "--", "--odd.md2"});
  EXPECT_EQ(files.mode, CCommandLine::Gui);
  EXPECT_EQ(files.files, (std::vector<std::string>{"a.md2", "b.pak", "--odd.md2"}));
  EXPECT_EQ(Parse({"--help"}).mode, CCommandLine::Help);
  EXPECT_EQ(Parse({"--version"}).mode, CCommandLine::Version);
  const CCommandLine info = Parse({"--info", "x.md2", "y.pcx"});
  EXPECT_EQ(info.mode, CCommandLine::Info);
  EXPECT_EQ(info.files.size(), 2u);
}

TEST(CommandLineTest, RenderOptions) {
  const CCommandLine line =
      Parse({"--render", "m.md2", "--out", "p.png", "--size", "320x200", "--anim", "run", "--frame",
             "3", "--mode", "wireframe", "--background", "255,0,51"});
  ASSERT_EQ(line.mode, CCommandLine::Render) << line.error;
  EXPECT_EQ(line.out, "p.png");
  EXPECT_EQ(line.width, 320);
  EXPECT_EQ(line.height, 200);
  EXPECT_EQ(line.animation, "run");
  EXPECT_EQ(line.frame, 3);
  EXPECT_EQ(line.drawMode, 33);
  EXPECT_TRUE(line.backgroundSet);
  EXPECT_FLOAT_EQ(line.background[0], 1.0f);
  // Whole numbers up to 255 are scaled, so 51 becomes 51 / 255 = 0.2. The fractions in the last
  // check of this test are kept as given.
  EXPECT_FLOAT_EQ(line.background[2], 0.2f);
  const CCommandLine defaults = Parse({"--render", "m.md2", "--out", "p.bmp"});
  EXPECT_EQ(defaults.width, 640);
  EXPECT_EQ(defaults.height, 480);
  EXPECT_EQ(defaults.drawMode, 129);
  EXPECT_FLOAT_EQ(
      Parse({"--render", "m", "--out", "o", "--background", "0.5,0.25,1"}).background[1], 0.25f);
}

TEST(CommandLineTest, EntriesOfAnArchiveAndJson) {
  const CCommandLine info =
      Parse({"--info", "--json", "game.pk3", "--entry", "models/a/tris.md2", "--entry", "b.pcx"});
  ASSERT_EQ(info.mode, CCommandLine::Info) << info.error;
  EXPECT_TRUE(info.json);
  // Values of --entry go to entries in the order given, which leaves the archive as the single
  // file.
  EXPECT_EQ(info.files, std::vector<std::string>{"game.pk3"});
  EXPECT_EQ(info.entries, (std::vector<std::string>{"models/a/tris.md2", "b.pcx"}));
  const CCommandLine render = Parse({"--render", "game.pak", "--entry", "m.md2", "--out", "p.png"});
  ASSERT_EQ(render.mode, CCommandLine::Render) << render.error;
  EXPECT_EQ(render.entries, std::vector<std::string>{"m.md2"});
  EXPECT_FALSE(render.json);
}

TEST(CommandLineTest, BadArgumentsAreErrors) {
  // Each row should fail for its own reason. Among the sizes, 0x10 is a width of zero and not a
  // hexadecimal number, 100000x10 is too wide, and 12 has no height.
  const std::vector<std::vector<std::string>> cases = {
      {"--info"},
      {"--render", "m.md2"},
      {"--render", "--out", "x.bmp"},
      {"--render", "a.md2", "b.md2", "--out", "x.bmp"},
      {"--render", "m.md2", "--out", "x.bmp", "--size", "0x10"},
      {"--render", "m.md2", "--out", "x.bmp", "--size", "100000x10"},
      {"--render", "m.md2", "--out", "x.bmp", "--size", "12"},
      {"--render", "m.md2", "--out", "x.bmp", "--frame", "-2"},
      {"--render", "m.md2", "--out", "x.bmp", "--frame", "two"},
      {"--render", "m.md2", "--out", "x.bmp", "--mode", "solid"},
      {"--render", "m.md2", "--out", "x.bmp", "--background", "1,2"},
      {"--render", "m.md2", "--out", "x.bmp", "--background", "1,2,3,4"},
      {"--render", "m.md2", "--out", "x.bmp", "--background", "300,0,0"},
      {"--render", "m.md2", "--out"},
      {"--bogus"},
      {"--info", "a.pak", "b.pak", "--entry", "m.md2"},
      {"--info", "a.pak", "--entry"},
      {"--info", "a.pak", "--entry", ""},
      {"a.pak", "--entry", "m.md2"},
      {"--render", "a.pak", "--entry", "m.md2", "--entry", "n.md2", "--out", "x.bmp"},
      {"--render", "m.md2", "--out", "x.bmp", "--json"},
      {"--json", "m.md2"},
  };
  for (const auto& args : cases) {
    const CCommandLine line = Parse(args);
    EXPECT_EQ(line.mode, CCommandLine::Error) << testing::PrintToString(args);
    EXPECT_FALSE(line.error.empty());
  }
}

}  // namespace
