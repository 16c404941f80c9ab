#pragma once
// An off-screen colour + depth framebuffer object of a fixed size, bound while
// it lives; the binding before it is restored when it goes. The context that
// is current at construction must stay current for its lifetime.
#include <cstdint>
#include <vector>

class CFramebuffer {
 public:
  CFramebuffer(int width, int height);
  ~CFramebuffer();
  CFramebuffer(const CFramebuffer&) = delete;
  CFramebuffer& operator=(const CFramebuffer&) = delete;

  bool IsComplete() const { return complete; }
  int Width() const { return width; }
  int Height() const { return height; }
  // The whole picture as 24-bit BGR rows, bottom row first, padded to 4 bytes.
  std::vector<std::uint8_t> ReadBGR() const;

 private:
  int width, height;
  unsigned int framebuffer = 0, colour = 0, depth = 0;
  int previous = 0;
  bool complete = false;
};
