#pragma once
// A named run of consecutive key frames of an MD2 model.
#include <cstdint>
#include <string>
#include <utility>

class COGLMD2Animation {
 public:
  COGLMD2Animation(std::string name, std::int32_t firstFrame)
      : name(std::move(name)), firstFrame(firstFrame) {}
  virtual ~COGLMD2Animation() = default;

  std::string name;  // the common name of its frames, at most 16 characters
  std::int32_t firstFrame = 0;
  std::int32_t frameCount = 0;
  float fps = 0.0f;  // the rate the game's animation list gives; 0 when none does
};
