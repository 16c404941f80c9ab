#include "scene/MD2EdgeArrays.h"

#include "platform/GL.h"

void CMD2EdgeArrays::Clear() {
  positions.clear();
  normals.clear();
  texCoords.clear();
  lines.clear();
}

void CMD2EdgeArrays::AddVertex(const float position[3], const float normal[3], float s, float t) {
  positions.insert(positions.end(), position, position + 3);
  normals.insert(normals.end(), normal, normal + 3);
  texCoords.push_back(s);
  texCoords.push_back(t);
}

// The order and direction the polygon mode gives a triangle's edges: a line's
// last pixel, and the blending where edges meet, depend on them.
void CMD2EdgeArrays::AddTriangle(std::uint32_t first, std::uint32_t second, std::uint32_t third) {
  lines.insert(lines.end(), {third, first, first, second, second, third});
}

void CMD2EdgeArrays::Draw() const {
  if (lines.empty()) return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, positions.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
  glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
  glDrawElements(GL_LINES, static_cast<GLsizei>(lines.size()), GL_UNSIGNED_INT, lines.data());
  glPopClientAttrib();
  // The current normal and texture coordinate end as immediate mode leaves
  // them: those of the last vertex.
  glNormal3fv(&normals[normals.size() - 3]);
  glTexCoord2fv(&texCoords[texCoords.size() - 2]);
}

CMD2EdgeArrays& SharedEdgeArrays() {
  static CMD2EdgeArrays arrays;
  return arrays;
}
