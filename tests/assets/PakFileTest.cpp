#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "assets/OGLPakFile.h"
#include "platform/TreeCtrl.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

using lvxtest::Bytes;
using lvxtest::PakItem;

const std::string kNotAPak = "Not a valid Quake2 Pak file.";

std::string WritePak(const std::vector<PakItem>& items) {
  return lvxtest::WriteTempFile("archive.pak", lvxtest::BuildPak(items));
}

// The tree as text: "name=entry" per item (entry: 0 or the entry's name),
// children in brackets.
std::string Dump(const CTreeCtrl& tree, HTREEITEM parent = TVI_ROOT) {
  std::string text;
  for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
       item = tree.GetNextSiblingItem(item)) {
    if (!text.empty()) text += " ";
    const auto* entry = reinterpret_cast<const PakEntry*>(tree.GetItemData(item));
    text += tree.GetItemText(item) + "=" + (entry ? COGLPakFile::EntryName(*entry) : "0");
    const std::string children = Dump(tree, item);
    if (!children.empty()) text += " [" + children + "]";
  }
  return text;
}

class PakFileTest : public ::testing::Test {
 protected:
  void SetUp() override { lvxtest::ClearMessages(); }
};

TEST_F(PakFileTest, OpenReadsTheDirectoryAndDropsAPartialRecord) {
  Bytes pak = lvxtest::BuildPak({{"models/a/x.md2", {1, 2, 3}}, {"pics/b.pcx", {4}}});
  pak.insert(pak.end(), {0xEE, 0xEE});
  lvxtest::PutLE32(pak, 8, 130);
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(lvxtest::WriteTempFile("130.pak", pak)));
  EXPECT_EQ(archive.entryCount, 2);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  EXPECT_EQ(archive.sharedFile, nullptr);  // closed again after reading
  const PakEntry* entry = archive.FindEntry("pics/b.pcx");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->filePos, 15);
  EXPECT_EQ(entry->fileLen, 1);
  EXPECT_EQ(archive.fileSize, static_cast<std::int64_t>(pak.size()));
}

TEST_F(PakFileTest, OpenRejectsBadPathsAndBrokenArchives) {
  struct Case {
    const char* fault;
    Bytes file;
    std::string message;
  };
  const Bytes valid = lvxtest::BuildPak({{"models/a/x.md2", {1, 2, 3}}});
  Bytes badMagic = valid;
  badMagic[3] = 'X';
  const std::int32_t end = static_cast<std::int32_t>(valid.size());
  const Case cases[] = {
      {"pak_magic_PACX", badMagic, kNotAPak},
      {"pak_header_short", Bytes{'P', 'A', 'C', 'K', 0, 0, 0, 0}, kNotAPak},
      {"pak_directory_past_end", lvxtest::PakHeader(end + 100, 64, Bytes(60, 0)), kNotAPak},
      {"pak_directory_length_past_end", lvxtest::PakHeader(12, 1 << 30, Bytes(64, 0)), kNotAPak},
      {"pak_directory_offset_negative", lvxtest::PakHeader(-64, 64, Bytes(64, 0)), kNotAPak},
      {"pak_directory_length_negative", lvxtest::PakHeader(12, -64, Bytes(64, 0)), kNotAPak},
      {"pak_directory_end_overflows", lvxtest::PakHeader(0x7FFFFFF0, 0x7FFFFFF0), kNotAPak},
      {"pak_empty_file", Bytes{}, kNotAPak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    lvxtest::ClearMessages();
    COGLPakFile archive;
    EXPECT_FALSE(archive.Open(lvxtest::WriteTempFile(std::string(c.fault) + ".pak", c.file)));
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(archive.entryCount, 0);
    EXPECT_EQ(archive.directory, nullptr);
  }

  lvxtest::ClearMessages();
  COGLPakFile unnamed;
  EXPECT_FALSE(unnamed.Open(""));
  COGLPakFile missing;
  EXPECT_FALSE(missing.Open(lvxtest::TempPath("missing.pak")));
  EXPECT_EQ(lvxtest::MessageTexts(),
            (std::vector<std::string>{"Invalid filename.", "Error opening file"}));
}

TEST_F(PakFileTest, AnEmptyDirectoryIsAValidArchive) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({})));
  EXPECT_EQ(archive.entryCount, 0);
  EXPECT_EQ(archive.FindEntry(""), nullptr);
}

TEST_F(PakFileTest, FindEntryMatchesWholeNamesCaseSensitivelyFirstOneWins) {
  const std::string full(56, 'n');  // fills the field: no terminating NUL
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({{"models/a/x.md2", {1}},
                                     {"models/a/x.md2", {2, 2}},
                                     {full, {3}},
                                     {"models/a/x.md2.bak", {4}}})));
  const PakEntry* first = archive.FindEntry("models/a/x.md2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, &archive.directory[0]);
  EXPECT_EQ(archive.FindEntry("MODELS/A/X.MD2"), nullptr);
  EXPECT_EQ(archive.FindEntry("models/a/x"), nullptr);
  EXPECT_EQ(archive.FindEntry(full), &archive.directory[2]);
  EXPECT_EQ(archive.FindEntry(full + "n"), nullptr);
  EXPECT_EQ(COGLPakFile::EntryName(archive.directory[2]), full);
}

