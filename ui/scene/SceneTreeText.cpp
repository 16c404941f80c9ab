/*
 * Counts UTF-8 lead bytes and cuts before the 51st, so 60 two-byte letters come back as their
 * first 100 bytes.
 */
#include "ui/scene/SceneTreeText.h"

namespace {
constexpr int kMaxCharacters = 50;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string SceneTreeText(const std::string& name) {
  int characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (IsContinuationByte(name[i])) continue;
    if (characters == kMaxCharacters) return name.substr(0, i);
    ++characters;
  }
  return name;
}
