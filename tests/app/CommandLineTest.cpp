/*
 * These tests feed argument lists to ParseCommandLine and compare the fields of the CCommandLine
 * that comes back. Parse puts the program name in front, so a case lists just what a user would
 * type. The parser reports a bad line in its result, as mode Error with a text in error, and the
 * checks on good lines print that text when they fail. Accepted lines and their defaults come
 * first, then tables of rejected ones, and last the exact wording of some messages.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// The vector is taken by value because the program name is inserted into it; the tables below pass
// const rows that must stay as they are. The name takes index 0, where argv holds it, and must not
// turn up among the files.
CCommandLine Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "lumivex");
  return ParseCommandLine(args);
}

TEST(CommandLineTest, ModesAndFiles) {
  EXPECT_EQ(Parse({}).mode, CCommandLine::Gui);
  // "--" ends the options: it is dropped itself, and "--odd.md2" after it counts as a file
  // although it starts with dashes.
  const CCommandLine files = Parse({"a.md2", "b.pak", "--", "--odd.md2"});
  EXPECT_EQ(files.mode, CCommandLine::Gui);
  EXPECT_EQ(files.files, (std::vector<std::string>{"a.md2", "b.pak", "--odd.md2"}));
  EXPECT_EQ(Parse({"--help"}).mode, CCommandLine::Help);
  EXPECT_EQ(Parse({"--version"}).mode, CCommandLine::Version);
  // --info takes several files of different kinds, while a second model for --render is an error
  // in the table further down.
  const CCommandLine info = Parse({"--info", "x.md2", "y.pcx"});
  EXPECT_EQ(info.mode, CCommandLine::Info);
  EXPECT_EQ(info.files.size(), 2u);
}

TEST(CommandLineTest, RenderOptions) {
  // One long line sets many options at once, so a value read by the wrong option shows up in one
  // of the fields below.
  const CCommandLine line =
      Parse({"--render", "m.md2", "--out", "p.png", "--size", "320x200", "--anim", "run", "--frame",
             "3", "--mode", "wireframe", "--background", "255,0,51"});
  ASSERT_EQ(line.mode, CCommandLine::Render) << line.error;
  EXPECT_EQ(line.out, "p.png");
  EXPECT_EQ(line.width, 320);
  EXPECT_EQ(line.height, 200);
  EXPECT_EQ(line.animations, std::vector<std::string>{"run"});
  EXPECT_EQ(line.frame, 3);
  // The draw mode is compared as a plain number, so a change of the value that "wireframe" maps to
  // fails here, as does a change of the default 129 below.
  EXPECT_EQ(line.drawMode, 33);
  EXPECT_TRUE(line.backgroundSet);
  // No --view was given, which has an enumerator of its own; the four names that can be asked for
  // follow in the loop.
  EXPECT_EQ(line.view, CCommandLine::DefaultView);
  for (const auto& [name, view] :
       {std::pair{"front", CCommandLine::Front}, std::pair{"side", CCommandLine::Side},
        std::pair{"top", CCommandLine::Top},
        std::pair{"three-quarter", CCommandLine::ThreeQuarter}})
    EXPECT_EQ(Parse({"--render", "m.md2", "--out", "p.png", "--fit", "--view", name}).view, view);
  // With just the model and the output file given, the size falls back to 640x480.
  const CCommandLine defaults = Parse({"--render", "m.md2", "--out", "p.bmp"});
  EXPECT_EQ(defaults.width, 640);
  EXPECT_EQ(defaults.height, 480);
  EXPECT_EQ(defaults.drawMode, 129);
}

TEST(CommandLineTest, EntriesOfAnArchiveAndJson) {
  // Options may stand before the file name, and --entry may be repeated: its values go to entries
  // in the order given, not to files.
  const CCommandLine info =
      Parse({"--info", "--json", "game.pk3", "--entry", "models/a/tris.md2", "--entry", "b.pcx"});
  ASSERT_EQ(info.mode, CCommandLine::Info) << info.error;
  EXPECT_TRUE(info.json);
  EXPECT_EQ(info.files, std::vector<std::string>{"game.pk3"});
  EXPECT_EQ(info.entries, (std::vector<std::string>{"models/a/tris.md2", "b.pcx"}));
  // Rendering from an archive needs exactly one entry; the table of bad arguments has the same job
  // with none and with two.
  const CCommandLine render = Parse({"--render", "game.pak", "--entry", "m.md2", "--out", "p.png"});
  ASSERT_EQ(render.mode, CCommandLine::Render) << render.error;
  EXPECT_EQ(render.entries, std::vector<std::string>{"m.md2"});
  EXPECT_FALSE(render.json);
}

TEST(CommandLineTest, BadArgumentsAreErrors) {
  // Rows are kept close to a valid line, so that one broken rule causes the error. "0x10" has no
  // width, "100000x10" is too wide and "12" lacks the second number; 300 is above the byte limit
  // of 255; and --entry with two archives does not tell which one it belongs to.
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
      {"--info", "--render", "m.md2", "--out", "x.bmp"},
      {"--render", "game.pak", "--out", "x.png"},
      {"--render", "m.md2", "--out", "x.gif"},
      {"--render", "m.md2", "--out", "picture"},
      {"--render", "m.md2", "--out", "x.png", "--view", "back"},
      {"--render", "m.md2", "--out", "x.png", "--view"},
      {"--info", "m.md2", "--view", "top"},
  };
  for (const auto& args : cases) {
    const CCommandLine line = Parse(args);
    EXPECT_EQ(line.mode, CCommandLine::Error) << testing::PrintToString(args);
    // Here it is enough that there is some text; OptionsOfAnotherJobAreErrors compares whole
    // messages.
    EXPECT_FALSE(line.error.empty());
  }
}

// Decimals are fractions 0..1, whole numbers bytes 0..255; never a mix.
TEST(CommandLineTest, BackgroundIsBytesOrFractionsByHowItIsWritten) {
  // The way the numbers are written decides their scale. "255,0,51" has no decimal point, so 51
  // becomes 51/255 = 0.2, and "1,1,1" is a near black of 1/255, not white. A point with digits on
  // one side is enough to make a fraction, as in "0." and ".25".
  const struct {
    const char* text;
    float red, green, blue;
  } good[] = {{"1,2,3", 1 / 255.0f, 2 / 255.0f, 3 / 255.0f},
              {"1,1,1", 1 / 255.0f, 1 / 255.0f, 1 / 255.0f},
              {"255,0,51", 1.0f, 0.0f, 0.2f},
              {"1.0,0.5,0.", 1.0f, 0.5f, 0.0f},
              {".25,1.,0.0", 0.25f, 1.0f, 0.0f}};
  for (const auto& c : good) {
    const CCommandLine line =
        Parse({"--render", "m.md2", "--out", "o.png", "--background", c.text});
    ASSERT_EQ(line.mode, CCommandLine::Render) << c.text << ": " << line.error;
    EXPECT_FLOAT_EQ(line.background[0], c.red) << c.text;
    EXPECT_FLOAT_EQ(line.background[1], c.green) << c.text;
    EXPECT_FLOAT_EQ(line.background[2], c.blue) << c.text;
  }
  // "0.5,0,0" fails as a mix although 0.5 is in range, and "1.5,0.0,0.0" fails on range although
  // it is no mix. Signs, exponents, "inf", empty parts and a lone point are refused too.
  for (const char* bad : {"1.5,0,0", "0.5,0,0", "256,0,0", "1.5,0.0,0.0", "-1,0,0", "1e2,0,0",
                          "inf,0,0", "1,,2", "1,2,3,", "1..0,0,0", ".,0,0"}) {
    const CCommandLine line = Parse({"--render", "m.md2", "--out", "o.png", "--background", bad});
    EXPECT_EQ(line.mode, CCommandLine::Error) << bad;
    // The byte range has to be in the message even when the text was written as fractions.
    EXPECT_NE(line.error.find("0..255"), std::string::npos) << bad;
  }
}

// An option the job does not take is an error that names where it belongs.
TEST(CommandLineTest, OptionsOfAnotherJobAreErrors) {
  // Whole messages are compared, so giving an option to one more job, or changing the order in
  // which the jobs are listed, means changing these rows. A line without a job option is called
  // "the window".
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--info", "m.md2", "--out", "z.png"},
       "--out does not apply to --info; it goes with --render or --export"},
      {{"--info", "m.md2", "--fit"}, "--fit does not apply to --info; it goes with --render"},
      {{"m.md2", "--size", "9x9"}, "--size does not apply to the window; it goes with --render"},
      {{"m.md2", "--entry", "a.md2"},
       "--entry does not apply to the window; it goes with --info, --render or --export"},
      {{"--render", "m.md2", "--out", "o.png", "--json"},
       "--json does not apply to --render; it goes with --info"},
      {{"--export", "m.md2", "--out", "m.glb", "--frame", "2"},
       "--frame does not apply to --export; it goes with --render"},
  };
  for (const auto& [args, why] : cases) {
    const CCommandLine line = Parse(args);
    EXPECT_EQ(line.mode, CCommandLine::Error) << why;
    EXPECT_EQ(line.error, why);
  }
  // The output's extension is matched without regard to case; .gif and a name without an extension
  // are errors above.
  EXPECT_EQ(Parse({"--render", "m.md2", "--out", "o.JPEG"}).mode, CCommandLine::Render);
  EXPECT_EQ(UsageErrorLine("--out needs a file name"),
            "lumivex: --out needs a file name (see lumivex --help)\n");
}

}  // namespace