TEST_F(PakFileTest, IsEntryInsideComparesWithTheFile) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({{"a", {1, 2, 3}}})));
  PakEntry entry = archive.directory[0];
  EXPECT_TRUE(archive.IsEntryInside(entry));
  entry.fileLen = static_cast<std::int32_t>(archive.fileSize - entry.filePos);
  EXPECT_TRUE(archive.IsEntryInside(entry));  // up to the last byte
  ++entry.fileLen;
  EXPECT_FALSE(archive.IsEntryInside(entry));
  entry = archive.directory[0];
  entry.filePos = -1;
  EXPECT_FALSE(archive.IsEntryInside(entry));
  entry = archive.directory[0];
  entry.fileLen = -1;
  EXPECT_FALSE(archive.IsEntryInside(entry));
  entry.filePos = 0x7FFFFFFF;
  entry.fileLen = 0x7FFFFFFF;
  EXPECT_FALSE(archive.IsEntryInside(entry));
}

TEST_F(PakFileTest, ReadersShareOneCountedHandle) {
  const std::string path = WritePak({{"a", {'h', 'i'}}});
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(path));
  std::FILE* first = archive.AcquireFile();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(archive.AcquireFile(), first);
  EXPECT_EQ(archive.fileRefs, 2);
  archive.ReleaseFile(first);
  EXPECT_EQ(archive.sharedFile, first);
  const PakEntry* entry = archive.FindEntry("a");
  char bytes[2] = {};
  ASSERT_EQ(std::fseek(first, entry->filePos, SEEK_SET), 0);
  ASSERT_EQ(std::fread(bytes, 1, 2, first), 2u);
  EXPECT_EQ(std::string(bytes, 2), "hi");
  archive.ReleaseFile(first);
  EXPECT_EQ(archive.sharedFile, nullptr);
  EXPECT_EQ(archive.fileRefs, 0);

  // A failed open leaves no handle and a count of 1; the next acquire tries again.
  const std::string moved = path + ".moved";
  std::filesystem::rename(path, moved);
  EXPECT_EQ(archive.AcquireFile(), nullptr);
  EXPECT_EQ(archive.fileRefs, 1);
  archive.ReleaseFile(nullptr);
  EXPECT_EQ(archive.fileRefs, 1);
  std::filesystem::rename(moved, path);
  EXPECT_NE(archive.AcquireFile(), nullptr);
  EXPECT_EQ(archive.fileRefs, 1);
  // The destructor closes a handle still held.
}

// Records the progress display (no GL needed).
class PakTreeTest : public ::testing::Test {
 protected:
  void SetUp() override { previous = SetHub(&hub); }
  void TearDown() override { SetHub(previous); }
  lvxtest::CTestHub hub;
  CHub* previous = nullptr;
};

TEST_F(PakTreeTest, BuildTreeMakesOneItemPerModelDirectory) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({
      {"models/b/c/z.md2", {}},
      {"models/a/x.md2", {}},
      {"models/a/y.md2", {}},  // the last model of a directory wins
      {"models/a/x.MD2", {}},
      {"Models/e/x.md2", {}},
      {"maps/f/x.md2", {}},
      {"models/g/skin.pcx", {}},
      {"models/x.md2", {}},  // directly below models/: no item carries it
      {"models\\h\\x.md2", {}},
      {"models/A/x.md2", {}},
  })));
  CTreeCtrl tree;
  archive.BuildTree(&tree);
  EXPECT_EQ(Dump(tree),
            "A=models/A/x.md2 a=models/a/y.md2 b=0 [c=models/b/c/z.md2] "
            "h=models\\h\\x.md2");
}

TEST_F(PakTreeTest, OnlyTheTopLevelIsSorted) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({
      {"models/m/zz/x.md2", {}},
      {"models/m/aa/x.md2", {}},
      {"models/d/x.md2", {}},
      {"models/m/mm/q/x.md2", {}},
  })));
  CTreeCtrl tree;
  archive.BuildTree(&tree);
  EXPECT_EQ(Dump(tree),
            "d=models/d/x.md2 m=0 [zz=models/m/zz/x.md2 aa=models/m/aa/x.md2 mm=0 "
            "[q=models/m/mm/q/x.md2]]");
}

TEST_F(PakTreeTest, BuildTreeRunsTheProgressDisplay) {
  std::vector<PakItem> items;
  for (int i = 0; i < 250; ++i)
    items.push_back({"models/m" + std::to_string(i % 7) + "/x.md2", {}});
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak(items)));
  CTreeCtrl tree;
  archive.BuildTree(&tree);
  EXPECT_EQ(hub.progressText, "Building Directory Tree");
  EXPECT_EQ(hub.progressRange, 2);
  EXPECT_EQ(hub.progressSteps, 3);  // entries 0, 100 and 200
  EXPECT_EQ(hub.progressBegins, 1);
  EXPECT_EQ(hub.progressEnds, 1);
  EXPECT_EQ(tree.topLevelItemCount(), 7);
}

}  // namespace
