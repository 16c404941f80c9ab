#pragma once
// A model's animations: the runs of consecutive frames of one name
// ("stand01", "stand02" -> "stand"), and "<all>" over every frame when there
// are two runs or more.
#include <cstdint>
#include <string>
#include <vector>

class CMD2File;

struct CMD2FrameRun {
  std::string name;
  std::int32_t first = 0;
  std::int32_t count = 0;
};

std::vector<CMD2FrameRun> MD2Animations(const CMD2File& file);
