#pragma once
// The platform's picture loader: decodes a BMP file (and whatever else the
// installed image reader understands) into a 24-bit bitmap.
#include <string>

class CDIBitmap;

// False, with picture left empty, when the file cannot be read or decoded, or
// when its header claims a picture larger than a bitmap may be.
bool LoadPictureFile(const std::string& path, CDIBitmap& picture);
