#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/OGLImage.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/TestEnvironment.h"

namespace {

using lvxtest::Bytes;
using lvxtest::Rgb;

// Compared as a whole list, so a second message for the same failure is an error as well.
const std::vector<std::string> kCouldNotLoad = {"Could not load Bitmap."};

// Pixel (x, y) of a loaded image, y counted from the top.
Rgb PixelAt(const COGLImage& image, int x, int y) {
  // Rows lie bottom-up and are padded, so the row step is RowBytes and not 3 * width. With a width
  // of 3 and a height of 2, pixel (1, 0) starts at 1 * 12 + 3 = 15, and its bytes are blue, green,
  // red.
  const std::uint8_t* p =
      image.bits +
      static_cast<std::size_t>(image.height - 1 - y) * COGLImage::RowBytes(image.width) + 3 * x;
  return Rgb{p[2], p[1], p[0]};
}

// The palette holds red, green and blue in turn, so index 5 takes bytes 15 to 17.
Rgb PaletteColour(int index) {
  const lvxtest::PcxPalette palette = lvxtest::DistinctPalette();
  return Rgb{palette[3 * index], palette[3 * index + 1], palette[3 * index + 2]};
}

// Loads bytes as a picture inside a larger file, the way a pak entry is read.
int LoadEntry(COGLImage& image, const Bytes& picture, bool snapSizes = false) {
  // 37 bytes of filler go before the picture and 11 after it. The trailing ones matter for PCX: a
  // palette looked up from the end of the file instead of the end of the entry would be off by 11
  // bytes.
  const long offset = 37;
  Bytes file(offset + picture.size() + 11, 0xCD);
  std::fill_n(file.begin(), offset, 0xAB);
  std::copy(picture.begin(), picture.end(), file.begin() + offset);
  std::FILE* f = std::fopen(lvxtest::WriteTempFile("entry.pak", file).c_str(), "rb");
  // No extension is given, and the entry is then read as PCX.
  const int result = image.LoadFromPak(f, offset, static_cast<long>(picture.size()), snapSizes);
  // The reader leaves the stream open; whoever opened it closes it.
  std::fclose(f);
  return result;
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override { lvxtest::ClearMessages(); }
};

TEST_F(ImageTest, NearestTextureSizeTiesGoToTheSmallerSize) {
  // 3, 48 and 96 lie halfway between two sizes and go down. 100 is 36 from 64 but 28 from 128, so
  // it goes up. Zero and negative sizes end at 2, the smallest, so the result can be used as a
  // texture size.
  const std::pair<int, int> cases[] = {{1, 2},       {3, 2},       {48, 32},   {96, 64},
                                       {100, 128},   {200, 256},   {256, 256}, {300, 256},
                                       {1024, 1024}, {1500, 1024}, {0, 2},     {-5, 2}};
  for (const auto& [n, size] : cases) EXPECT_EQ(COGLImage::NearestTextureSize(n), size) << n;
}

TEST_F(ImageTest, PcxRunBytes) {
  // 0xC5 7: five of index 7; 0xC0 9: nothing; 0x3F: the single index 63.
  COGLImage image;
  // A byte with its top two bits set is a run whose length is in the low six: 0xC5 gives 5, 0xC0
  // gives 0. The value after an empty run must still be skipped, or index 9 would appear as a
  // pixel. 0x3F lacks the two bits and stands for itself, so the row gets 5 + 0 + 1 + 1 = 7
  // pixels.
  ASSERT_EQ(LoadEntry(image, lvxtest::BuildRawPCX(7, 1, {0xC5, 7, 0xC0, 9, 0x3F, 0x01},
                                                  lvxtest::DistinctPalette())),
            1);
  EXPECT_EQ(image.name, "from .pak");
  // An entry has no file of its own to name, so the path stays empty.
  EXPECT_TRUE(image.path.empty());
  ASSERT_EQ(image.width, 7);
  ASSERT_EQ(image.height, 1);
  for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelAt(image, x, 0), PaletteColour(7)) << x;
  EXPECT_EQ(PixelAt(image, 5, 0), PaletteColour(63));
  EXPECT_EQ(PixelAt(image, 6, 0), PaletteColour(1));
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(ImageTest, PcxRowsRunOnAcrossRowEndsAndAreStoredBottomUpPadded) {
  // 3 x 2: a run of four crosses the end of the top row; a run of 9 is cut at
  // the end of the picture.
  COGLImage image;
  // The runs give 10 10 10 for the top row and 10 11 12 for the bottom one. Of the last run's nine
  // pixels one fits, and the other eight are dropped without failing the load.
  ASSERT_EQ(LoadEntry(image, lvxtest::BuildRawPCX(3, 2, {0xC4, 10, 11, 0xC9, 12},
                                                  lvxtest::DistinctPalette())),
            1);
  // Three pixels take 9 bytes, rounded up to a multiple of 4. The top row therefore starts at byte
  // 12, and bytes 9 to 11 of both rows are padding.
  ASSERT_EQ(COGLImage::RowBytes(3), 12);
  const std::uint8_t* bottom = image.bits;
  const std::uint8_t* top = image.bits + 12;
  const int bottomIndices[] = {10, 11, 12};
  for (int x = 0; x < 3; ++x) {
    const Rgb c = PaletteColour(bottomIndices[x]);
    EXPECT_EQ(bottom[3 * x], c.b);
    EXPECT_EQ(bottom[3 * x + 1], c.g);
    EXPECT_EQ(bottom[3 * x + 2], c.r);
    EXPECT_EQ(PixelAt(image, x, 0), PaletteColour(10));
  }
  // Padding must be zero and not leftover memory.
  EXPECT_EQ(std::memcmp(bottom + 9, "\0\0\0", 3), 0);
  EXPECT_EQ(std::memcmp(top + 9, "\0\0\0", 3), 0);
  EXPECT_EQ(image.bitmap.Width(), 3);
  EXPECT_EQ(image.bitmap.Height(), 2);
}

TEST_F(ImageTest, PcxPaletteComesFromTheLast768Bytes) {
  // Trailing data between the runs and the palette, and no marker byte.
  lvxtest::PcxPalette palette{};
  // Index 5 is the only entry that is not black, so a palette read from the wrong place cannot
  // give the expected colour by chance.
  palette[3 * 5] = 0x12;
  palette[3 * 5 + 1] = 0x34;
  palette[3 * 5 + 2] = 0x56;
  Bytes runs = {0xC4, 5};
  // The run of four already fills the 2 x 2 picture, so these bytes belong to neither the pixels
  // nor the palette. A palette read straight after the runs would start with them.
  runs.insert(runs.end(), 40, 0x77);
  COGLImage image;
  ASSERT_EQ(LoadEntry(image, lvxtest::BuildRawPCX(2, 2, runs, palette)), 1);
  EXPECT_EQ(PixelAt(image, 1, 1), (Rgb{0x12, 0x34, 0x56}));
}

TEST_F(ImageTest, TexturePicturesSnapToTheSizeTable) {
  struct Case {
    int w0, h0, width, height;
  };
  // 320 is 64 from 256 and 192 from 512; 200 is nearer to 256 than to 128; 96 is a tie and goes
  // down to 64. Width and height are snapped separately, so the proportions may change.
  for (const Case& c : {Case{256, 256, 256, 256}, Case{320, 200, 256, 256}, Case{96, 96, 64, 64},
                        Case{1500, 3, 1024, 2}}) {
    SCOPED_TRACE(std::to_string(c.w0) + "x" + std::to_string(c.h0));
    Bytes indices(static_cast<std::size_t>(c.w0) * c.h0);
    // The content does not matter here, only the sizes are compared.
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i % 3);
    COGLImage image;
    ASSERT_EQ(
        LoadEntry(image, lvxtest::BuildPCX(c.w0, c.h0, indices, lvxtest::DistinctPalette()), true),
        1);
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_EQ(image.bitmap.Width(), c.width);
  }
}

