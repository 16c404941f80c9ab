#pragma once
// The edges of a model's triangles as lines sent from vertex arrays: each
// triangle's three edges, those shared with a neighbour kept twice, in the
// triangle's own order, so the lines are the ones the polygon mode GL_LINE
// draws from the triangles, pixel for pixel.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMD2EdgeArrays {
 public:
  // Starts a new set with room for the numbers given; what was added before
  // is dropped. The storage only grows, so a frame after the first allocates
  // nothing.
  void Begin(std::size_t maxVertices, std::size_t maxTriangles);
  // Vertices are numbered in the order they are added since Begin; at most
  // the numbers given to Begin may be added.
  void AddVertex(const float position[3], const float normal[3], float s, float t) {
    float* p = &positions[3 * vertexCount];
    float* n = &normals[3 * vertexCount];
    for (int axis = 0; axis < 3; ++axis) {
      p[axis] = position[axis];
      n[axis] = normal[axis];
    }
    texCoords[2 * vertexCount] = s;
    texCoords[2 * vertexCount + 1] = t;
    ++vertexCount;
  }
  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertexCount); }
  // The order and direction the polygon mode gives a triangle's edges: a
  // line's last pixel, and the blending where edges meet, depend on them.
  void AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
    std::uint32_t* l = &lines[lineIndexCount];
    l[0] = third;
    l[1] = first;
    l[2] = first;
    l[3] = second;
    l[4] = second;
    l[5] = third;
    lineIndexCount += 6;
  }
  // One glDrawElements(GL_LINES) over positions, normals and texture
  // coordinates; the current colour and client state are left as they were.
  void Draw() const;

 private:
  std::vector<float> positions, normals, texCoords;
  std::vector<std::uint32_t> lines;
  std::size_t vertexCount = 0, lineIndexCount = 0;
};

// The arrays every model fills for its draw: models draw one at a time, and
// nothing is kept from one draw to the next.
CMD2EdgeArrays& SharedEdgeArrays();
