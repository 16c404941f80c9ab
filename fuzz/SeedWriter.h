#pragma once
// Writes named seed files into the folder a seed program is given.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/FileBuilders.h"

namespace lvxfuzz {

inline bool WriteSeed(const char* folder, const std::string& name, const lvxtest::Bytes& bytes) {
  std::filesystem::create_directories(folder);
  if (lvxtest::WriteWholeFile((std::filesystem::path(folder) / name).string(), bytes)) return true;
  std::fprintf(stderr, "cannot write seed %s\n", name.c_str());
  return false;
}

}  // namespace lvxfuzz
