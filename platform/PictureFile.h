#pragma once
// The platform's bitmap loader: decodes a BMP file (any variant the installed
// image reader knows: palette, 16/24/32-bit, top-down, run-length encoded)
// into a 24-bit bitmap.
#include <string>

class CDIBitmap;

// False, with picture left empty, when the file is not a BMP, cannot be read
// or decoded, or when its header claims more than the file or a bitmap holds.
bool LoadBitmapFile(const std::string& path, CDIBitmap& picture);