TEST_F(ImageTest, StretchingKeepsNearestPixels) {
  // 4 x 3, one colour per column and row, snapped to 4 x 2: rows are dropped.
  Bytes indices;
  for (int y = 0; y < 3; ++y) {
    // The index tells where a pixel came from: 12 is row 1, column 2.
    for (int x = 0; x < 4; ++x) indices.push_back(static_cast<std::uint8_t>(10 * y + x));
  }
  COGLImage image;
  ASSERT_EQ(LoadEntry(image, lvxtest::BuildPCX(4, 3, indices, lvxtest::DistinctPalette()), true),
            1);
  ASSERT_EQ(image.height, 2);
  for (int x = 0; x < 4; ++x) {
    // Source rows 0 and 2 are kept and row 1 is dropped. Exact palette colours show that whole
    // pixels are picked and none are averaged.
    EXPECT_EQ(PixelAt(image, x, 0), PaletteColour(x));
    EXPECT_EQ(PixelAt(image, x, 1), PaletteColour(20 + x));
  }
}

TEST_F(ImageTest, BrokenPcxChangesNothing) {
  // One broken file with the length its entry claims, given as a difference from the real one.
  struct Case {
    const char* fault;
    Bytes file;
    long lengthChange;  // added to the entry's length
  };
  const lvxtest::PcxPalette zeros{};
  const Bytes good = lvxtest::BuildPCX(2, 2, {1, 2, 3, 4}, zeros);
  Bytes wrapsToZero = good;
  lvxtest::PutLE16(wrapsToZero, 8, 0xFFFF);  // xmax + 1 is 0 in 16 bits
  // The runs go on into the palette bytes, whose very last byte starts a run.
  lvxtest::PcxPalette endsWithRun;
  // This file has no runs at all, so the palette bytes are decoded as pixels. They are too few for
  // a width of 800, and the reader arrives at the final 0xC5, which asks for a value that lies
  // past the end.
  endsWithRun.fill(0x01);
  endsWithRun.back() = 0xC5;
  Bytes shortFile = good;
  // One byte less than the 128-byte header and the 768-byte palette together.
  shortFile.resize(128 + 767);
  // The claimed sizes need far more pixels than the data gives: 1000 x 1000 gets one run of 63,
  // and 100 x 100 gets 300 runs of one pixel before the palette. In the last case the picture is
  // whole, but the entry claims 12 bytes beyond the end of the file.
  const Case cases[] = {
      {"pcx_shorter_than_header_and_palette", shortFile, 0},
      {"pcx_size_beyond_data", lvxtest::BuildRawPCX(1000, 1000, {0xFF, 1}, zeros), 0},
      {"pcx_run_past_end", lvxtest::BuildRawPCX(100, 100, Bytes(600, 0xC1), zeros), 0},
      {"pcx_run_value_missing", lvxtest::BuildRawPCX(800, 1, {}, endsWithRun), 0},
      {"pcx_width_wraps_to_zero", wrapsToZero, 0},
      {"pcx_entry_past_file_end", good, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    lvxtest::ClearMessages();
    Bytes file = c.file;
    std::FILE* f =
        std::fopen(lvxtest::WriteTempFile(std::string(c.fault) + ".pcx", file).c_str(), "rb");
    COGLImage image;
    EXPECT_EQ(image.LoadFromPak(f, 0, static_cast<long>(file.size()) + c.lengthChange, true), 0);
    std::fclose(f);
    EXPECT_EQ(lvxtest::MessageTexts(), kCouldNotLoad);
    // A failed load leaves the image as it was constructed, with no size set ahead of the missing
    // pixels.
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
    EXPECT_EQ(image.bits, nullptr);
    EXPECT_TRUE(image.bitmap.IsEmpty());
  }
  lvxtest::ClearMessages();
  COGLImage image;
  // A null stream and a negative offset are refused with the same message as a broken picture, one
  // message for each call.
  EXPECT_EQ(image.LoadFromPak(nullptr, 0, 2000, true), 0);
  std::FILE* f = std::fopen(lvxtest::WriteTempFile("good.pcx", good).c_str(), "rb");
  EXPECT_EQ(image.LoadFromPak(f, -1, static_cast<long>(good.size()), true), 0);
  std::fclose(f);
  EXPECT_EQ(lvxtest::MessageTexts(),
            (std::vector<std::string>{kCouldNotLoad[0], kCouldNotLoad[0]}));
}

TEST_F(ImageTest, LoadChoosesTheReaderByExtensionIgnoringCase) {
  const std::string pcx = lvxtest::TempPath("SKIN.PCX");
  lvxtest::WriteWholeFile(pcx, lvxtest::BuildPCX(2, 1, {4, 5}, lvxtest::DistinctPalette()));
  const std::string bmp = lvxtest::TempPath("wall.BMP");
  lvxtest::WriteWholeFile(bmp, lvxtest::BuildBMP(3, 2, lvxtest::PatternPixel));
  const std::string unknown = lvxtest::TempPath("skin.dds");
  // A valid BMP under a foreign extension, so a refusal must be due to the name and not to the
  // content.
  lvxtest::WriteWholeFile(unknown, lvxtest::BuildBMP(3, 2, lvxtest::PatternPixel));

  COGLImage fromPcx;
  ASSERT_EQ(fromPcx.Load(pcx, false), 1);
  EXPECT_EQ(fromPcx.path, pcx);
  // Compares what follows the first underscore, without folder or extension. If there is no
  // underscore, find returns npos, and npos + 1 wraps to 0, so the whole name is compared.
  EXPECT_EQ(fromPcx.name.substr(fromPcx.name.find('_') + 1), "SKIN");
  EXPECT_EQ(PixelAt(fromPcx, 1, 0), PaletteColour(5));
  COGLImage fromBmp;
  ASSERT_EQ(fromBmp.Load(bmp, false), 1);
  EXPECT_EQ(fromBmp.name.substr(fromBmp.name.find('_') + 1), "wall");
  EXPECT_EQ(PixelAt(fromBmp, 2, 1), lvxtest::PatternPixel(2, 1));
  COGLImage other;
  EXPECT_EQ(other.Load(unknown, false), 0);
  COGLImage missing;
  EXPECT_EQ(missing.Load(lvxtest::TempPath("missing.pcx"), true), 0);
  // Neither the unknown extension nor the missing .pcx file leaves a message; a missing .bmp does,
  // as BrokenBmpCouldNotLoad checks.
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

// Textures, skins and background pictures all load through here.
TEST_F(ImageTest, AFifoNamedLikeAPictureIsRefusedAtOnceAndNamed) {
  for (const std::string name : {"fifo.pcx", "fifo.bmp", "fifo.png", "fifo.tga", "fifo.jpg"}) {
    const std::string fifo = lvxtest::TempPath(name);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    lvxtest::ClearMessages();
    COGLImage image;
    EXPECT_EQ(image.Load(fifo, false), 0) << name;
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{fifo + " is not a regular file"});
    EXPECT_EQ(image.bits, nullptr);
  }
}

TEST_F(ImageTest, BmpVariantsTheReaderKnows) {
  // The same picture in five storage forms must give the same pixels. The width of 5 makes padding
  // necessary: a 24-bit row has 15 bytes stored as 16, an uncompressed 8-bit row 5 stored as 8.
  for (auto kind : {lvxtest::BmpKind::Bgr24BottomUp, lvxtest::BmpKind::Bgr24TopDown,
                    lvxtest::BmpKind::Bgra32, lvxtest::BmpKind::Palette8, lvxtest::BmpKind::Rle8}) {
    SCOPED_TRACE(static_cast<int>(kind));
    COGLImage image;
    ASSERT_EQ(image.Load(lvxtest::WriteTempFile(
                             "variant.bmp", lvxtest::BuildBMP(5, 3, lvxtest::PatternPixel, kind)),
                         false),
              1);
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.height, 3);
    for (int y = 0; y < 3; ++y) {
      // Checks the whole picture, so top-down rows loaded upside down would fail.
      for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelAt(image, x, y), lvxtest::PatternPixel(x, y));
    }
  }
}

