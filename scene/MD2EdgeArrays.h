#pragma once
// The edges of a model's triangles as lines sent from vertex arrays: each
// triangle's three edges, those shared with a neighbour kept twice, in the
// triangle's own order, so the lines are the ones the polygon mode GL_LINE
// draws from the triangles, pixel for pixel.
#include <cstdint>
#include <vector>

class CMD2EdgeArrays {
 public:
  void Clear();
  // Vertices are numbered in the order they are added since Clear.
  void AddVertex(const float position[3], const float normal[3], float s, float t);
  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(positions.size() / 3); }
  void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third);
  // One glDrawElements(GL_LINES) over positions, normals and texture
  // coordinates; the current colour and client state are left as they were.
  void Draw() const;

 private:
  std::vector<float> positions, normals, texCoords;
  std::vector<std::uint32_t> lines;
};

// The arrays every model fills for its draw: models draw one at a time, and
// nothing is kept from one draw to the next.
CMD2EdgeArrays& SharedEdgeArrays();
