#pragma once
// The platform's bitmap loader: decodes a BMP file (any variant the installed
// image reader knows: palette, 16/24/32-bit, top-down, run-length encoded),
// or a PNG, TGA or JPEG picture, into a 24-bit bitmap, with its opacity when
// it has pixels less than opaque.
#include <cstddef>
#include <cstdint>
#include <string>

class CDIBitmap;

// False, with picture left empty, when the file is not a BMP, cannot be read
// or decoded, or when its header claims more than the file or a bitmap holds.
bool LoadBitmapFile(const std::string& path, CDIBitmap& picture);

// The same for a PNG, TGA or JPEG picture, named by format ("png", "tga",
// "jpg"), from a file or from bytes in memory, under the same size budget.
bool LoadPictureFile(const std::string& path, const char* format, CDIBitmap& picture);
bool DecodePicture(const std::uint8_t* bytes, std::size_t size, const char* format,
                   CDIBitmap& picture);
// The size a picture's header claims ("bmp", "png", "tga", "jpg"), read
// without decoding it; false when the header cannot be read.
bool PictureSize(const std::uint8_t* bytes, std::size_t size, const char* format, int& width,
                 int& height);
