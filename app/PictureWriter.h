#pragma once
// Writes a 24-bit bottom-up picture to a file in the format its name gives:
// PNG, JPEG (".jpg", ".jpeg"), TGA, WebP where Qt has the plugin, BMP for
// ".bmp" and any other name, through the atomic writer: a failed write leaves
// an existing file as it was.
#include <cstdint>
#include <string>

#include "app/AtomicFile.h"

using PictureWrite = FileWrite;

// On failure, reason (when given) gets the system's reason ("No space left on
// device"), or stays empty when none is known.
PictureWrite WritePictureFile(const std::string& path, int width, int height,
                              const std::uint8_t* bits, std::string* reason = nullptr);
// False when the format path names needs an image plugin this system lacks.
bool CanWritePictureFormat(const std::string& path);
