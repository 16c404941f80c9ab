/*
 * Builds archive and picture files in memory, byte by byte, so tests can feed readers exact or
 * deliberately odd input. The little-endian writers carry the header fields, and sizes known only
 * at the end are patched in afterwards. Palette and pixel helpers supply predictable colours, and
 * two small functions move finished bytes to and from disk.
 */
#include "tests/support/FileBuilders.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

namespace lvxtest {

void PutLE16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  // Grows the buffer when the field lies past its end, filling any gap with zeros; it never
  // shrinks it.
  if (bytes.size() < at + 2) bytes.resize(at + 2);
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutLE32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  if (bytes.size() < at + 4) bytes.resize(at + 4);
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Layout is header, item data, then directory. Items of 3 and 5 bytes start at 12 and 15, so the
// directory starts at 20 and is 128 bytes long.
Bytes BuildPak(const std::vector<PakItem>& items) {
  Bytes pak = PakHeader(0, 0);
  std::vector<std::uint32_t> positions;
  for (const PakItem& item : items) {
    positions.push_back(static_cast<std::uint32_t>(pak.size()));
    pak.insert(pak.end(), item.data.begin(), item.data.end());
  }
  const std::size_t directory = pak.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::size_t record = pak.size();
    pak.resize(record + 64, 0);
    // Names are cut at 56 bytes. Shorter ones end in zeros from the resize, while one of 56 or
    // more has no terminator.
    std::memcpy(pak.data() + record, items[i].name.data(),
                std::min<std::size_t>(items[i].name.size(), 56));
    PutLE32(pak, record + 56, positions[i]);
    PutLE32(pak, record + 60, static_cast<std::uint32_t>(items[i].data.size()));
  }
  // The header was written with zeros because the directory's place is known only after the data.
  PutLE32(pak, 4, static_cast<std::uint32_t>(directory));
  PutLE32(pak, 8, static_cast<std::uint32_t>(items.size() * 64));
  return pak;
}

// The values are stored unchecked, so a test can give a negative or mismatched directory.
Bytes PakHeader(std::int32_t dirOffset, std::int32_t dirLength, const Bytes& rest) {
  Bytes pak = {'P', 'A', 'C', 'K'};
  PutLE32(pak, 4, static_cast<std::uint32_t>(dirOffset));
  PutLE32(pak, 8, static_cast<std::uint32_t>(dirLength));
  pak.insert(pak.end(), rest.begin(), rest.end());
  return pak;
}

std::uint32_t PakDirectoryOffset(const Bytes& pak) {
  // Needs at least the first 8 bytes of the archive.
  return static_cast<std::uint32_t>(pak[4] | (pak[5] << 8) | (pak[6] << 16) | (pak[7] << 24));
}

PcxPalette DistinctPalette() {
  PcxPalette palette{};
  for (int i = 0; i < 256; ++i) {
    palette[3 * i] = static_cast<std::uint8_t>(i);
    palette[3 * i + 1] = static_cast<std::uint8_t>(255 - i);
    // Wraps at 256: entry 100 gets 703 - 512 = 191. Entries stay distinct because red is the index
    // itself.
    palette[3 * i + 2] = static_cast<std::uint8_t>(i * 7 + 3);
  }
  return palette;
}

// Bytes 5, 5, 5, 0xC8, 7 become C3 05 C1 C8 07. Runs may cross from one row into the next, as the
// width is not known here.
Bytes EncodePCXRuns(const Bytes& indices) {
  Bytes runs;
  for (std::size_t i = 0; i < indices.size();) {
    std::size_t run = 1;
    while (i + run < indices.size() && run < 63 && indices[i + run] == indices[i]) ++run;
    // A byte with its top two bits set reads as a run count, so even a single one needs a count in
    // front. The count has 6 bits, hence the limit of 63.
    if (run > 1 || indices[i] >= 0xC0) {
      runs.push_back(static_cast<std::uint8_t>(0xC0 | run));
      runs.push_back(indices[i]);
    } else {
      runs.push_back(indices[i]);
    }
    i += run;
  }
  return runs;
}

Bytes PCXHeader(int width, int height) {
  Bytes header(128, 0);
  header[0] = 0x0A;  // manufacturer
  header[1] = 5;     // version
  header[2] = 1;     // run-length encoded
  header[3] = 8;     // bits per pixel
  // The header stores the last column and row, not the size, so both are one less.
  PutLE16(header, 8, static_cast<std::uint16_t>(width - 1));
  PutLE16(header, 10, static_cast<std::uint16_t>(height - 1));
  header[65] = 1;  // planes
  PutLE16(header, 66, static_cast<std::uint16_t>(width));
  return header;
}

// Adds no marker before the palette; the caller must include it in the runs if it is wanted.
Bytes BuildRawPCX(int width, int height, const Bytes& runs, const PcxPalette& palette) {
  Bytes pcx = PCXHeader(width, height);
  pcx.insert(pcx.end(), runs.begin(), runs.end());
  pcx.insert(pcx.end(), palette.begin(), palette.end());
  return pcx;
}

