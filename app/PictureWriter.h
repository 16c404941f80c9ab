#pragma once
// Writes a 24-bit bottom-up picture to a file: PNG for a name ending in ".png",
// BMP otherwise. The picture goes to a temporary file that replaces the target
// only once it is complete, so a failed write leaves an existing file as it was.
#include <cstdint>
#include <string>

enum class PictureWrite { Written, OpenFailed, WriteFailed };

PictureWrite WritePictureFile(const std::string& path, int width, int height,
                              const std::uint8_t* bits);
