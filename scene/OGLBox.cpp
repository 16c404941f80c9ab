/*
 * Draws a cube from two display lists, one of filled quads and one of line loops, compiled from a
 * single face table. The lists are built once and shared by the boxes that are made.
 * RenderSelection redraws the quads as lines over the box.
 */
#include "scene/OGLBox.h"

#include "platform/GL.h"
#include "scene/OGLShapeSupport.h"

namespace {
struct BoxVertex {
  float s, t;
  float x, y, z;
};

struct BoxFace {
  float normal[3];
  BoxVertex vertices[4];
};

// Counter-clockwise seen from outside, so back-face culling removes hidden faces.
constexpr BoxFace kBoxFaces[] = {
    {{0, 0, 1}, {{1, 1, 1, 1, 1}, {0, 1, -1, 1, 1}, {0, 0, -1, -1, 1}, {1, 0, 1, -1, 1}}},
    {{0, 0, -1}, {{1, 1, 1, 1, -1}, {1, 0, 1, -1, -1}, {0, 0, -1, -1, -1}, {0, 1, -1, 1, -1}}},
    {{-1, 0, 0}, {{1, 1, -1, 1, 1}, {1, 0, -1, 1, -1}, {0, 0, -1, -1, -1}, {0, 1, -1, -1, 1}}},
    {{1, 0, 0}, {{1, 1, 1, 1, 1}, {0, 1, 1, -1, 1}, {0, 0, 1, -1, -1}, {1, 0, 1, 1, -1}}},
    {{0, 1, 0}, {{0, 0, -1, 1, -1}, {0, 1, -1, 1, 1}, {1, 1, 1, 1, 1}, {1, 0, 1, 1, -1}}},
    {{0, -1, 0}, {{0, 0, -1, -1, -1}, {1, 0, 1, -1, -1}, {1, 1, 1, -1, 1}, {0, 1, -1, -1, 1}}},
};

// Four vertices a face suit both modes: six quads, or six closed loops that draw each of the
// cube's twelve edges twice.
unsigned int BuildBoxList(GLenum mode) {
  const unsigned int list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  for (const BoxFace& face : kBoxFaces) {
    glBegin(mode);
    glNormal3fv(face.normal);
    for (const BoxVertex& v : face.vertices) {
      glTexCoord2f(v.s, v.t);
      glVertex3f(v.x, v.y, v.z);
    }
    glEnd();
  }
  glEndList();
  return list;
}

// Compiled on the first call, so a GL context must be current when the first box is constructed.
const ShapeLists& BoxLists() {
  static const ShapeLists lists{BuildBoxList(GL_QUADS), BuildBoxList(GL_LINE_LOOP)};
  return lists;
}
}  // namespace

COGLBox::COGLBox() {
  UseShapeLists(*this, BoxLists());
  name = "Box";
}

void COGLBox::RenderSelection() {
  if (!visible) return;
  glPushMatrix();
  glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
  glPolygonMode(GL_FRONT, GL_LINE);
  // Pulled towards the viewer so the edges win over the box's own faces.
  glEnable(GL_POLYGON_OFFSET_LINE);
  glPolygonOffset(-2.0f, 0.1f);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  glColor3f(1.0f, 1.0f, 1.0f);
  ApplyTransform();
  // The solid list is used because polygon offset acts on polygons drawn as lines, not on the
  // wireframe list's line loops.
  glCallList(solidList);
  RenderAxes();
  glDisable(GL_POLYGON_OFFSET_LINE);
  glPopAttrib();
  glPopMatrix();
}
