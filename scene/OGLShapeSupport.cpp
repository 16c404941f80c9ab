/*
 * Compiles GLU quadric geometry into display lists, one filled and one in lines, with a single
 * quadric made on first use. An object receives only the list numbers, so several objects can draw
 * from the same pair.
 */
#include "scene/OGLShapeSupport.h"

#include "scene/OGLObject.h"

void UseShapeLists(COGLObject& object, const ShapeLists& lists) {
  object.solidList = lists.solid;
  object.pickList = lists.solid;
  object.wireframeList = lists.wireframe;
}

GLUquadric* SharedQuadric() {
  static GLUquadric* quadric = nullptr;
  if (quadric == nullptr) quadric = gluNewQuadric();
  return quadric;
}

unsigned int BuildQuadricList(GLenum drawStyle, void (*geometry)(GLUquadric*)) {
  const unsigned int list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  GLUquadric* quadric = SharedQuadric();
  // The quadric is shared and keeps its last settings, so each list sets them anew.
  gluQuadricDrawStyle(quadric, drawStyle);
  gluQuadricNormals(quadric, GLU_SMOOTH);
  gluQuadricTexture(quadric, GL_TRUE);
  geometry(quadric);
  glEndList();
  return list;
}

ShapeLists BuildQuadricLists(void (*geometry)(GLUquadric*)) {
  ShapeLists lists;
  lists.solid = BuildQuadricList(GLU_FILL, geometry);
  lists.wireframe = BuildQuadricList(GLU_LINE, geometry);
  return lists;
}
