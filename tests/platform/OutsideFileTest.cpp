/*
 * Checks that opening a file from outside the program accepts regular files only, and that each
 * refusal explains itself. The first test builds one path for each kind of failure and runs it
 * through both OpenOutsideFile and IsOutsideFileReadable, which must fill CLoadFailure with the
 * same message. The second builds CLoadFailure values by hand to pin down how Message() joins
 * their fields.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/OutsideFile.h"
#include "tests/support/TestEnvironment.h"

namespace {

TEST(OutsideFileTest, OnlyRegularFilesOpenAndEveryRefusalNamesTheFileAndWhy) {
  const std::string folder = lvxtest::TempPath("x.md2");
  std::filesystem::create_directory(folder);
  const std::string fifo = lvxtest::TempPath("fifo.md2");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string regular = lvxtest::TempPath("model.md2");
  std::FILE* made = std::fopen(regular.c_str(), "wb");
  ASSERT_NE(made, nullptr);
  std::fputs("IDP2", made);
  std::fclose(made);
  const std::string missing = lvxtest::TempPath("gone.md2");
  // Uses a regular file as if it were a folder, so the lookup fails with "Not a directory" rather
  // than "No such file or directory".
  const std::string underAFile = regular + "/tris.md2";

  struct Case {
    std::string path, message;
  };
  const Case cases[] = {
      {missing, "Error opening file\n" + missing + ": No such file or directory"},
      {folder, "Error opening file\n" + folder + ": Is a folder"},
      {underAFile, "Error opening file\n" + underAFile + ": Not a directory"},
      // Opened for reading, a FIFO would wait for a writer forever.
      {fifo, fifo + " is not a regular file"},
      {"/dev/null", "/dev/null is not a regular file"},
  };
  for (const Case& c : cases) {
    CLoadFailure failure;
    EXPECT_EQ(OpenOutsideFile(c.path, failure), nullptr) << c.path;
    EXPECT_EQ(failure.Message(), c.message);
    EXPECT_EQ(failure.path, c.path);
    CLoadFailure checked;
    EXPECT_FALSE(IsOutsideFileReadable(c.path, checked));
    EXPECT_EQ(checked.Message(), c.message);
  }

  CLoadFailure none;
  std::FILE* file = OpenOutsideFile(regular, none);
  ASSERT_NE(file, nullptr);
  // One byte more than is read: the spare zero ends the string that EXPECT_STREQ compares.
  char bytes[5] = {};
  EXPECT_EQ(std::fread(bytes, 1, 4, file), 4u);
  EXPECT_STREQ(bytes, "IDP2");
  std::fclose(file);
  EXPECT_TRUE(none.IsEmpty());
}

TEST(OutsideFileTest, AFailureInsideAnArchiveNamesTheEntryAndTheArchive) {
  const CLoadFailure entry{"Not a valid MD2 File", "/games/pak0.pak", "models/a/tris.md2", {}};
  EXPECT_EQ(entry.Message(), "Not a valid MD2 File\nmodels/a/tris.md2 in /games/pak0.pak");
  // Without an entry name the reason follows the text after a colon, and the archive's path is not
  // added a second time.
  const CLoadFailure gone{
      "The archive /g.pak can no longer be read", "/g.pak", {}, "No such file or directory", true};
  EXPECT_EQ(gone.Message(), "The archive /g.pak can no longer be read: No such file or directory");
}

}  // namespace
