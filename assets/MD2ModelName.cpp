/*
 * Finds model names in a path's text alone, scanning back from its end and taking either slash as
 * separator.
 */
#include "assets/MD2ModelName.h"

namespace {
bool IsSeparator(char c) { return c == '/' || c == '\\'; }
}  // namespace

std::string MD2FileName(const std::string& path) {
  std::size_t start = path.size();
  while (start > 0 && !IsSeparator(path[start - 1])) --start;
  const std::string file = path.substr(start);
  const std::size_t dot = file.find_last_of('.');
  // A leading dot starts no extension: ".md2" stays whole.
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

std::optional<std::string> MD2ModelName(const std::string& path) {
  std::size_t end = path.size();  // the text from end on is cut off
  int separators = 0;
  for (std::size_t i = path.size(); i-- > 0;) {
    if (!IsSeparator(path[i])) continue;
    if (++separators == 2) {
      std::string folderName = path.substr(i + 1, end - i - 1);
      if (folderName != "medium") return folderName;
      // The separator before "medium" now ends the next folder up.
      separators = 1;
    }
    end = i;
  }
  // "rivet/tris.md2" ends here too: a folder needs a separator before it.
  return std::nullopt;
}
