/*
 * Turns the text of an animation list into records, one line at a time. Each line loses its
 * comment, is split at blanks, and then passes a chain of checks: shape, name length, frame range,
 * rate and repeated name. The first check that fails puts the line in skipped with its reason, and
 * reading goes on with the next line. Nothing is kept between calls.
 */
#include "assets/MD2AnmFile.h"

#include <charconv>
#include <cmath>
#include <unordered_set>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The views point into the caller's text, so they last only as long as it does.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t p = 0;
  while (p < line.size()) {
    while (p < line.size() && IsBlank(line[p])) ++p;
    const std::size_t start = p;
    while (p < line.size() && !IsBlank(line[p])) ++p;
    // Blanks at the end of a line leave p equal to start, which must not add an empty field.
    if (p > start) fields.push_back(line.substr(start, p - start));
  }
  return fields;
}

bool IsPrintable(std::string_view text) {
  for (const char c : text)
    if (static_cast<unsigned char>(c) < 0x21 || static_cast<unsigned char>(c) > 0x7e) return false;
  return true;
}

// Only a field used up to its last character counts, so "12x" fails, as does a number too large
// for the type. For a double, from_chars also takes "nan" and "inf", so the caller still has to
// test for those.
template <typename Number>
bool ParseWhole(std::string_view field, Number& value) {
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  return error == std::errc() && stop == end;
}

std::string Quoted(std::string_view line) {
  // Cutting first bounds the work and the log entry, however long the line is.
  constexpr std::size_t kShown = 80;
  std::string shown(line.substr(0, kShown));
  for (char& c : shown)
    if (c == '\t')
      c = ' ';
    else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
      c = '?';
  return "\"" + shown + (line.size() > kShown ? "...\"" : "\"");
}

}  // namespace

CMD2AnmList ParseMD2Anm(std::string_view text, std::int32_t frameCount) {
  CMD2AnmList list;
  if (text.size() > kMD2AnmMaxBytes) {
    list.skipped.push_back("animation list larger than " + std::to_string(kMD2AnmMaxBytes) +
                           " bytes");
    return list;
  }
  // Filled only after the other checks, so a refused line does not use up its name.
  std::unordered_set<std::string> names;
  std::size_t lineNumber = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank and comment lines count too, so the number matches what a text editor shows.
    ++lineNumber;
    if (const std::size_t comment = line.find("//"); comment != std::string_view::npos)
      line = line.substr(0, comment);
    const std::vector<std::string_view> fields = Fields(line);
    if (fields.empty()) continue;
    const auto skip = [&](const std::string& why) {
      list.skipped.push_back("line " + std::to_string(lineNumber) + " " + Quoted(line) + ": " +
                             why);
    };
    // Wider than the 32 bits kept: a number such as 3000000000 still parses and is refused for its
    // range. After that check both values fit the narrowing casts below.
    long long first = 0, last = 0;
    double fps = 0.0;
    if (fields.size() != 4 || !IsPrintable(fields[0]) || !ParseWhole(fields[1], first) ||
        !ParseWhole(fields[2], last) || !ParseWhole(fields[3], fps)) {
      skip("not a record \"name first last fps\"");
      continue;
    }
    if (fields[0].size() > kMD2AnmMaxName) {
      skip("name longer than " + std::to_string(kMD2AnmMaxName) + " characters");
      continue;
    }
    if (first < 0 || last < first || last >= frameCount) {
      skip("frames outside the model's " + std::to_string(frameCount));
      continue;
    }
    // The game gives its still poses ("dead1 29 29 0") a rate of 0.
    if (!std::isfinite(fps) || fps < 0.0 || fps > 1000.0) {
      skip("frame rate not a number from 0 to 1000");
      continue;
    }
    if (!names.insert(std::string(fields[0])).second) {
      skip("name given before");
      continue;
    }
    // Both ends are included, so "run 40 45" gives first 40 and count 6.
    list.records.push_back({std::string(fields[0]), static_cast<std::int32_t>(first),
                            static_cast<std::int32_t>(last - first + 1), static_cast<float>(fps)});
  }
  return list;
}
