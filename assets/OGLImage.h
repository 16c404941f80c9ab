#pragma once
// A picture in the program's one in-memory form: 24-bit BGR, bottom row first,
// rows padded to a multiple of 4 bytes.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/DIBitmap.h"
#include "platform/Object.h"

class COGLImage : public CObject {
 public:
  COGLImage() = default;

  // BMP and PCX, and PNG, TGA and JPEG through the platform's image reader,
  // chosen by the extension without regard to case.
  int Load(const std::string& path, bool snapSizes);
  // A PCX picture in bytes [offset, offset + length) of file; extension
  // (".png", ".tga", ".jpg") names another format of picture.
  int LoadFromPak(std::FILE* file, long offset, long length, bool snapSizes,
                  const std::string& extension = ".pcx");
  // A PCX picture in memory, or another format named by extension (".png",
  // ".tga", ".jpg").
  int LoadFromBytes(const std::vector<std::uint8_t>& bytes, bool snapSizes,
                    const std::string& extension);
  // The memory the decoder's picture of these bytes takes, from the header
  // alone; -1 when the header says nothing readable.
  static std::int64_t DecodedBytes(const std::vector<std::uint8_t>& bytes,
                                   const std::string& extension);
  // The reader format name for a PNG, TGA or JPEG extension, else null.
  static const char* ReaderFormat(const std::string& extension);
  // True for the extensions of the pictures Load reads (lower case).
  static bool IsPictureExtension(const std::string& extension);
  static int NearestTextureSize(int n);
  // Bytes per row of a 24-bit picture of the given width (padded to 4).
  static int RowBytes(int width);

  bool snapSizes = false;
  // Whether a picture's opacity is kept (in bitmap) when it has any; set
  // before loading. Without it every picture is opaque.
  bool keepAlpha = false;
  int width = 0;
  int height = 0;
  std::string name;
  std::string path;
  CDIBitmap bitmap;              // owns the pixel memory
  std::uint8_t* bits = nullptr;  // into bitmap; null until a load succeeds

 protected:
  int LoadBMP();
  int LoadPCX(const std::vector<std::uint8_t>& entry);
  int LoadReaderFile(const char* format);
  int LoadReaderBytes(const std::vector<std::uint8_t>& entry, const char* format);

 private:
  // Sizes the stored picture and stretches the decoded one onto it.
  int StoreDecoded(const CDIBitmap& decoded);
};

// Thrown by WriteBMP when the file cannot be written.
class CFileException : public std::exception {
 public:
  explicit CFileException(std::string message) : message(std::move(message)) {}
  const char* what() const noexcept override { return message.c_str(); }

 private:
  std::string message;
};

// Writes a 24-bit bottom-up picture (rows padded to 4) as a BMP file.
void WriteBMP(int width, int height, const std::uint8_t* bits, std::FILE* file);
