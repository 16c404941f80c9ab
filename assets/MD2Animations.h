#pragma once
// A model's animations: the records of the game's animation list beside it
// when that names any, else the runs of consecutive frames of one name
// ("stand01", "stand02" -> "stand"); "<all>" over every frame comes last
// when there are two or more.
#include <cstdint>
#include <string>
#include <vector>

#include "assets/MD2AnmFile.h"

class CMD2File;
class COGLPakFile;

struct CMD2FrameRun {
  std::string name;
  std::int32_t first = 0;
  std::int32_t count = 0;
  float fps = 0.0f;  // the rate the game plays it at; 0 when the file gives none
};

std::vector<CMD2FrameRun> MD2Animations(const CMD2File& file, const CMD2AnmList& list = {});

// The animation list beside the model at path (an entry of pak, or a file
// when pak is null). Whatever is wrong with it goes to the log; what could
// not be read gives no records.
CMD2AnmList ReadMD2AnmBeside(const std::string& path, COGLPakFile* pak, std::int32_t frameCount);
