#pragma once
// Writes a 24-bit bottom-up picture to a file in the format its name gives:
// PNG, JPEG (".jpg", ".jpeg"), TGA, WebP where Qt has the plugin, BMP for
// ".bmp" and any other name. The picture goes to a temporary file that
// replaces the target only once it is complete, so a failed write leaves an
// existing file as it was.
#include <cstdint>
#include <string>

enum class PictureWrite { Written, OpenFailed, WriteFailed };

PictureWrite WritePictureFile(const std::string& path, int width, int height,
                              const std::uint8_t* bits);
// False when the format path names needs an image plugin this system lacks.
bool CanWritePictureFormat(const std::string& path);
