#pragma once
// A game's animation list for a model, kept as text beside it (NAME.anm for
// NAME.md2): one record "name first last fps" per line, frames counted from
// 0 and inclusive, "//" starting a comment. Records need not follow the frame
// order and may overlap.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct CMD2AnmRecord {
  std::string name;
  std::int32_t first = 0;
  std::int32_t count = 0;
  float fps = 0.0f;  // 0 for a still pose
};

struct CMD2AnmList {
  std::vector<CMD2AnmRecord> records;  // in file order; a repeated name keeps its first
  std::vector<std::string> skipped;    // one line for the log per record left out
};

// Larger files are no animation list; nothing of them is read.
constexpr std::size_t kMD2AnmMaxBytes = std::size_t{1} << 20;
// A longer name is not a real animation's and would not fit the page's list.
constexpr std::size_t kMD2AnmMaxName = 64;

// The records of text for a model of frameCount frames; a malformed line or a
// range outside the frames is skipped with its reason.
CMD2AnmList ParseMD2Anm(std::string_view text, std::int32_t frameCount);
