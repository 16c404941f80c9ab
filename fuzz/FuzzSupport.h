#pragma once
// What the fuzz targets share: messages swallowed instead of shown, the debug
// log and scratch files in a private temporary folder, and a QApplication on
// the offscreen platform for targets that fill widgets.
#include <cstddef>
#include <cstdint>
#include <string>

class CTreeCtrl;

namespace lvxfuzz {

// Swallows message boxes and puts the debug log into the scratch folder.
void QuietEnvironment();
// Creates the one QApplication of the process (offscreen, no display needed).
void StartOffscreenApplication();
// Writes the bytes to this process's scratch file with the given name and
// returns its path; readers that take a path read the input from there.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);
// Walks every item of the tree, so that children made on first need are made.
void WalkWholeTree(const CTreeCtrl& tree, void* parent = nullptr);

}  // namespace lvxfuzz
