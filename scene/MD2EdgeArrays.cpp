/*
 * Holds vertex arrays and line indices and draws them in one indexed OpenGL call. Begin must come
 * first, as it makes room and resets both counts; Draw then uses only the counted part. The
 * buffers grow and never shrink, so repeated use soon stops allocating.
 */
#include "scene/MD2EdgeArrays.h"

#include "platform/GL.h"

void CMD2EdgeArrays::Begin(std::size_t maxVertices, std::size_t maxTriangles) {
  // The three arrays grow together, so one size test serves them all.
  if (positions.size() < 3 * maxVertices) {
    positions.resize(3 * maxVertices);
    normals.resize(3 * maxVertices);
    texCoords.resize(2 * maxVertices);
  }
  // Three edges of two ends each make six indices per triangle: 100 triangles need 600.
  if (lines.size() < 6 * maxTriangles) lines.resize(6 * maxTriangles);
  vertexCount = 0;
  lineIndexCount = 0;
}

void CMD2EdgeArrays::Draw() const {
  // This also keeps vertexCount - 1 below from wrapping after a bare Begin.
  if (lineIndexCount == 0) return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_COLOR_ARRAY);
  glVertexPointer(3, GL_FLOAT, 0, positions.data());
  glNormalPointer(GL_FLOAT, 0, normals.data());
  glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
  glDrawElements(GL_LINES, static_cast<GLsizei>(lineIndexCount), GL_UNSIGNED_INT, lines.data());
  glPopClientAttrib();
  // The current normal and texture coordinate end as immediate mode leaves
  // them: those of the last vertex.
  glNormal3fv(&normals[3 * (vertexCount - 1)]);
  glTexCoord2fv(&texCoords[2 * (vertexCount - 1)]);
}

CMD2EdgeArrays& SharedEdgeArrays() {
  static CMD2EdgeArrays arrays;
  return arrays;
}
