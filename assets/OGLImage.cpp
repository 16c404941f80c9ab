/*
 * Turns picture files and archive entries into one stored bitmap, and writes such pixels back out
 * as BMP. Each load picks a decoder by extension, decodes into a temporary CDIBitmap and hands
 * that to StoreDecoded, which fixes the final size and sets bits. PCX is decoded here; the other
 * formats go to the platform's readers. Loads report failure with a message box and return 0,
 * while WriteBMP throws CFileException. keepAlpha has to be set before a load, since StoreDecoded
 * reads it.
 */
#include "assets/OGLImage.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <vector>

#include "platform/LoadFailure.h"
#include "platform/MessageBox.h"
#include "platform/OutsideFile.h"
#include "platform/PictureFile.h"

namespace {

constexpr long kPcxHeaderBytes = 128;
constexpr long kPcxPaletteBytes = 768;
constexpr int kTextureSizes[] = {2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};

const char* const kCouldNotLoad = "Could not load Bitmap.";
const char* const kProcessingError = "An error occured while processing the bitmap.";

// The most indices that n bytes of run-length data can give: a run of at most
// 63 takes two bytes.
std::int64_t MostPixelsFrom(std::int64_t n) { return n / 2 * 63 + n % 2; }

bool ReadAt(std::FILE* file, long offset, void* to, std::size_t count) {
  return std::fseek(file, offset, SEEK_SET) == 0 && std::fread(to, 1, count, file) == count;
}

long FileLength(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

// Memory for a file's real bytes may still run out; that is a failed load.
bool TryResize(std::vector<std::uint8_t>& bytes, std::size_t size) {
  // Turns the exception into a false result, so callers can handle lack of memory like any other
  // unreadable picture.
  try {
    bytes.resize(size);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Run-length decoding of [from, end) into exactly indices.size() palette
// indices; false when the data ends first.
bool DecodeRuns(const std::uint8_t* from, const std::uint8_t* end,
                std::vector<std::uint8_t>& indices) {
  std::uint8_t* to = indices.data();
  std::uint8_t* const last = to + indices.size();
  while (to < last) {
    if (from == end) return false;
    const std::uint8_t c = *from++;
    // Both top bits set mark a run whose low six bits are the count: C5 07 gives five 7s. Any
    // other byte is an index itself, so indices from C0 upwards can only come from a run, as in C1
    // FF for a single 255.
    if ((c & 0xC0) != 0xC0) {
      *to++ = c;
      continue;
    }
    if (from == end) return false;
    const std::uint8_t value = *from++;
    // A run longer than the room left is cut at the last index, so it cannot write past the
    // buffer. A count of 0 writes nothing but still uses up two bytes, so the loop always advances
    // towards end.
    to = std::fill_n(to, std::min<std::ptrdiff_t>(c & 0x3F, last - to), value);
  }
  return true;
}

std::uint16_t Little16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Bytes [offset, offset + length) of file, which must lie inside it; false
// (and nothing read) otherwise.
bool ReadEntry(std::FILE* file, long offset, long length, std::vector<std::uint8_t>& entry) {
  const long fileLength = file == nullptr ? -1 : FileLength(file);
  // Length is compared with what remains after offset, because offset + length could overflow a
  // long. In a file of 1000 bytes, offset 900 allows at most 100. The comparisons must come before
  // TryResize, so that a false length never leads to an allocation. The file's position is left
  // moved.
  return fileLength >= 0 && offset >= 0 && length > 0 && offset <= fileLength &&
         length <= fileLength - offset && TryResize(entry, static_cast<std::size_t>(length)) &&
         ReadAt(file, offset, entry.data(), entry.size());
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char above 127 can become.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The size a PCX header claims, the minimum coordinates taken to be 0 and
// the sizes wrapping as 16-bit numbers.
int PcxWidth(const std::vector<std::uint8_t>& entry) {
  // Stored 255 means width 256, and stored 65535 wraps to 0, which LoadPCX refuses. The entry must
  // hold at least 12 bytes for the two size fields; both callers have checked for the 128-byte
  // header by then.
  return static_cast<std::uint16_t>(Little16(&entry[8]) + 1);
}
int PcxHeight(const std::vector<std::uint8_t>& entry) {
  return static_cast<std::uint16_t>(Little16(&entry[10]) + 1);
}

// Writes the lowest byte first whatever the host's order: 54 in four bytes becomes 36 00 00 00.
void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

// The path and snapSizes are stored first because LoadBMP and LoadReaderFile open the member path
// and StoreDecoded reads snapSizes. An extension of no known picture returns 0 without a message.
int COGLImage::Load(const std::string& filePath, bool snap) {
  path = filePath;
  const std::filesystem::path file(filePath);
  name = file.stem().string();
  snapSizes = snap;
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension != ".bmp" && extension != ".pcx" && ReaderFormat(extension) == nullptr) return 0;
  // A FIFO or device named like a picture is said to be one; other files
  // that cannot be read give the picture's own message.
  CLoadFailure refusal;
  if (!IsOutsideFileReadable(filePath, refusal) && refusal.textNamesFile) {
    ReportLoadFailure(refusal);
    return 0;
  }
  if (extension == ".bmp") return LoadBMP();
  if (const char* format = ReaderFormat(extension)) return LoadReaderFile(format);
  std::FILE* pcx = OpenOutsideFile(filePath, refusal);
  if (pcx == nullptr) return 0;
  std::vector<std::uint8_t> entry;
  const long length = FileLength(pcx);
  // The result is kept in a flag so that the file is closed on success and failure alike. A file
  // under 128 + 768 = 896 bytes is not read at all.
  const bool read =
      length >= kPcxHeaderBytes + kPcxPaletteBytes && ReadEntry(pcx, 0, length, entry);
  std::fclose(pcx);
  if (!read) {
    AfxMessageBox(kCouldNotLoad);
    return 0;
  }
  return LoadPCX(entry);
}

// The file stays open and belongs to the caller. Only the name is set; path keeps its earlier
// value.
int COGLImage::LoadFromPak(std::FILE* file, long offset, long length, bool snap,
                           const std::string& extension) {
  name = "from .pak";
  std::vector<std::uint8_t> entry;
  if (!ReadEntry(file, offset, length, entry)) {
    AfxMessageBox(kCouldNotLoad);
    return 0;
  }
  return LoadFromBytes(entry, snap, extension);
}

int COGLImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes, bool snap,
                             const std::string& extension) {
  snapSizes = snap;
  // ReaderFormat knows lower-case extensions only, hence Lower. Anything it does not recognise is
  // decoded as PCX.
  if (const char* format = ReaderFormat(Lower(extension))) return LoadReaderBytes(bytes, format);
  return LoadPCX(bytes);
}

std::int64_t COGLImage::DecodedBytes(const std::vector<std::uint8_t>& bytes,
                                     const std::string& extension) {
  int width = 0, height = 0;
  const std::string lower = Lower(extension);
  const char* format = lower == ".bmp" ? "bmp" : ReaderFormat(lower);
  if (format != nullptr) {
    if (!PictureSize(bytes.data(), bytes.size(), format, width, height)) return -1;
  } else {
    if (bytes.size() < static_cast<std::size_t>(kPcxHeaderBytes)) return -1;
    width = PcxWidth(bytes);
    height = PcxHeight(bytes);
  }
  // Multiplied in 64 bits: a PCX header can claim 65535 by 65535, which at three bytes a pixel is
  // over 12 billion bytes.
  return std::int64_t{RowBytes(width)} * height;
}

int COGLImage::NearestTextureSize(int n) {
  if (n >= 1024) n = 1024;
  int best = kTextureSizes[0];
  for (int size : kTextureSizes) {
    // The sizes ascend and the comparison is strict, so a tie goes to the smaller one: 96 is 32
    // away from both 64 and 128 and gives 64, while 97 gives 128. Zero and negative values give 2.
    if (std::abs(size - n) < std::abs(best - n)) best = size;
  }
  return best;
}

int COGLImage::RowBytes(int width) { return CDIBitmap::RowBytes(width); }

int COGLImage::LoadBMP() {
  CDIBitmap decoded;
  if (!LoadBitmapFile(path, decoded)) {
    AfxMessageBox(kCouldNotLoad);
    return 0;
  }
  return StoreDecoded(decoded);
}

int COGLImage::LoadReaderFile(const char* format) {
  CDIBitmap decoded;
  if (!LoadPictureFile(path, format, decoded)) {
    AfxMessageBox(kCouldNotLoad);
    return 0;
  }
  return StoreDecoded(decoded);
}

int COGLImage::LoadReaderBytes(const std::vector<std::uint8_t>& entry, const char* format) {
  CDIBitmap decoded;
  if (entry.empty() || !DecodePicture(entry.data(), entry.size(), format, decoded)) {
    AfxMessageBox(kCouldNotLoad);
    return 0;
  }
  return StoreDecoded(decoded);
}

int COGLImage::LoadPCX(const std::vector<std::uint8_t>& entry) {
  const auto fail = [] {
    AfxMessageBox(kCouldNotLoad);
    return 0;
  };
  // The header must claim no more pixels than the bytes can give, before
  // anything is allocated for them.
  const long length = static_cast<long>(entry.size());
  // This guard also covers the reads of the size fields and the palette pointer, which counts 768
  // bytes back from the end.
  if (length < kPcxHeaderBytes + kPcxPaletteBytes) return fail();
  const int w0 = PcxWidth(entry);
  const int h0 = PcxHeight(entry);
  const std::int64_t pixels = std::int64_t{w0} * h0;
  // Five bytes can give at most 2 * 63 + 1 = 127 indices, so a tiny file that claims a huge
  // picture is refused here.
  if (pixels == 0 || pixels > MostPixelsFrom(length - kPcxHeaderBytes) ||
      !CDIBitmap::IsSizeAllowed(w0, h0)) {
    return fail();
  }

  std::vector<std::uint8_t> indices;
  if (!TryResize(indices, static_cast<std::size_t>(pixels)) ||
      !DecodeRuns(entry.data() + kPcxHeaderBytes, entry.data() + entry.size(), indices)) {
    return fail();
  }
  // The palette (red, green, blue) in the stored order of blue, green, red.
  const std::uint8_t* palette = entry.data() + entry.size() - kPcxPaletteBytes;
  std::uint8_t bgr[256][3];
  for (int i = 0; i < 256; ++i) {
    bgr[i][0] = palette[3 * i + 2];
    bgr[i][1] = palette[3 * i + 1];
    bgr[i][2] = palette[3 * i];
  }

  CDIBitmap decoded;
  if (!decoded.Create(w0, h0)) return fail();
  const std::uint8_t* index = indices.data();
  for (int row = 0; row < h0; ++row) {
    std::uint8_t* pixel = decoded.Row(h0 - 1 - row);  // the top row is stored last
    // Indices run from the top row down without padding, whereas stored rows may be padded, so
    // each row's address is asked for anew. An index is one byte, so it cannot leave the 256
    // colours.
    for (int x = 0; x < w0; ++x, pixel += 3) std::memcpy(pixel, bgr[*index++], 3);
  }
  return StoreDecoded(decoded);
}

// Width and height snap separately, so proportions can change: 300 by 200 becomes 256 by 256.
int COGLImage::StoreDecoded(const CDIBitmap& decoded) {
  width = snapSizes ? NearestTextureSize(decoded.Width()) : decoded.Width();
  height = snapSizes ? NearestTextureSize(decoded.Height()) : decoded.Height();
  // Cleared before bitmap is created again, so that a failure leaves null and not a pointer to the
  // former pixels.
  bits = nullptr;
  if (!bitmap.Create(width, height) || !bitmap.StretchFrom(decoded)) {
    AfxMessageBox(kProcessingError);
    return 0;
  }
  if (!keepAlpha) bitmap.DropAlpha();
  // Taken last, when nothing further here alters bitmap.
  bits = bitmap.Bits();
  return 1;
}

// The caller supplies rows already padded and keeps ownership of the file, which is flushed but
// not closed.
void WriteBMP(int width, int height, const std::uint8_t* bits, std::FILE* file) {
  // The file's size fields are 32 bits wide.
  const std::int64_t rowBytes = (std::int64_t{width} * 3 + 3) & ~std::int64_t{3};
  if (file == nullptr || bits == nullptr || width <= 0 || height <= 0 ||
      54 + rowBytes * height > std::int64_t{UINT32_MAX}) {
    throw CFileException("The picture cannot be written as a bitmap file.");
  }
  const auto imageSize = static_cast<std::uint32_t>(rowBytes * height);
  std::vector<std::uint8_t> headers;
  headers.reserve(54);
  headers.push_back('B');
  headers.push_back('M');
  PutLittle(headers, 54 + imageSize, 4);
  PutLittle(headers, 0, 2);
  PutLittle(headers, 0, 2);
  PutLittle(headers, 54, 4);
  PutLittle(headers, 40, 4);
  PutLittle(headers, static_cast<std::uint32_t>(width), 4);
  // A positive height tells BMP readers that the bottom row comes first, which is the order of
  // bits, so the pixels go out unchanged.
  PutLittle(headers, static_cast<std::uint32_t>(height), 4);
  PutLittle(headers, 1, 2);
  PutLittle(headers, 24, 2);
  for (std::uint32_t field : {0u, imageSize, 0u, 0u, 0u, 0u}) PutLittle(headers, field, 4);
  // Buffered write errors show up only when flushing, so flush here.
  if (std::fwrite(headers.data(), 1, headers.size(), file) != headers.size() ||
      std::fwrite(bits, 1, imageSize, file) != imageSize || std::fflush(file) != 0) {
    throw CFileException("An error occurred while writing the bitmap file.");
  }
}
