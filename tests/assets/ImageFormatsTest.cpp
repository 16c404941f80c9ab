// PNG, TGA and JPEG pictures through the platform's image reader, from files
// and from archive entries, and where a model's skin names lead.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "assets/OGLImage.h"
#include "assets/SkinLookup.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/TestEnvironment.h"

namespace {

using lvxtest::Bytes;
using lvxtest::Rgb;

// Reads pixel (x, y), y counted from the top. Rows are stored bottom-up and pixels as blue, green,
// red, so in an image 12 high y = 1 is stored row 10, and the bytes are swapped on return.
Rgb PixelAt(const COGLImage& image, int x, int y) {
  const std::uint8_t* p =
      image.bits +
      static_cast<std::size_t>(image.height - 1 - y) * COGLImage::RowBytes(image.width) + 3 * x;
  return Rgb{p[2], p[1], p[0]};
}

// Flat colours survive JPEG's compression nearly unchanged.
Rgb Quadrants(int x, int y) {
  // The split lies at 8 both ways: (1, 1) is red, (14, 1) blue, (1, 10) green and (14, 10) white.
  // A swapped axis, a flipped row order or exchanged colour channels therefore changes at least
  // one corner.
  return x < 8 ? (y < 8 ? Rgb{250, 0, 0} : Rgb{0, 250, 0})
               : (y < 8 ? Rgb{0, 0, 250} : Rgb{250, 250, 250});
}

// Allows a difference of up to 11 in each channel.
bool Near(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}

class ImageFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override { lvxtest::ClearMessages(); }
};

