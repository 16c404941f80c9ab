/*
 * Lower-cases what std::filesystem calls the extension: "a.tar.GZ" gives ".gz", and ".profile"
 * gives "" as a leading-dot name.
 */
#include "core/FileExtension.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

std::string LowerExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}
