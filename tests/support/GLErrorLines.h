#pragma once
// The lines of a debug log that report an OpenGL error, or a GL call made
// without a context.
#include <string>
#include <vector>

namespace lvxtest {

std::vector<std::string> GLErrorLines(const std::string& log);

}  // namespace lvxtest