Bytes BuildPCX(int width, int height, const Bytes& indices, const PcxPalette& palette) {
  Bytes runs = EncodePCXRuns(indices);
  runs.push_back(0x0C);
  return BuildRawPCX(width, height, runs, palette);
}

Rgb PatternPixel(int x, int y) {
  // Pixel (2, 1) is (85, 57, 101). Red first wraps at x = 7 and green at y = 5.
  return Rgb{static_cast<std::uint8_t>(x * 40 + 5), static_cast<std::uint8_t>(y * 50 + 7),
             static_cast<std::uint8_t>((x + y) * 30 + 11)};
}

// Indexed kinds need at most 256 distinct colours, since an index is one byte. The pixel function
// is called twice per pixel for them and must answer the same both times, or the later lookup
// throws.
Bytes BuildBMP(int width, int height, const PixelFunction& pixel, BmpKind kind) {
  std::vector<Rgb> colours;
  std::map<std::uint32_t, std::uint8_t> indexOf;
  const bool indexed = kind == BmpKind::Palette8 || kind == BmpKind::Rle8;
  if (indexed) {
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Rgb c = pixel(x, y);
        const std::uint32_t key = (c.r << 16) | (c.g << 8) | c.b;
        // Insertion succeeds only for a new colour, whose index is the palette size before it is
        // added.
        if (indexOf.emplace(key, static_cast<std::uint8_t>(colours.size())).second) {
          colours.push_back(c);
        }
      }
    }
  }
  const int bitsPerPixel = kind == BmpKind::Bgra32 ? 32 : indexed ? 8 : 24;
  // Rows are rounded up to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes and are stored
  // as 16.
  const std::size_t rowBytes =
      (static_cast<std::size_t>(width) * bitsPerPixel / 8 + 3) & ~std::size_t{3};
  const std::uint32_t paletteBytes = static_cast<std::uint32_t>(colours.size() * 4);
  // 54 is the 14-byte file header plus the 40-byte info header.
  const std::uint32_t pixelOffset = 54 + paletteBytes;
  Bytes bmp = {'B', 'M'};
  PutLE32(bmp, 2, static_cast<std::uint32_t>(pixelOffset + rowBytes * height));
  PutLE32(bmp, 6, 0);
  PutLE32(bmp, 10, pixelOffset);
  PutLE32(bmp, 14, 40);
  PutLE32(bmp, 18, static_cast<std::uint32_t>(width));
  PutLE32(bmp, 22, static_cast<std::uint32_t>(kind == BmpKind::Bgr24TopDown ? -height : height));
  PutLE16(bmp, 26, 1);
  PutLE16(bmp, 28, static_cast<std::uint16_t>(bitsPerPixel));
  PutLE32(bmp, 30, 0);
  PutLE32(bmp, 34, static_cast<std::uint32_t>(rowBytes * height));
  PutLE32(bmp, 38, 2835);
  PutLE32(bmp, 42, 2835);
  PutLE32(bmp, 46, static_cast<std::uint32_t>(colours.size()));
  PutLE32(bmp, 50, 0);
  for (const Rgb& c : colours) bmp.insert(bmp.end(), {c.b, c.g, c.r, 0});
  for (int row = 0; row < height; ++row) {
    // Files are bottom-up unless the height is negative.
    const int y = kind == BmpKind::Bgr24TopDown ? row : height - 1 - row;
    Bytes line;
    for (int x = 0; x < width; ++x) {
      const Rgb c = pixel(x, y);
      const std::uint8_t index = indexed ? indexOf.at((c.r << 16) | (c.g << 8) | c.b) : 0;
      if (kind == BmpKind::Rle8) {
        line.insert(line.end(), {1, index});  // a run of one
      } else if (indexed) {
        line.push_back(index);
      } else {
        line.insert(line.end(), {c.b, c.g, c.r});
        if (kind == BmpKind::Bgra32) line.push_back(0xFF);
      }
    }
    if (kind == BmpKind::Rle8) {
      line.insert(line.end(), {0, 0});  // end of line
    } else {
      line.resize(rowBytes, 0);
    }
    bmp.insert(bmp.end(), line.begin(), line.end());
  }
  if (kind == BmpKind::Rle8) {
    bmp.insert(bmp.end(), {0, 1});  // end of bitmap
    // Marks the data as run-length encoded and replaces the sizes computed for plain rows, since
    // the encoded length is known only now.
    PutLE32(bmp, 30, 1);
    PutLE32(bmp, 34, static_cast<std::uint32_t>(bmp.size() - pixelOffset));
    PutLE32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
  }
  return bmp;
}

bool WriteWholeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open also gives false, because the stream stays in its failed state through write and
  // flush.
  return static_cast<bool>(out.flush());
}

Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives the same empty result as an empty file.
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace lvxtest
