#pragma once
// The scene's background image: the stretched copy kept for the "Stretch" mode.
// The scene's LoadBackgroundImage, ClearBackgroundImage and
// RenderBackgroundImage live in OGLBackgroundImage.cpp.
#include <cstdint>
#include <vector>

// A 24-bit picture in the program's form (BGR, bottom row first, rows padded to
// 4 bytes), the size of the viewport that drew the background last.
struct CStretchedBackground {
  CStretchedBackground(int width, int height);

  // Fills the picture from src (srcWidth x srcHeight, same form), each target
  // pixel taking the source pixel it falls on.
  void StretchFrom(const std::uint8_t* src, int srcWidth, int srcHeight);

  int width;
  int height;
  std::vector<std::uint8_t> bits;
};