TEST_F(ImageTest, BrokenBmpCouldNotLoad) {
  Bytes truncated = lvxtest::BuildBMP(40, 40, lvxtest::PatternPixel);
  // The headers stay whole and still claim 40 rows, but about half of the pixel bytes are gone.
  truncated.resize(truncated.size() / 2);
  Bytes claimsHuge = lvxtest::BuildBMP(4, 4, lvxtest::PatternPixel);
  // Width and height sit at bytes 18 and 22 of a BMP. 100000 x 100000 is beyond what 32-bit
  // arithmetic can hold, while the 8000 x 8000 below needs 192 million bytes of a file with 48
  // bytes of pixels.
  lvxtest::PutLE32(claimsHuge, 18, 100000);
  lvxtest::PutLE32(claimsHuge, 22, 100000);
  Bytes claimsLarge = lvxtest::BuildBMP(4, 4, lvxtest::PatternPixel);
  lvxtest::PutLE32(claimsLarge, 18, 8000);
  lvxtest::PutLE32(claimsLarge, 22, 8000);
  const std::pair<const char*, Bytes> cases[] = {
      {"bmp_empty", {}},
      {"bmp_not_a_picture", Bytes(200, 0x5A)},
      {"bmp_header_cut", Bytes(truncated.begin(), truncated.begin() + 30)},
      {"bmp_rows_cut", truncated},
      {"bmp_claims_ten_gigapixels", claimsHuge},
      {"bmp_claims_more_rows_than_the_file_holds", claimsLarge},
  };
  for (const auto& [fault, bytes] : cases) {
    SCOPED_TRACE(fault);
    lvxtest::ClearMessages();
    COGLImage image;
    EXPECT_EQ(image.Load(lvxtest::WriteTempFile(std::string(fault) + ".bmp", bytes), true), 0);
    EXPECT_EQ(lvxtest::MessageTexts(), kCouldNotLoad);
    EXPECT_EQ(image.bits, nullptr);
    EXPECT_EQ(image.width, 0);
  }
  lvxtest::ClearMessages();
  COGLImage missing;
  // For a BMP a missing file is reported just like a broken one.
  EXPECT_EQ(missing.Load(lvxtest::TempPath("missing.bmp"), true), 0);
  EXPECT_EQ(lvxtest::MessageTexts(), kCouldNotLoad);
}

