#pragma once
#include <string>

// The extension of path with its dot, in lower case ("" when there is none),
// for choosing a reader by file type without regard to case.
std::string LowerExtension(const std::string& path);
