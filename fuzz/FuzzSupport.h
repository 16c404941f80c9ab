#pragma once
// What the fuzz targets share: messages swallowed instead of shown, the debug
// log and scratch files in a private temporary folder.
#include <cstddef>
#include <cstdint>
#include <string>

namespace lvxfuzz {

// Swallows message boxes and puts the debug log into the scratch folder.
void QuietEnvironment();
// Writes the bytes to this process's scratch file with the given name and
// returns its path; readers that take a path read the input from there.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace lvxfuzz
