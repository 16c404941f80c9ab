/*
 * Builds flat shapes from shared display lists and draws them either as one quad or as a fine
 * grid. Render picks between the two by the complex flag; the grid path generates its texture
 * coordinates, since its list holds none. Floor, ceiling and walls are the same plane, given a
 * quarter turn in their constructors, and the disk swaps in other lists. GetPlaneEquation lets
 * OpenGL compute the placed corners and derives from them the plane that shadows are projected
 * onto.
 */
#include "scene/OGLPlane.h"

#include "assets/OGLTexture2D.h"
#include "core/OGLMatrix.h"
#include "platform/GL.h"
#include "scene/OGLShapeSupport.h"

namespace {
// Makes the quad or its outline from the same four corners. Only the quad gets texture
// coordinates, running from 0 to 1 across the whole side.
unsigned int BuildPlaneList(GLenum mode) {
  const bool textured = mode == GL_QUADS;
  const unsigned int list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glBegin(mode);
  glNormal3f(0.0f, 0.0f, 1.0f);
  if (textured) glTexCoord2f(1.0f, 1.0f);
  glVertex3f(3.0f, 3.0f, 0.0f);
  if (textured) glTexCoord2f(0.0f, 1.0f);
  glVertex3f(-3.0f, 3.0f, 0.0f);
  if (textured) glTexCoord2f(0.0f, 0.0f);
  glVertex3f(-3.0f, -3.0f, 0.0f);
  if (textured) glTexCoord2f(1.0f, 0.0f);
  glVertex3f(3.0f, -3.0f, 0.0f);
  glEnd();
  glEndList();
  return list;
}

// 24 strips of 24 cells of 0.25 x 0.25 over -3..3, counter-clockwise from +z.
unsigned int BuildGridList() {
  const unsigned int list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  // Set once before the strips: the current normal holds for all vertices that follow.
  glNormal3f(0.0f, 0.0f, 1.0f);
  for (int r = -12; r < 12; ++r) {
    glBegin(GL_TRIANGLE_STRIP);
    for (int c = -12; c <= 12; ++c) {
      // The upper vertex comes before the lower one in each column, which gives the winding facing
      // +z. A strip has 25 columns, so 50 vertices; r = -12 covers y from -3 to -2.75.
      glVertex2f(c * 0.25f, (r + 1) * 0.25f);
      glVertex2f(c * 0.25f, r * 0.25f);
    }
    glEnd();
  }
  glEndList();
  return list;
}

struct PlaneLists {
  ShapeLists shape;
  unsigned int grid;
};

const PlaneLists& ThePlaneLists() {
  // Built when the first plane is constructed, so a GL context must be current by then; later
  // planes share the same list names.
  static const PlaneLists lists{{BuildPlaneList(GL_QUADS), BuildPlaneList(GL_LINE_LOOP)},
                                BuildGridList()};
  return lists;
}

void DiskGeometry(GLUquadric* quadric) { gluDisk(quadric, 0.0, 1.0, 20, 1); }

const ShapeLists& DiskLists() {
  static const ShapeLists lists = BuildQuadricLists(DiskGeometry);
  return lists;
}

void TranslateAndRotate(const float position[3], const float rotation[3]) {
  glTranslatef(position[0], position[1], position[2]);
  glRotatef(rotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(rotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(rotation[2], 0.0f, 0.0f, 1.0f);
}

struct PlaneCorners {
  COGLVector p1, p2, p3;
};

// Corners (1, 1), (-1, 1), (-1, -1) of the plane under the current modelview matrix.
PlaneCorners ReadCorners() {
  COGLMatrix m;
  glGetDoublev(GL_MODELVIEW_MATRIX, m.m);
  PlaneCorners corners;
  m.TransformPoint(corners.p1, COGLVector(1.0f, 1.0f, 0.0f));
  m.TransformPoint(corners.p2, COGLVector(-1.0f, 1.0f, 0.0f));
  m.TransformPoint(corners.p3, COGLVector(-1.0f, -1.0f, 0.0f));
  return corners;
}

COGLVector Difference(COGLVector a, const COGLVector& b) {
  a -= b;
  return a;
}

COGLVector CornerNormal(const PlaneCorners& c) {
  // For an unturned plane this is (2, 0, 0) x (0, 2, 0) = (0, 0, 4): it points out of the front
  // and is not of unit length.
  return CrossProduct(Difference(c.p1, c.p2), Difference(c.p2, c.p3));
}
}  // namespace

COGLPlane::COGLPlane() {
  const PlaneLists& lists = ThePlaneLists();
  UseShapeLists(*this, lists.shape);
  gridList = lists.grid;
  name = "Plane";
  extents[0] = 3.0f;
  extents[1] = 3.0f;
  extents[2] = 0.0f;
}

void COGLPlane::AddRotation(int axis, float angle) {
  // The loops bring the sum back into range: 0 - 90 is stored as 270, and 300 + 90 as 30.
  float value = rotation[axis] + angle;
  while (value >= 360.0f) value -= 360.0f;
  while (value < 0.0f) value += 360.0f;
  rotation[axis] = value;
}

void COGLPlane::Render(std::uint32_t flags) {
  if (!visible) return;
  if (complex)
    RenderComplex(flags);
  else
    COGLObject::Render(flags);
}

// Follows the steps of the base Render, but draws the grid whatever the wireframe flag says.
void COGLPlane::RenderComplex(std::uint32_t flags) {
  const CTransparencyScope transparency(transparent);
  glPushMatrix();
  ApplyTransform();
  if (flags & RENDER_MATERIAL) {
    ApplyMaterial();
    if (texture != nullptr)
      CallGridWithTexture();
    else
      glCallList(gridList);
  } else {
    glCallList(gridList);
  }
  if (flags & RENDER_AXES) RenderAxes();
  glPopMatrix();
}

// The grid has no texture coordinates: they are generated from x and y and
// mapped so that the texture repeats three times across each side.
void COGLPlane::CallGridWithTexture() {
  static const float sPlane[4] = {1.0f, 0.0f, 0.0f, 0.0f};
  static const float tPlane[4] = {0.0f, 1.0f, 0.0f, 0.0f};
  glEnable(GL_TEXTURE_2D);
  glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGenfv(GL_S, GL_OBJECT_PLANE, sPlane);
  glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
  glTexGenfv(GL_T, GL_OBJECT_PLANE, tPlane);
  glEnable(GL_TEXTURE_GEN_S);
  glEnable(GL_TEXTURE_GEN_T);
  BindTexture();
  // With a texture scale of 1 and no offset, s = 0.5 * x + 0.5, so x from -3 to 3 gives s from -1
  // to 2, and the middle repeat lies over x from -1 to 1.
  const float translate[3] = {texturePosition[0] + 0.5f * textureScale[0],
                              texturePosition[1] + 0.5f * textureScale[1], texturePosition[2]};
  const float scaleBy[3] = {0.5f * textureScale[0], 0.5f * textureScale[1], textureScale[2]};
  PushTextureMatrix(translate, scaleBy);
  glCallList(gridList);
  glDisable(GL_TEXTURE_2D);
  // Coordinate generation must end here, or it would override the texture coordinates of lists
  // drawn afterwards.
  glDisable(GL_TEXTURE_GEN_S);
  glDisable(GL_TEXTURE_GEN_T);
  PopTextureMatrix();
}

void COGLPlane::RenderSelection() {
  if (!visible) return;
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, 0.01f);
  COGLObject::RenderSelection();
  glPopMatrix();
}

void COGLPlane::GetScale(float& x, float& y, float& z) {
  x = scale[0];
  y = scale[1];
  z = 0.0f;
}

void COGLPlane::SetScale(float x, float y, float) {
  scale[0] = x;
  scale[1] = y;
  scale[2] = 1.0f;
}

void COGLPlane::SetScaleZ(float) { scale[2] = 1.0f; }

void COGLPlane::GetPlaneEquation(float out[4]) const {
  glPushMatrix();
  glLoadIdentity();
  TranslateAndRotate(position, rotation);
  COGLVector offset = CornerNormal(ReadCorners());
  // The raw normal has length 4, so it is brought to unit length before being cut down to the lift
  // distance.
  offset.Normalise();
  offset *= 0.001f;

  const float lifted[3] = {position[0] + offset.x, position[1] + offset.y, position[2] + offset.z};
  glLoadIdentity();
  TranslateAndRotate(lifted, rotation);
  const PlaneCorners corners = ReadCorners();
  const COGLVector n = CornerNormal(corners);
  out[0] = n.x;
  out[1] = n.y;
  out[2] = n.z;
  out[3] = -(n.x * corners.p1.x + n.y * corners.p1.y + n.z * corners.p1.z);
  glPopMatrix();
}

COGLFloor::COGLFloor() {
  name = "Floor";
  // A turn of -90 degrees about x takes the front from +z to +y, so the floor faces up; the
  // ceiling's opposite turn makes it face down.
  AddRotation(0, -90.0f);
}

COGLCeiling::COGLCeiling() {
  name = "Ceiling";
  AddRotation(0, 90.0f);
}

COGLRightWall::COGLRightWall() {
  name = "Right Wall";
  // The front turns from +z to -x, towards the middle of a room; the left wall faces +x.
  AddRotation(1, -90.0f);
}

COGLLeftWall::COGLLeftWall() {
  name = "Left Wall";
  AddRotation(1, 90.0f);
}

COGLDisk::COGLDisk() {
  // The plane constructor has already run, so this replaces the quad lists while the extents of 3
  // stay.
  UseShapeLists(*this, DiskLists());
  name = "Disk";
}

void COGLDisk::Render(std::uint32_t flags) { COGLObject::Render(flags); }
