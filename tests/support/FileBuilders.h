#pragma once
// Builders for the outside files the program reads: pak archives, 8-bit PCX
// pictures and BMP pictures, in memory or written to a temporary file. They
// are plain C++ so the fuzz seed makers can use them too.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestEnvironment.h"

namespace lvxtest {

using Bytes = std::vector<std::uint8_t>;

void PutLE16(Bytes& bytes, std::size_t at, std::uint16_t value);
void PutLE32(Bytes& bytes, std::size_t at, std::uint32_t value);

// ---- pak archives
struct PakItem {
  std::string name;  // copied into the 56-byte name field, cut at 56 bytes
  Bytes data;
};
// "PACK", the items' data one after the other from offset 12, then the
// directory of 64-byte records.
Bytes BuildPak(const std::vector<PakItem>& items);
// A pak of only a header and then `rest`; for broken archives.
Bytes PakHeader(std::int32_t dirOffset, std::int32_t dirLength, const Bytes& rest = {});
// Offset of the directory of an archive made by BuildPak.
std::uint32_t PakDirectoryOffset(const Bytes& pak);

// ---- PCX pictures (8 bits, one plane, 256 colours)
using PcxPalette = std::array<std::uint8_t, 768>;  // red, green, blue per index
// Index i gets a colour no other index has.
PcxPalette DistinctPalette();
// Run-length encoding of a stream of indices (runs of at most 63; single
// indices below 0xC0 stored as themselves).
Bytes EncodePCXRuns(const Bytes& indices);
// The 128-byte header with xmax = width - 1 and ymax = height - 1.
Bytes PCXHeader(int width, int height);
// Header, the encoded rows (width x height indices, top row first), the
// marker byte 0x0C and the palette.
Bytes BuildPCX(int width, int height, const Bytes& indices, const PcxPalette& palette);
// Header, the given run bytes as they stand, then the palette (no marker).
Bytes BuildRawPCX(int width, int height, const Bytes& runs, const PcxPalette& palette);

// ---- BMP pictures
struct Rgb {
  std::uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};
// Colour of pixel (x, y), y counted from the top.
using PixelFunction = std::function<Rgb(int x, int y)>;
enum class BmpKind { Bgr24BottomUp, Bgr24TopDown, Bgra32, Palette8, Rle8 };
// A BMP of the given kind, uncompressed but for Rle8. Palette8 and Rle8 take
// the colours of the pixels in order of appearance (at most 256).
Bytes BuildBMP(int width, int height, const PixelFunction& pixel,
               BmpKind kind = BmpKind::Bgr24BottomUp);
// A colour pattern that differs in every pixel of small pictures.
Rgb PatternPixel(int x, int y);

// ---- files
// False when the file cannot be written completely.
bool WriteWholeFile(const std::string& path, const Bytes& bytes);
Bytes ReadWholeFile(const std::string& path);
// Writes bytes to a fresh file in the test program's folder; returns its path.
// (Inline so that programs without the test main can use the rest.)
inline std::string WriteTempFile(const std::string& name, const Bytes& bytes) {
  const std::string path = TempPath(name);
  WriteWholeFile(path, bytes);
  return path;
}

}  // namespace lvxtest