// The headers of a 24-bit bottom-up BMP of the given size, as WriteBMP must
// write them.
Bytes ExpectedHeaders(int width, int height) {
  const std::uint32_t image = static_cast<std::uint32_t>(COGLImage::RowBytes(width) * height);
  Bytes h = {'B', 'M'};
  // The fields are put in file order and each starts where the one before ended, so the buffer has
  // no gaps and ends at 54 bytes: 14 for the file header and 40 for the info header. For 10 x 10
  // the total size is 54 + 320 = 374.
  lvxtest::PutLE32(h, 2, 54 + image);
  lvxtest::PutLE32(h, 6, 0);
  lvxtest::PutLE32(h, 10, 54);
  lvxtest::PutLE32(h, 14, 40);
  lvxtest::PutLE32(h, 18, static_cast<std::uint32_t>(width));
  lvxtest::PutLE32(h, 22, static_cast<std::uint32_t>(height));
  lvxtest::PutLE16(h, 26, 1);
  lvxtest::PutLE16(h, 28, 24);
  lvxtest::PutLE32(h, 30, 0);
  lvxtest::PutLE32(h, 34, image);
  // Four fields of four bytes follow, all zero, up to where the pixels begin.
  for (std::size_t at = 38; at < 54; at += 4) lvxtest::PutLE32(h, at, 0);
  return h;
}

