// The game's animation lists: real-looking text with comments, mixed blanks,
// overlapping and repeated ranges, and the lines a list must skip.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "assets/MD2AnmFile.h"
#include "assets/SkinLookup.h"

namespace {

using Record = std::tuple<std::string, int, int, float>;

std::vector<Record> Records(const CMD2AnmList& list) {
  std::vector<Record> records;
  for (const CMD2AnmRecord& r : list.records) records.emplace_back(r.name, r.first, r.count, r.fps);
  return records;
}

TEST(MD2AnmFile, RealLookingListKeepsItsRecordsAndSkipsTheRest) {
  const std::string text =
      "// soldier body animations\r\n"
      "\n"
      "stand0\t0   39\t10 // idle\n"
      "  walk0 \t 40\t51 15\n"
      "dead1 856 856 0\n"
      "death1 800 856 10\n"   // overlaps dead1
      "stand0 60 70 10\n"     // a name given before keeps its first record
      "run 40 51 20\n"        // the same range under another name
      "crouch 990 1007 10\n"  // past the last frame
      "broken 1 2\n"
      "neg -1 5 10\n"
      "back 9 3 10\n"
      "slow 1 2 -1\n"
      "last 1006 1006 7.5";  // no final newline
  const CMD2AnmList list = ParseMD2Anm(text, 1007);
  const std::vector<Record> expected = {{"stand0", 0, 40, 10.0f}, {"walk0", 40, 12, 15.0f},
                                        {"dead1", 856, 1, 0.0f},  {"death1", 800, 57, 10.0f},
                                        {"run", 40, 12, 20.0f},   {"last", 1006, 1, 7.5f}};
  EXPECT_EQ(Records(list), expected);
  ASSERT_EQ(list.skipped.size(), 6u);
  EXPECT_NE(list.skipped[0].find("line 7"), std::string::npos) << list.skipped[0];
  EXPECT_NE(list.skipped[1].find("line 9"), std::string::npos) << list.skipped[1];
}

TEST(MD2AnmFile, BrokenListsGiveNoRecordsAndNeverTooMuch) {
  constexpr char kBinary[] = "\x00\x01\xff\xfe stand 0 1 10\n\x7f\x80";
  const std::string binary(kBinary, sizeof kBinary - 1);
  const std::string longName = std::string(kMD2AnmMaxName + 1, 'a') + " 0 1 10";
  const std::string huge(kMD2AnmMaxBytes + 1, ' ');
  struct Case {
    const char* what;
    std::string text;
    std::size_t skipped;
  } cases[] = {{"empty", "", 0},
               {"only comments", "// a\n   // b\n\t\n", 0},
               {"binary", binary, 2},
               {"numbers past 64 bits", "a 99999999999999999999 1 10\n", 1},
               {"frame past 32 bits", "a 0 4294967296 10\n", 1},
               {"fps not a number", "a 0 1 nan\na 0 1 inf\n", 2},
               {"five fields", "a 0 1 10 extra\n", 1},
               {"name too long", longName, 1},
               {"too large", huge, 1}};
  for (const Case& c : cases) {
    const CMD2AnmList list = ParseMD2Anm(c.text, 10);
    EXPECT_TRUE(list.records.empty()) << c.what;
    EXPECT_EQ(list.skipped.size(), c.skipped) << c.what;
  }
}

TEST(SkinDisplayName, EverySkinGetsAReadableName) {
  const std::vector<std::tuple<std::string, std::size_t, std::string>> cases = {
      {"models/soldier/skin.pcx", 0, "skin"},
      {".body01a", 0, "body01a"},
      {".body01a.005", 0, "body01a"},
      {"models\\a\\face", 0, "face"},
      {"models/a/", 2, "skin 3"},
      {"..", 0, "skin 1"},
      {"", 1, "skin 2"}};
  for (const auto& [name, index, shown] : cases)
    EXPECT_EQ(SkinDisplayName(name, index), shown) << name;
}

}  // namespace
