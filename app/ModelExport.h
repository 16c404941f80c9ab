#pragma once
// Writes a model with its animations and current skin as glTF 2.0: a .glb
// holds everything; a .gltf has its buffer and skin beside it as NAME.bin and
// NAME.png (NAME with every character but letters, digits, '.', '-' and '_'
// made '_', so that the references need no escaping, which some readers do
// not undo). Every file goes through the atomic writer.
#include <string>
#include <vector>

class COGLMD2;
class COGLMD2Animation;

// The frames a second of each animation plays when its list gives no rate.
constexpr float kExportFramesPerSecond = 10.0f;

// True for the names the export can write (".glb", ".gltf").
bool IsModelExportName(const std::string& path);

// Writes the model with the animations given (each plays its frames in
// order); an empty string when it is written, otherwise the message that
// says why not, with no file left behind and any old one as it was.
std::string ExportModelFile(COGLMD2& model, const std::string& path,
                            const std::vector<const COGLMD2Animation*>& animations);

// Every animation of the model, in its order.
std::vector<const COGLMD2Animation*> AllAnimations(const COGLMD2& model);
