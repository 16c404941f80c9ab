/*
 * Builds small pak and pk3 archives, often with a single field changed, and checks how they are
 * opened, searched, read and shown as a folder tree. An archive is opened first, which fills its
 * directory; entries are then found by name and read through one counted file handle that must be
 * given back. Tree items point into that directory, so they depend on the archive that built them.
 * Broken archives are refused whole with one message, while single bad zip entries are left out or
 * read as nothing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "assets/OGLPakFile.h"
#include "platform/TreeCtrl.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

namespace {

using lvxtest::Bytes;
using lvxtest::PakItem;

// Open adds a newline and the path to this text when it reports a broken pak.
const std::string kNotAPak = "Not a valid Quake2 Pak file.";

std::string WritePak(const std::vector<PakItem>& items) {
  return lvxtest::WriteTempFile("archive.pak", lvxtest::BuildPak(items));
}

// The tree as text: "name=entry" per item (entry: 0 or the entry's name),
// children in brackets.
std::string Dump(const COGLPakFile& archive, const CTreeCtrl& tree, HTREEITEM parent = TVI_ROOT) {
  // Calls itself for the children of each item, so the brackets nest as deep as the tree; a leaf
  // gets none.
  std::string text;
  for (HTREEITEM item = tree.GetChildItem(parent); item != nullptr;
       item = tree.GetNextSiblingItem(item)) {
    if (!text.empty()) text += " ";
    // The item data is a pointer into the archive's directory, or 0 for a folder without a model
    // of its own. The archive must therefore still be alive, and not opened again, when a tree is
    // dumped.
    const auto* entry = reinterpret_cast<const PakEntry*>(tree.GetItemData(item));
    text += tree.GetItemText(item) + "=" + (entry ? archive.EntryName(*entry) : "0");
    const std::string children = Dump(archive, tree, item);
    if (!children.empty()) text += " [" + children + "]";
  }
  return text;
}

class PakFileTest : public ::testing::Test {
 protected:
  // The recorded messages outlive a single test, so each one starts from an empty list.
  void SetUp() override { lvxtest::ClearMessages(); }
};

TEST_F(PakFileTest, OpenReadsTheDirectoryAndDropsAPartialRecord) {
  // The file is a 12-byte header, 3 + 1 bytes of data and two records of 64 bytes, 144 bytes in
  // all, with the directory at 16.
  Bytes pak = lvxtest::BuildPak({{"models/a/x.md2", {1, 2, 3}}, {"pics/b.pcx", {4}}});
  // Room for the longer directory set next: 16 + 130 = 146 is just the new file size, so it is not
  // refused for running past the end.
  pak.insert(pak.end(), {0xEE, 0xEE});
  // Byte 8 of the header holds the directory length. 130 / 64 gives two whole records, and the 2
  // bytes left over are ignored.
  lvxtest::PutLE32(pak, 8, 130);
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(lvxtest::WriteTempFile("130.pak", pak)));
  EXPECT_EQ(archive.entryCount, 2);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  EXPECT_EQ(archive.sharedFile, nullptr);  // closed again after reading
  const PakEntry* entry = archive.FindEntry("pics/b.pcx");
  ASSERT_NE(entry, nullptr);
  // The data follows the 12-byte header in order, so the second entry starts after the 3 bytes of
  // the first: 12 + 3 = 15.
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
  // The overflow case needs a sum wider than 32 bits: 0x7FFFFFF0 + 0x7FFFFFF0 is 0xFFFFFFE0, which
  // as a signed 32-bit value is -32 and would pass as lying before the end of the file. Negative
  // offsets and lengths have to be refused for themselves, since they also make the end look
  // small.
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
    const std::string path = lvxtest::WriteTempFile(std::string(c.fault) + ".pak", c.file);
    EXPECT_FALSE(archive.Open(path));
    // The whole list is compared, so a second message for the same fault would fail the test too.
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{c.message + "\n" + path});
    // A refused archive must look empty, with no directory left for a caller to walk.
    EXPECT_EQ(archive.entryCount, 0);
    EXPECT_EQ(archive.directory, nullptr);
  }

  lvxtest::ClearMessages();
  COGLPakFile unnamed;
  // An empty path is refused with a message of its own that carries no path, as there is none to
  // show.
  EXPECT_FALSE(unnamed.Open(""));
  COGLPakFile missing;
  const std::string missingPath = lvxtest::TempPath("missing.pak");
  EXPECT_FALSE(missing.Open(missingPath));
  // Both messages are in the list because it was cleared once, before the two opens. The end of
  // the second is the system's own text for a missing file.
  EXPECT_EQ(lvxtest::MessageTexts(),
            (std::vector<std::string>{"Invalid filename.", "Error opening file\n" + missingPath +
                                                               ": No such file or directory"}));
}

TEST_F(PakFileTest, AnEmptyDirectoryIsAValidArchive) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({})));
  EXPECT_EQ(archive.entryCount, 0);
  // With no entries there is nothing to match, not even for an empty name.
  EXPECT_EQ(archive.FindEntry(""), nullptr);
}

TEST_F(PakFileTest, FindEntryMatchesWholeNamesCaseSensitivelyFirstOneWins) {
  const std::string full(56, 'n');  // fills the field: no terminating NUL
  COGLPakFile archive;
  // The two entries of the same name differ in length, and the .bak entry begins with the wanted
  // name, so a match on the beginning alone would show.
  ASSERT_TRUE(archive.Open(WritePak({{"models/a/x.md2", {1}},
                                     {"models/a/x.md2", {2, 2}},
                                     {full, {3}},
                                     {"models/a/x.md2.bak", {4}}})));
  const PakEntry* first = archive.FindEntry("models/a/x.md2");
  ASSERT_NE(first, nullptr);
  // Compares addresses, since the second entry has the same name and only its place in the
  // directory tells them apart.
  EXPECT_EQ(first, &archive.directory[0]);
  EXPECT_EQ(archive.FindEntry("MODELS/A/X.MD2"), nullptr);
  EXPECT_EQ(archive.FindEntry("models/a/x"), nullptr);
  EXPECT_EQ(archive.FindEntry(full), &archive.directory[2]);
  // 57 characters cannot be the name of any record; a comparison that stopped after the 56 bytes
  // of the field would wrongly find one.
  EXPECT_EQ(archive.FindEntry(full + "n"), nullptr);
  // The name has no NUL, so reading it must stop at the end of the field and not run on into the
  // numbers that follow it in the record.
  EXPECT_EQ(archive.EntryName(archive.directory[2]), full);
}

TEST_F(PakFileTest, IsEntryInsideComparesWithTheFile) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak({{"a", {1, 2, 3}}})));
  // A copy, so that the changes below leave the archive's own directory alone.
  PakEntry entry = archive.directory[0];
  EXPECT_TRUE(archive.IsEntryInside(entry));
  // The file has 12 + 3 + 64 = 79 bytes and the entry starts at 12, so 67 bytes reach the end
  // exactly and 68 are one too many. The entry may cover the directory: only the file's size
  // counts.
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
  // Each value is positive, but in 32 bits their sum would wrap to -2 and seem to lie inside the
  // file.
  entry.filePos = 0x7FFFFFFF;
  entry.fileLen = 0x7FFFFFFF;
  EXPECT_FALSE(archive.IsEntryInside(entry));
}

TEST_F(PakFileTest, ReadersShareOneCountedHandle) {
  const std::string path = WritePak({{"a", {'h', 'i'}}});
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(path));
  // The first acquire opens the file, later ones only raise the count, and the last release closes
  // it again.
  std::FILE* first = archive.AcquireFile();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(archive.AcquireFile(), first);
  EXPECT_EQ(archive.fileRefs, 2);
  archive.ReleaseFile(first);
  EXPECT_EQ(archive.sharedFile, first);
  const PakEntry* entry = archive.FindEntry("a");
  char bytes[2] = {};
  // Really reads through the handle, as an unchanged pointer alone would not show that it is still
  // open.
  ASSERT_EQ(std::fseek(first, entry->filePos, SEEK_SET), 0);
  ASSERT_EQ(std::fread(bytes, 1, 2, first), 2u);
  EXPECT_EQ(std::string(bytes, 2), "hi");
  archive.ReleaseFile(first);
  EXPECT_EQ(archive.sharedFile, nullptr);
  EXPECT_EQ(archive.fileRefs, 0);

  // A failed open leaves no handle and no count; the next acquire tries again.
  const std::string moved = path + ".moved";
  // The archive keeps the path it was opened with, so moving the file away makes the next open
  // fail.
  std::filesystem::rename(path, moved);
  EXPECT_EQ(archive.AcquireFile(), nullptr);
  EXPECT_EQ(archive.fileRefs, 0);
  // Releasing null leaves the count alone, so a reader may pass on whatever AcquireFile gave it
  // without checking first.
  archive.ReleaseFile(nullptr);
  EXPECT_EQ(archive.fileRefs, 0);
  std::filesystem::rename(moved, path);
  EXPECT_NE(archive.AcquireFile(), nullptr);
  EXPECT_EQ(archive.fileRefs, 1);
  // The destructor closes a handle still held.
}

// Records the progress display (no GL needed).
class PakTreeTest : public ::testing::Test {
 protected:
  // The hub is shared by the whole program while this one lives only as long as the test, so
  // TearDown must put the former one back.
  void SetUp() override { previous = SetHub(&hub); }
  void TearDown() override { SetHub(previous); }
  lvxtest::CTestHub hub;
  CHub* previous = nullptr;
};

TEST_F(PakTreeTest, BuildTreeMakesAnItemPerModelDirectoryAndPerModelOfASharedOne) {
  COGLPakFile archive;
  // Only entries below a lower-case models/ whose name ends in a lower-case md2 count: x.MD2,
  // Models/e, maps/f and the skin leave no item. A backslash separates folders like a slash, so
  // both spellings of h share one item, while A and a stay apart.
  ASSERT_TRUE(archive.Open(WritePak({
      {"models/b/c/z.md2", {}},
      {"models/a/x.md2", {}},
      {"models/a/y.md2", {}},
      {"models/a/x.MD2", {}},
      {"Models/e/x.md2", {}},
      {"maps/f/x.md2", {}},
      {"models/g/skin.pcx", {}},
      {"models/x.md2", {}},  // directly below models/: no item carries it
      {"models\\h\\x.md2", {}},
      {"models/A/x.md2", {}},
      {"models/a/w.md2", {}},  // the last model of a directory is its item's
      {"models/h/y.md2", {}},
  })));
  CTreeCtrl tree;
  // A folder with no model of its own, such as b, has data 0. One with a single model, such as c,
  // carries it without a child, and only from two models on are they listed.
  archive.BuildTree(&tree);
  // A directory of several models lists each of them, in archive order.
  EXPECT_EQ(Dump(archive, tree),
            "A=models/A/x.md2 a=models/a/w.md2 [x.md2=models/a/x.md2 y.md2=models/a/y.md2 "
            "w.md2=models/a/w.md2] b=0 [c=models/b/c/z.md2] "
            "h=models/h/y.md2 [x.md2=models\\h\\x.md2 y.md2=models/h/y.md2]");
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
  // m comes first in the archive but is sorted behind d, while zz, aa and mm below it keep the
  // archive's order.
  EXPECT_EQ(Dump(archive, tree),
            "d=models/d/x.md2 m=0 [zz=models/m/zz/x.md2 aa=models/m/aa/x.md2 mm=0 "
            "[q=models/m/mm/q/x.md2]]");
}

// Folders a later path comes back to are found again, whichever separator
// it uses; an empty component is a folder, and a name may fill all 56 bytes.
TEST_F(PakTreeTest, PathsThatComeBackToAFolderShareItsItem) {
  const std::string full = "models/" + std::string(43, 'n') + "/x.md2";
  // The parts are 7 + 43 + 6 = 56 characters; one more would no longer fit the name field of a
  // record.
  ASSERT_EQ(full.size(), sizeof(PakEntry::name));
  COGLPakFile archive;
  // Folder b is left for c and returned to twice, the last time with a backslash before it. That
  // last model, z.md2, becomes the one b itself carries. The doubled slash makes a folder with an
  // empty name, which sorts first.
  ASSERT_TRUE(archive.Open(WritePak({
      {"models/a/b/x.md2", {}},
      {"models/c/x.md2", {}},
      {"models/a/b/y.md2", {}},
      {"models/a/d/x.md2", {}},
      {"models/c/e/x.md2", {}},
      {"models//x.md2", {}},
      {"models/a\\b/z.md2", {}},
      {full, {}},
      {"models/a/d/skin.pcx", {}},
  })));
  CTreeCtrl tree;
  archive.BuildTree(&tree);
  // b lists its models, the ones between them in the directory left out.
  EXPECT_EQ(Dump(archive, tree),
            "=models//x.md2 a=0 [b=models/a\\b/z.md2 [x.md2=models/a/b/x.md2 "
            "y.md2=models/a/b/y.md2 z.md2=models/a\\b/z.md2] d=models/a/d/x.md2] "
            "c=models/c/x.md2 [e=models/c/e/x.md2] " +
                std::string(43, 'n') + "=" + full);
}

// Names are scanned a word at a time: folder and file names of every length
// put the separators at every place in a word.
TEST_F(PakTreeTest, FolderAndFileNamesOfEveryLengthAreSplitAtTheirSeparators) {
  // These lengths run from less than one 8-byte word to more than two, for the folder and the file
  // name alike.
  for (std::size_t length = 3; length <= 20; ++length) {
    // At length 3 the file is just md2: the name needs no dot to count as a model.
    const std::string folder(length, 'd'), file = std::string(length - 3, 'f') + "md2";
    const std::string path = "models/" + folder + "\\c/" + file;
    const std::string empty = "models/" + folder + "\\c//" + file;  // an empty last folder
    COGLPakFile archive;
    // The entry directly below models/ gets no item at any length, and the empty last folder
    // becomes a child of c with an empty text.
    ASSERT_TRUE(archive.Open(WritePak({{path, {}}, {"models/" + file, {}}, {empty, {}}})));
    CTreeCtrl tree;
    archive.BuildTree(&tree);
    EXPECT_EQ(Dump(archive, tree), folder + "=0 [c=" + path + " [=" + empty + "]]") << length;
  }
}

TEST_F(PakTreeTest, BuildTreeRunsTheProgressDisplay) {
  std::vector<PakItem> items;
  // i % 7 gives only seven different folders, m0 to m6, so the 250 entries end up as seven
  // top-level items.
  for (int i = 0; i < 250; ++i)
    items.push_back({"models/m" + std::to_string(i % 7) + "/x.md2", {}});
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePak(items)));
  CTreeCtrl tree;
  archive.BuildTree(&tree);
  EXPECT_EQ(hub.progressText, "Building Directory Tree");
  // The range is 250 / 100 rounded down, while the steps also count entry 0 and so come to one
  // more.
  EXPECT_EQ(hub.progressRange, 2);
  EXPECT_EQ(hub.progressSteps, 3);  // entries 0, 100 and 200
  EXPECT_EQ(hub.progressBegins, 1);
  EXPECT_EQ(hub.progressEnds, 1);
  EXPECT_EQ(tree.topLevelItemCount(), 7);
}

// ---- zip-format archives

using lvxtest::ZipItem;

// The ending of the name matters: an empty file is refused with the pak message as .pak, but with
// the pk3 message as .pk3.
std::string WritePk3(const std::string& name, const Bytes& zip) {
  return lvxtest::WriteTempFile(name + ".pk3", zip);
}

// The bytes of the entry as a reader takes them: through the shared handle,
// from filePos, fileLen of them; short when the archive cannot give them all.
Bytes ReadEntry(COGLPakFile& archive, const PakEntry& entry) {
  // A failed acquire gives null, which skips the read and may still be released, so the result is
  // simply empty.
  std::FILE* file = archive.AcquireFile();
  Bytes bytes(static_cast<std::size_t>(entry.fileLen));
  std::size_t got = 0;
  if (file != nullptr && std::fseek(file, entry.filePos, SEEK_SET) == 0)
    got = std::fread(bytes.data(), 1, bytes.size(), file);
  archive.ReleaseFile(file);
  bytes.resize(got);
  return bytes;
}

std::vector<std::string> EntryNames(const COGLPakFile& archive) {
  std::vector<std::string> names;
  // Follows the directory's own order, so the expected lists also check that order.
  for (std::int32_t i = 0; i < archive.entryCount; ++i)
    names.push_back(archive.EntryName(archive.directory[i]));
  return names;
}

Bytes Counting(std::size_t size) {
  Bytes bytes(size);
  // The division keeps the pattern from repeating every 256 bytes: byte 0 is 0, but byte 256 is
  // 1792 + 1, which is 1 in eight bits. Data read from the wrong place is therefore noticed.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

TEST_F(PakTreeTest, Pk3ListsItsFilesReadsStoredAndDeflatedEntriesAndBuildsTheTree) {
  // 64 characters, more than the 56 a pak record holds for a whole path.
  const std::string kLongFile = std::string(60, 'l') + ".md2";
  const Bytes model = Counting(70000), skin = Counting(300);
  // The last value of an item picks how it is kept: true deflates the data, false stores it as it
  // is.
  const std::string path = WritePk3("game", lvxtest::BuildZip({{"models/", {}},
                                                               {"models/b/", {}},
                                                               {"models/b/c/tris.md2", model, true},
                                                               {"models/b/c/skin.png", skin, false},
                                                               {"models/a/x.md2", Bytes(10, 1)},
                                                               {"models/a/y.md2", Bytes(5, 2)},
                                                               {"models/a/" + kLongFile, {}},
                                                               {"sound/s.wav", {}}}));
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(path));
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  // Folder entries are not files.
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{
                                     "models/b/c/tris.md2", "models/b/c/skin.png", "models/a/x.md2",
                                     "models/a/y.md2", "models/a/" + kLongFile, "sound/s.wav"}));
  const PakEntry* tris = archive.FindEntry("models/b/c/tris.md2");
  const PakEntry* png = archive.FindEntry("models/b/c/skin.png");
  ASSERT_NE(tris, nullptr);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(archive.FindEntry("MODELS/B/C/TRIS.MD2"), nullptr);
  // The length is that of the expanded data, so a reader can size its buffer from it without
  // knowing that the entry is deflated.
  EXPECT_EQ(tris->fileLen, 70000);
  EXPECT_TRUE(archive.IsEntryInside(*tris));
  EXPECT_EQ(ReadEntry(archive, *tris), model);
  EXPECT_EQ(ReadEntry(archive, *png), skin);
  EXPECT_EQ(archive.sharedFile, nullptr);

  // Readers that nest keep their own position on the shared handle.
  std::FILE* outer = archive.AcquireFile();
  ASSERT_NE(outer, nullptr);
  ASSERT_EQ(std::fseek(outer, tris->filePos + 1000, SEEK_SET), 0);
  EXPECT_EQ(ReadEntry(archive, *png), skin);
  // The inner read works on the same shared handle and moves its position, so the outer reader has
  // to seek again before it reads on.
  ASSERT_EQ(std::fseek(outer, tris->filePos + 1000, SEEK_SET), 0);
  std::uint8_t byte = 0;
  ASSERT_EQ(std::fread(&byte, 1, 1, outer), 1u);
  // Byte 1000 is 7 * 1000 + 1000 / 251 = 7003, which is 91 in eight bits.
  EXPECT_EQ(byte, model[1000]);
  archive.ReleaseFile(outer);

  CTreeCtrl tree;
  archive.BuildTree(&tree);
  // A file item shows the whole of a name longer than a pak's.
  EXPECT_EQ(Dump(archive, tree), "a=models/a/" + kLongFile + " [x.md2=models/a/x.md2 " +
                                     "y.md2=models/a/y.md2 " + kLongFile + "=models/a/" +
                                     kLongFile + "] b=0 [c=models/b/c/tris.md2]");
}

TEST_F(PakTreeTest, AFolderOpenedAfterItsArchiveWentShowsItsFoldersOnly) {
  auto archive = std::make_unique<COGLPakFile>();
  ASSERT_TRUE(archive->Open(WritePak({
      {"models/a/b/x.md2", {}},
      {"models/a/x.md2", {}},
      {"models/a/y.md2", {}},
  })));
  CTreeCtrl tree;
  archive->BuildTree(&tree);
  // Dump must not be used from here on: it follows the item data into a directory that is gone.
  archive.reset();
  // The items still point at the old entries; only their texts are read.
  HTREEITEM a = tree.GetChildItem(TVI_ROOT);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(tree.GetItemText(a), "a");
  HTREEITEM b = tree.GetChildItem(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(tree.GetItemText(b), "b");
  // With the archive still there, a would list x.md2 and y.md2 as well, since it holds two models;
  // now only the folder b is left.
  EXPECT_EQ(tree.GetNextSiblingItem(b), nullptr);
}

// Opened again, the archive is wholly the new one: a pak after a pk3 keeps none
// of the zip's names, and a tree built before no longer reads its entries.
TEST_F(PakTreeTest, AnArchiveOpenedAgainLeavesNothingOfTheOldOneInUse) {
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePk3(
      "first", lvxtest::BuildZip(
                   {{"models/a/b/x.md2", {}}, {"models/a/x.md2", {}}, {"models/a/y.md2", {}}}))));
  CTreeCtrl tree;
  archive.BuildTree(&tree);
  // More entries than the zip had, and some that are no models, so a name or count kept from
  // before would show in the list.
  const std::vector<std::string> pak = {"models/p/x.md2", "models/p/y.md2", "readme.txt",
                                        "models/q/z.md2", "pics/a.pcx"};
  std::vector<PakItem> items;
  for (const std::string& name : pak) items.push_back({name, {}});
  // The same object is opened a second time, which replaces the directory the tree's items point
  // into.
  ASSERT_TRUE(archive.Open(WritePak(items)));
  EXPECT_EQ(EntryNames(archive), pak);
  HTREEITEM a = tree.GetChildItem(TVI_ROOT);
  ASSERT_NE(a, nullptr);
  HTREEITEM b = tree.GetChildItem(a);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(tree.GetItemText(b), "b");
  // The archive object is alive this time, yet the models of a are not listed, because its entries
  // belong to the directory that was replaced.
  EXPECT_EQ(tree.GetNextSiblingItem(b), nullptr);
}

TEST_F(PakFileTest, BrokenPk3FilesAreRefusedWithAMessage) {
  const Bytes valid = lvxtest::BuildZip({{"models/a/x.md2", Bytes(100, 3)}});
  // The changes below are relative to the end record, which holds the entry counts at 8 and 10,
  // the central directory's size at 12 and its offset at 16.
  const std::size_t end = lvxtest::ZipEndRecord(valid);
  Bytes directoryPastEnd = valid;
  lvxtest::PutLE32(directoryPastEnd, end + 16, 0x10000000);
  Bytes directoryTooLong = valid;
  lvxtest::PutLE32(directoryTooLong, end + 12, 0x10000000);
  Bytes moreEntriesThanRecords = valid;
  // Both counts are changed so that they agree with each other; only the single record in the
  // directory contradicts them.
  lvxtest::PutLE16(moreEntriesThanRecords, end + 8, 500);
  lvxtest::PutLE16(moreEntriesThanRecords, end + 10, 500);
  // Keeps 10 of the record's 22 bytes, so its signature is there but the directory's size and
  // offset are not.
  const Bytes truncated(valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(end) + 10);
  // libzip will not list an archive with a method it does not know.
  Bytes unknownMethod = valid;
  lvxtest::PutLE16(unknownMethod, lvxtest::ZipCentralDirectory(valid) + 10, 99);
  const struct {
    const char* fault;
    Bytes file;
  } cases[] = {
      {"zip_not_a_zip", Bytes(200, 'x')},
      {"zip_empty_file", Bytes{}},
      {"zip_central_directory_past_end", directoryPastEnd},
      {"zip_central_directory_longer_than_file", directoryTooLong},
      {"zip_more_entries_than_records", moreEntriesThanRecords},
      {"zip_end_record_cut", truncated},
      {"zip_unknown_method", unknownMethod},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    lvxtest::ClearMessages();
    COGLPakFile archive;
    EXPECT_FALSE(archive.Open(WritePk3(c.fault, c.file)));
    // Must stop the test when it fails, as the next line reads the first message.
    ASSERT_EQ(lvxtest::MessageTexts().size(), 1u);
    // Looks for the text at position 0 only, which tests how the message begins and leaves its
    // further details open.
    EXPECT_EQ(lvxtest::MessageTexts()[0].rfind("Not a valid pk3 (zip) archive\n", 0), 0u);
    EXPECT_EQ(archive.entryCount, 0);
    EXPECT_EQ(archive.directory, nullptr);
  }
}

TEST_F(PakFileTest, Pk3EntriesThatCannotBeReadSafelyAreLeftOut) {
  Bytes zip = lvxtest::BuildZip({{"models/a/x.md2", Bytes(4, 1)},
                                 {"models/a/Y.md2", Bytes(4, 2)},  // becomes a duplicate
                                 {"../up/x.md2", Bytes(4, 3)},
                                 {"models/../../x.md2", Bytes(4, 3)},
                                 {"/abs/x.md2", Bytes(4, 4)},
                                 {"C:/x.md2", Bytes(4, 4)},
                                 {"models\\a\\z.md2", Bytes(4, 5)},
                                 {"models/b/..x.md2", Bytes(4, 7)}});  // only looks like ".."
  // Both names have the same length, so no offset in the zip changes. They become equal only after
  // the zip is built.
  lvxtest::ReplaceBytes(zip, "models/a/Y.md2", "models/a/x.md2");
  COGLPakFile archive;
  ASSERT_TRUE(archive.Open(WritePk3("faulty_names", zip)));
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  // The backslash name is left out here although a pak may use one, while ..x.md2 stays because no
  // whole component of its path is \"..\".
  EXPECT_EQ(EntryNames(archive), (std::vector<std::string>{"models/a/x.md2", "models/b/..x.md2"}));
  // The bytes are those of the first entry, so a later duplicate never takes its place.
  EXPECT_EQ(ReadEntry(archive, *archive.FindEntry("models/a/x.md2")), Bytes(4, 1));
  const std::string log = lvxtest::ReadDebugLog();
  for (const char* why :
       {"duplicate name", "\"..\" in the path", "absolute path", "backslash in the name"})
    EXPECT_NE(log.find(why), std::string::npos) << why;
  using Skipped = std::vector<std::pair<std::string, std::string>>;
  // Skipped entries are listed in archive order with their reason, the duplicate under the name it
  // shares with the entry that was kept.
  EXPECT_EQ(archive.SkippedEntries(), (Skipped{{"models/a/x.md2", "duplicate name"},
                                               {"../up/x.md2", "\"..\" in the path"},
                                               {"models/../../x.md2", "\"..\" in the path"},
                                               {"/abs/x.md2", "absolute path"},
                                               {"C:/x.md2", "absolute path"},
                                               {"models\\a\\z.md2", "backslash in the name"}}));
}

TEST_F(PakFileTest, Pk3ReadingStopsAtTheStatedSizeAndFailsOutsideTheFile) {
  // A deflate stream of a megabyte of zeros stated as 100 bytes: reading
  // stops just past there, however far the stream would expand, and the
  // entry, holding more than it states, reads as nothing.
  Bytes bomb = lvxtest::BuildZip({{"bomb.bin", Bytes(1 << 20, 0)}});
  // Offset 24 of a central directory record holds the expanded size. The local header at the start
  // of the file has its copy at 22, and both are changed so that they agree.
  const std::size_t bombRecord = lvxtest::ZipCentralDirectory(bomb);
  lvxtest::PutLE32(bomb, bombRecord + 24, 100);
  lvxtest::PutLE32(bomb, 22, 100);  // the local header's copy
  // Stated sizes beyond what deflate can give from the stored bytes, or
  // disagreeing for a stored entry, are lies: the entry is left out.
  Bytes claim = lvxtest::BuildZip({{"huge.bin", Bytes(1000, 0)}, {"ok.bin", Bytes(3, 9)}});
  // About two billion bytes are claimed for 1000 bytes of data. Deflate expands its input at most
  // about 1032 times, so the claim can be refused from the sizes alone, without expanding
  // anything.
  lvxtest::PutLE32(claim, lvxtest::ZipCentralDirectory(claim) + 24, 0x7F000000);
  Bytes stored = lvxtest::BuildZip({{"stored.bin", Bytes(10, 1), false}, {"ok.bin", Bytes(3, 9)}});
  // A stored entry must have two equal sizes; here 10 bytes are kept and 5000 are stated.
  lvxtest::PutLE32(stored, lvxtest::ZipCentralDirectory(stored) + 24, 5000);
  // A local header said to lie past the end of the file.
  Bytes outside = lvxtest::BuildZip({{"outside.bin", Bytes(10, 1)}});
  // Offset 42 of the record says where the local header is; the value points 16 MB into a tiny
  // file.
  lvxtest::PutLE32(outside, lvxtest::ZipCentralDirectory(outside) + 42, 0x01000000);

  COGLPakFile bombArchive;
  ASSERT_TRUE(bombArchive.Open(WritePk3("zip_bomb", bomb)));
  ASSERT_EQ(bombArchive.entryCount, 1);
  // The directory shows the stated size, as Open does not expand the data; the excess is only
  // found by reading.
  EXPECT_EQ(bombArchive.directory[0].fileLen, 100);
  EXPECT_TRUE(ReadEntry(bombArchive, bombArchive.directory[0]).empty());
  EXPECT_EQ(bombArchive.LastFailure().Message(),
            "bomb.bin in " + bombArchive.path + " is damaged (size)");

  for (const auto& [fault, zip] : {std::pair{"zip_size_claims_too_much", claim},
                                   std::pair{"zip_stored_sizes_disagree", stored}}) {
    SCOPED_TRACE(fault);
    COGLPakFile archive;
    ASSERT_TRUE(archive.Open(WritePk3(fault, zip)));
    // Only the lying entry is dropped, and the one after it is still listed.
    EXPECT_EQ(EntryNames(archive), std::vector<std::string>{"ok.bin"});
  }

  COGLPakFile outsideArchive;
  ASSERT_TRUE(outsideArchive.Open(WritePk3("zip_local_header_past_end", outside)));
  // The entry is listed although its local header is out of reach; that comes out when it is read.
  ASSERT_EQ(outsideArchive.entryCount, 1);
  EXPECT_TRUE(ReadEntry(outsideArchive, outsideArchive.directory[0]).empty());
}

TEST_F(PakFileTest, Pk3EntriesWhoseDataLiesAreLeftOutOrReadAsNothing) {
  // The lying entry comes first, so its local header is at offset 0; the
  // honest one after it must read whatever the first did.
  const Bytes data = Counting(5000);
  // Builds a new zip for each case, so the changes do not add up. The second argument is the start
  // of the central directory, which is also the record of bad.bin.
  const auto faulty = [&](const std::function<void(Bytes&, std::size_t)>& change) {
    Bytes zip = lvxtest::BuildZip({{"bad.bin", data}, {"ok.bin", Bytes(3, 9)}});
    change(zip, lvxtest::ZipCentralDirectory(zip));
    return zip;
  };
  // Offset 20 of a record holds the size of the bytes kept in the file. The local name length at
  // 26 decides where the data starts: 30 + 65535 lies well past the end of this small file.
  const struct {
    const char* fault;
    Bytes zip;
    bool listed;  // left in by Open, the lie only showing when it is read
  } cases[] = {
      {"zip_stored_bytes_past_end",
       faulty([](Bytes& z, std::size_t c) { lvxtest::PutLE32(z, c + 20, 0x7FFFFFF0); }), false},
      {"zip_encrypted", faulty([](Bytes& z, std::size_t c) {
         // Bit 0 of the flags marks an entry as encrypted. They are at 8 in the central record and
         // at 6 in the local header, and both are set.
         z[c + 8] |= 1;
         z[6] |= 1;
       }),
       false},
      {"zip_deflate_stream_shorter_than_stated", faulty([](Bytes& z, std::size_t c) {
         // States 10000 bytes for data that expands to 5000, in the record and in the local header
         // alike. This is still a believable ratio, so only reading shows it.
         lvxtest::PutLE32(z, c + 24, 2 * 5000);
         lvxtest::PutLE32(z, 22, 2 * 5000);
       }),
       true},
      {"zip_local_name_length_past_end",
       faulty([](Bytes& z, std::size_t) { lvxtest::PutLE16(z, 26, 0xFFFF); }), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    lvxtest::ClearMessages();
    COGLPakFile archive;
    ASSERT_TRUE(archive.Open(WritePk3(c.fault, c.zip)));
    EXPECT_TRUE(lvxtest::MessageTexts().empty());
    const PakEntry* bad = archive.FindEntry("bad.bin");
    ASSERT_EQ(bad != nullptr, c.listed);
    if (bad != nullptr) {
      // Data that ends too early gives nothing at all and not the part that could be read.
      EXPECT_TRUE(ReadEntry(archive, *bad).empty());
    }
    ASSERT_NE(archive.FindEntry("ok.bin"), nullptr);
    EXPECT_EQ(ReadEntry(archive, *archive.FindEntry("ok.bin")), Bytes(3, 9));
    // The failed read must give its handle back too, or the count would stay up and keep the file
    // open.
    EXPECT_EQ(archive.sharedFile, nullptr);
  }
}

}  // namespace
