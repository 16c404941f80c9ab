/*
 * Picks out the log lines that contain a known error mark, in the order of the log.
 */
#include "tests/support/GLErrorLines.h"

#include <sstream>

namespace lvxtest {

std::vector<std::string> GLErrorLines(const std::string& log) {
  std::vector<std::string> found;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    for (const char* mark :
         {"OpenGL Error", "had error:", "No Current Rendering Context", "no rendering context"})
      if (line.find(mark) != std::string::npos) {
        found.push_back(line);
        // A line with two marks is listed once.
        break;
      }
  return found;
}

}  // namespace lvxtest