TEST_F(ImageFormatsTest, PngTgaAndJpegLoadFromFilesAndEntries) {
  const struct {
    const char* extension;
    Bytes picture;
  } cases[] = {
      {".png", lvxtest::EncodePicture(16, 12, Quadrants, "png")},
      {".TGA", lvxtest::BuildTGA(16, 12, Quadrants)},
      {".jpg", lvxtest::EncodePicture(16, 12, Quadrants, "jpg")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    COGLImage fromFile;
    const std::string path = lvxtest::WriteTempFile(std::string("skin") + c.extension, c.picture);
    // Sizes are not snapped here, so the height stays 12. The upper-case ".TGA" also shows that
    // the case of the extension does not matter.
    ASSERT_EQ(fromFile.Load(path, false), 1);
    EXPECT_EQ(fromFile.width, 16);
    EXPECT_EQ(fromFile.height, 12);
    // The points keep clear of the borders at 8, where JPEG may blend neighbouring colours.
    for (const auto& [x, y] : {std::pair{1, 1}, {14, 1}, {1, 10}, {14, 10}})
      EXPECT_TRUE(Near(PixelAt(fromFile, x, y), Quadrants(x, y))) << x << "," << y;

    // Inside a larger file, as an archive entry, snapped to texture sizes.
    Bytes file(50, 0xAB);
    file.reserve(file.size() + c.picture.size() + 20);
    file.insert(file.end(), c.picture.begin(), c.picture.end());
    file.insert(file.end(), 20, 0xCD);
    std::FILE* f = std::fopen(lvxtest::WriteTempFile("entry.bin", file).c_str(), "rb");
    COGLImage fromEntry;
    // The open file carries no entry name, so the extension is passed along to choose the format.
    EXPECT_EQ(fromEntry.LoadFromPak(f, 50, static_cast<long>(c.picture.size()), true, c.extension),
              1);
    std::fclose(f);
    EXPECT_EQ(fromEntry.name, "from .pak");
    EXPECT_EQ(fromEntry.width, 16);
    EXPECT_EQ(fromEntry.height, 8);  // 12 lies 4 from 8 and from 16: the smaller wins
    // The bottom-right corner must survive the stretch: row 7 of 8 corresponds to row 11 of 12.
    EXPECT_TRUE(Near(PixelAt(fromEntry, 15, 7), Quadrants(15, 11)));
  }
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(ImageFormatsTest, BrokenOrOversizedPicturesAreRefusedWithTheBitmapMessage) {
  Bytes huge = lvxtest::BuildTGA(4, 4, lvxtest::PatternPixel);
  lvxtest::PutLE16(huge, 12, 16000);  // 16000 x 16000 claimed, 48 bytes there
  lvxtest::PutLE16(huge, 14, 16000);
  Bytes png = lvxtest::EncodePicture(8, 8, lvxtest::PatternPixel, "png");
  // 40 bytes hold the 8-byte PNG signature and the 25-byte header chunk, so the size can be read
  // but no pixel data follows.
  const Bytes cutPng(png.begin(), png.begin() + 40);
  const struct {
    const char* fault;
    const char* extension;
    Bytes picture;
  } cases[] = {
      {"tga_size_beyond_the_budget", ".tga", huge},
      {"png_cut_short", ".png", cutPng},
      {"jpg_not_a_jpeg", ".jpg", Bytes(100, 0x41)},
      {"png_empty", ".png", Bytes{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    lvxtest::ClearMessages();
    COGLImage fromFile;
    EXPECT_EQ(
        fromFile.Load(lvxtest::WriteTempFile(std::string(c.fault) + c.extension, c.picture), true),
        0);
    EXPECT_EQ(fromFile.bits, nullptr);
    const std::string entryFile = lvxtest::WriteTempFile("entry.bin", c.picture);
    std::FILE* f = std::fopen(entryFile.c_str(), "rb");
    COGLImage fromEntry;
    EXPECT_EQ(fromEntry.LoadFromPak(f, 0, static_cast<long>(c.picture.size()), true, c.extension),
              0);
    // An entry said to reach past its file is refused before it is read.
    EXPECT_EQ(
        fromEntry.LoadFromPak(f, 0, static_cast<long>(c.picture.size()) + 1, true, c.extension), 0);
    std::fclose(f);
    // Three attempts, three messages: the file, the entry and the entry with a length one byte too
    // long. The empty picture takes the same path, with a claimed length of 1.
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>(3, "Could not load Bitmap."));
  }
}

TEST(SkinLookupTest, CandidatesInTheOrderTheyAreTried) {
  using List = std::vector<std::string>;
  // Outside an archive the folder replaces the skin's own path; inside one the full skin name is
  // tried as it stands. Then come pcx, png, tga and jpg, without repeating a suffix already tried.
  // A name with a leading dot is looked up again without the dot in the model's folder, even in an
  // archive: ".body.tga" gives ".body.tga", then "models/b/body.tga", then the pcx, png and jpg
  // names. Backslashes separate folders too, and an empty name gives no candidates.
  const struct {
    const char* skin;
    const char* folder;
    bool inArchive;
    List expected;
  } cases[] = {
      {"models/a/skin.pcx",
       "/q2/b/",
       false,
       {"/q2/b/skin.pcx", "/q2/b/skin.png", "/q2/b/skin.tga", "/q2/b/skin.jpg"}},
      {"models/a/skin.pcx",
       "models/b/",
       true,
       {"models/a/skin.pcx", "models/a/skin.png", "models/a/skin.tga", "models/a/skin.jpg"}},
      {"models/a/skin",
       "/q2/b/",
       false,
       {"/q2/b/skin", "/q2/b/skin.pcx", "/q2/b/skin.png", "/q2/b/skin.tga", "/q2/b/skin.jpg"}},
      {"models/a/skin",
       "models/b/",
       true,
       {"models/a/skin", "models/a/skin.pcx", "models/a/skin.png", "models/a/skin.tga",
        "models/a/skin.jpg"}},
      {".body",
       "/q2/b/",
       false,
       {"/q2/b/.body", "/q2/b/body.pcx", "/q2/b/body.png", "/q2/b/body.tga", "/q2/b/body.jpg"}},
      {".body",
       "models/b/",
       true,
       {".body", "models/b/body.pcx", "models/b/body.png", "models/b/body.tga",
        "models/b/body.jpg"}},
      {".body.tga",
       "models/b/",
       true,
       {".body.tga", "models/b/body.tga", "models/b/body.pcx", "models/b/body.png",
        "models/b/body.jpg"}},
      // A suffix that is no picture format is dropped as well.
      {".body.005",
       "models/b/",
       true,
       {".body.005", "models/b/body.005", "models/b/body.pcx", "models/b/body.png",
        "models/b/body.tga", "models/b/body.jpg"}},
      {"models\\a\\skin",
       "/q2/",
       false,
       {"/q2/skin", "/q2/skin.pcx", "/q2/skin.png", "/q2/skin.tga", "/q2/skin.jpg"}},
      {"", "/q2/", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skin);
    EXPECT_EQ(SkinCandidates(c.skin, c.folder, c.inArchive), c.expected);
  }
  // The slash at the end is kept, so a file name can be appended directly; a bare name gives an
  // empty folder.
  EXPECT_EQ(FolderOf("models/b/tris.md2"), "models/b/");
  EXPECT_EQ(FolderOf("tris.md2"), "");
}

}  // namespace
