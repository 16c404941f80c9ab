/*
 * Tests the recent file list together with the settings file it is stored in. Each test points the
 * profile functions at a file of its own through SetProfileFile before it reads or writes, since
 * that setting is shared by the whole process. The list tests then look at the stored entries
 * through GetProfileString, and the profile tests cover defaults, the size limit and skipped
 * writes.
 */
#include <gtest/gtest.h>

#include "platform/Profile.h"
#include "platform/RecentFileList.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/TestEnvironment.h"

namespace {

TEST(RecentFileListTest, KeepsFourNewestFirstAndPersists) {
  SetProfileFile(lvxtest::TempPath("recent.ini"));
  CRecentFileList list;
  for (const char* name : {"/m/a.md2", "/m/b.md2", "/m/c.pak", "/m/d.md2", "/m/e.md2"})
    list.Add(name);
  // The fifth name pushed out a.md2, leaving e, d, c, b. Adding c again gives c, e, d, b.
  list.Add("/m/c.pak");  // moves up, no second copy
  const std::vector<std::string> expected = {"/m/c.pak", "/m/e.md2", "/m/d.md2", "/m/b.md2"};
  EXPECT_EQ(list.Entries(), expected);
  EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/m/c.pak");
  EXPECT_EQ(GetProfileString("Recent File List", "File4"), "/m/b.md2");

  // A second list has only the settings file to learn the entries from.
  CRecentFileList reread;
  reread.ReadList();
  EXPECT_EQ(reread.Entries(), expected);
}

TEST(ProfileTest, IntegersRoundTripAndDefaultWhenMissing) {
  SetProfileFile(lvxtest::TempPath("settings.ini"));
  EXPECT_EQ(GetProfileInt("Settings", "Grid", 7), 7);
  EXPECT_TRUE(WriteProfileInt("Settings", "Grid", 1));
  EXPECT_EQ(GetProfileInt("Settings", "Grid", 7), 1);
  WriteProfileString("Settings", "Axis", "not a number");
  EXPECT_EQ(GetProfileInt("Settings", "Axis", 3), 3);
}

TEST(ProfileTest, ASettingsFileOverAMegabyteIsSetAsideWithANote) {
  const std::string path = lvxtest::TempPath("huge.ini");
  // Grid=1 stands within the first bytes, so getting the default 7 below shows that the file was
  // not read even in part.
  std::string text = "[Settings]\nGrid=1\n[Padding]\n";
  while (text.size() <= kMaxProfileBytes) text += "Key" + std::to_string(text.size()) + "=x\n";
  lvxtest::WriteWholeFile(path, lvxtest::Bytes(text.begin(), text.end()));
  // Static because the note writer is a lambda without captures. It outlives a single run of the
  // test, hence the clear.
  static std::vector<std::string> notes;
  notes.clear();
  SetProfileNoteWriter([](const std::string& note) { notes.push_back(note); });
  SetProfileFile(path);
  EXPECT_EQ(GetProfileInt("Settings", "Grid", 7), 7);
  EXPECT_FALSE(WriteProfileInt("Settings", "Grid", 0));
  EXPECT_EQ(GetProfileString("Settings", "Grid", "none"), "none");
  EXPECT_EQ(notes,
            std::vector<std::string>{"Settings file " + path +
                                     " is larger than 1 MB: ignored, the defaults are used\n"});
  const lvxtest::Bytes kept = lvxtest::ReadWholeFile(path);
  // The refused write must leave the oversized file byte for byte as it was.
  EXPECT_EQ(std::string(kept.begin(), kept.end()), text);
  SetProfileNoteWriter(nullptr);

  // A file at the limit is read as usual.
  text.resize(kMaxProfileBytes);
  // The cut may fall inside a line. Overwriting the last byte with a newline ends that line and
  // keeps the size exactly at the limit.
  text.back() = '\n';
  lvxtest::WriteWholeFile(path + ".small", lvxtest::Bytes(text.begin(), text.end()));
  SetProfileFile(path + ".small");
  EXPECT_EQ(GetProfileInt("Settings", "Grid", 7), 1);
}

TEST(RecentFileListTest, HeldWritesWaitForTheRelease) {
  SetProfileFile(lvxtest::TempPath("held.ini"));
  CRecentFileList list;
  list.HoldWrites();
  list.Add("/m/a.md2");
  list.Add("/m/b.md2");
  // The default comes back because nothing has been stored yet.
  EXPECT_EQ(GetProfileString("Recent File List", "File1", "none"), "none");
  list.ReleaseWrites();
  EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/m/b.md2");
  EXPECT_EQ(GetProfileString("Recent File List", "File2"), "/m/a.md2");
  list.Add("/m/a.md2");  // released: written at once
  EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/m/a.md2");
}

TEST(ProfileTest, WritingTheStoredValuesAgainLeavesTheFileAlone) {
  const std::string path = lvxtest::TempPath("unchanged.ini");
  SetProfileFile(path);
  // B is stored with an empty value, so the repeated write below also has to tell an empty entry
  // from a missing one.
  ASSERT_TRUE(WriteProfileStrings("S", {{"A", "x"}, {"B", ""}}));
  ASSERT_TRUE(WriteProfileInt("S", "N", 3));
  // A comment of our own: every write of the file drops it.
  const auto marked = [&] {
    const lvxtest::Bytes bytes = lvxtest::ReadWholeFile(path);
    return std::string(bytes.begin(), bytes.end()).find("; mark") != std::string::npos;
  };
  lvxtest::Bytes bytes = lvxtest::ReadWholeFile(path);
  for (char c : std::string("; mark\n")) bytes.push_back(static_cast<unsigned char>(c));
  lvxtest::WriteWholeFile(path, bytes);
  // Storing equal values reports success although the file is not written.
  EXPECT_TRUE(WriteProfileStrings("S", {{"A", "x"}, {"B", ""}}));
  EXPECT_TRUE(WriteProfileInt("S", "N", 3));
  EXPECT_TRUE(marked());
  // A new entry is written even when empty.
  EXPECT_TRUE(WriteProfileString("S", "C", ""));
  EXPECT_FALSE(marked());
  EXPECT_EQ(GetProfileString("S", "C", "missing"), "");
  EXPECT_EQ(GetProfileString("S", "A"), "x");
  EXPECT_EQ(GetProfileInt("S", "N", 0), 3);
}

}  // namespace