TEST_F(ImageTest, WriteBmpRoundTrip) {
  // Both widths need padding: 30 bytes become 32, and 9 become 12.
  for (auto [width, height] : {std::pair{10, 10}, std::pair{3, 2}}) {
    SCOPED_TRACE(width);
    const int rowBytes = COGLImage::RowBytes(width);
    // Filled with zeros, so the padding has known values when the file is compared byte for byte.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowBytes) * height, 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Row y in memory is picture row height - 1 - y, so the buffer is laid out bottom-up as
        // WriteBMP and COGLImage keep it.
        const Rgb c = lvxtest::PatternPixel(x, height - 1 - y);
        std::uint8_t* p = bits.data() + y * rowBytes + 3 * x;
        p[0] = c.b;
        p[1] = c.g;
        p[2] = c.r;
      }
    }
    const std::string path = lvxtest::TempPath("written.bmp");
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    WriteBMP(width, height, bits.data(), file);
    std::fclose(file);

    const Bytes written = lvxtest::ReadWholeFile(path);
    ASSERT_EQ(written.size(), 54 + bits.size());
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 54), ExpectedHeaders(width, height));
    EXPECT_EQ(Bytes(written.begin() + 54, written.end()), bits);
    COGLImage image;
    ASSERT_EQ(image.Load(path, false), 1);
    // The loaded rows equal the written buffer, padding included, so writing and loading share one
    // layout.
    EXPECT_EQ(std::vector<std::uint8_t>(image.bits, image.bits + bits.size()), bits);
  }
  EXPECT_EQ(54 + COGLImage::RowBytes(10) * 10, 374);
}

TEST_F(ImageTest, WriteBmpErrorsReachTheCaller) {
  const std::uint8_t bits[16] = {};  // two rows of 6 bytes padded to 8
  // On Linux this device opens normally but fails writes for lack of space. The 70 bytes of this
  // picture fit in the stream's buffer, so WriteBMP has to force them out to notice the error
  // before the caller closes the file.
  std::FILE* full = std::fopen("/dev/full", "wb");
  ASSERT_NE(full, nullptr);
  EXPECT_THROW(WriteBMP(2, 2, bits, full), CFileException);
  // The stream stays the caller's even after an exception.
  std::fclose(full);
  const std::string path = lvxtest::WriteTempFile("readonly.bmp", {});
  std::FILE* readOnly = std::fopen(path.c_str(), "rb");
  EXPECT_THROW(WriteBMP(2, 2, bits, readOnly), CFileException);
  std::fclose(readOnly);
  std::FILE* file = std::fopen(lvxtest::TempPath("nothing.bmp").c_str(), "wb");
  // A zero width and a null buffer are turned away before the first byte goes out, so the position
  // below is still 0 after both calls.
  EXPECT_THROW(WriteBMP(0, 2, bits, file), CFileException);
  EXPECT_THROW(WriteBMP(2, 2, nullptr, file), CFileException);
  EXPECT_EQ(std::ftell(file), 0);  // nothing written
  std::fclose(file);
}

}  // namespace
