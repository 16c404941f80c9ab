#pragma once
// What the primitive shapes share: their class-wide list pairs, the one GLU
// quadric of the program.
#include "platform/GL.h"

class COGLObject;

// The solid list doubles as the pick list.
struct ShapeLists {
  unsigned int solid = 0;
  unsigned int wireframe = 0;
};

void UseShapeLists(COGLObject& object, const ShapeLists& lists);

// Created on first use and kept for the whole run.
GLUquadric* SharedQuadric();

// Compiles one list drawing geometry with the shared quadric in the given
// draw style, smooth normals and generated texture coordinates.
unsigned int BuildQuadricList(GLenum drawStyle, void (*geometry)(GLUquadric*));
// The GLU_FILL and GLU_LINE lists of one quadric shape.
ShapeLists BuildQuadricLists(void (*geometry)(GLUquadric*));
