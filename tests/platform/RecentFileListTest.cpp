#include <gtest/gtest.h>

#include "platform/Profile.h"
#include "platform/RecentFileList.h"
#include "tests/support/TestEnvironment.h"

namespace {

TEST(RecentFileListTest, KeepsFourNewestFirstAndPersists) {
  SetProfileFile(lvxtest::TempPath("recent.ini"));
  CRecentFileList list;
  for (const char* name : {"/m/a.md2", "/m/b.md2", "/m/c.pak", "/m/d.md2", "/m/e.md2"})
    list.Add(name);
  list.Add("/m/c.pak");  // moves up, no second copy
  const std::vector<std::string> expected = {"/m/c.pak", "/m/e.md2", "/m/d.md2", "/m/b.md2"};
  EXPECT_EQ(list.Entries(), expected);
  EXPECT_EQ(GetProfileString("Recent File List", "File1"), "/m/c.pak");
  EXPECT_EQ(GetProfileString("Recent File List", "File4"), "/m/b.md2");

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

}  // namespace
