/*
 * Compiles GLU quadrics into display lists, one set per kind of shape, made when the first such
 * shape is constructed and shared by the rest. The long shapes are modelled from z = 0 upward, so
 * the cylinder class replaces the base drawing and picking with versions that centre them; rod and
 * cone inherit these and supply only lists and sizes.
 */
#include "scene/OGLQuadricShapes.h"

#include "platform/GL.h"
#include "scene/OGLShapeSupport.h"

namespace {
void SphereGeometry(GLUquadric* quadric) { gluSphere(quadric, 1.0, 16, 16); }

void CylinderGeometry(GLUquadric* quadric) {
  gluCylinder(quadric, 0.1, 0.1, 2.0, 20, 1);
  glPushMatrix();
  // gluCylinder leaves its ends open. The disk at z = 0 is turned over so that its front faces
  // outward, down -z.
  glRotatef(180.0f, 0.0f, 1.0f, 0.0f);
  gluDisk(quadric, 0.0, 0.1, 20, 1);
  glPopMatrix();
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, 2.0f);
  gluDisk(quadric, 0.0, 0.1, 20, 1);
  glPopMatrix();
}

void RodGeometry(GLUquadric* quadric) { gluCylinder(quadric, 0.1, 0.1, 2.0, 20, 1); }

void ConeGeometry(GLUquadric* quadric) {
  // The tip is at z = 0 and the radius grows to 0.5 at z = 2, so only the wide end needs a cap.
  gluCylinder(quadric, 0.0, 0.5, 2.0, 20, 1);
  glPushMatrix();
  glTranslatef(0.0f, 0.0f, 2.0f);
  gluDisk(quadric, 0.0, 0.5, 20, 1);
  glPopMatrix();
}

const ShapeLists& SphereLists() {
  static const ShapeLists lists = BuildQuadricLists(SphereGeometry);
  return lists;
}
const ShapeLists& CylinderLists() {
  static const ShapeLists lists = BuildQuadricLists(CylinderGeometry);
  return lists;
}
const ShapeLists& RodLists() {
  static const ShapeLists lists = BuildQuadricLists(RodGeometry);
  return lists;
}
const ShapeLists& ConeLists() {
  static const ShapeLists lists = BuildQuadricLists(ConeGeometry);
  return lists;
}

void SetExtents(COGLObject& object, float x, float y, float z) {
  object.extents[0] = x;
  object.extents[1] = y;
  object.extents[2] = z;
}
}  // namespace

COGLSphere::COGLSphere() {
  UseShapeLists(*this, SphereLists());
  name = "Sphere";
}

COGLCylinder::COGLCylinder() : COGLCylinder(CylinderLists()) { name = "Cylinder"; }

COGLCylinder::COGLCylinder(const ShapeLists& lists) {
  UseShapeLists(*this, lists);
  // Half sizes as seen after centring, so the selection box, drawn with the plain object
  // transform, encloses the shape.
  SetExtents(*this, 0.1f, 0.1f, 1.0f);
}

void COGLCylinder::ApplyCentredTransform() const {
  glTranslatef(position[0], position[1], position[2]);
  glRotatef(rotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(rotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(rotation[2], 0.0f, 0.0f, 1.0f);
  // Placed between rotation and scale, the shift runs along the shape's own axis in scaled units:
  // with a z scale of 3 the list spans 0 to 6 and ends up at -3 to 3.
  glTranslatef(0.0f, 0.0f, -scale[2]);
  glScalef(scale[0], scale[1], scale[2]);
}

void COGLCylinder::Render(std::uint32_t flags) {
  if (!visible) return;
  const CTransparencyScope transparency(transparent);
  glPushMatrix();
  ApplyCentredTransform();
  CallListWithMaterial((flags & RENDER_WIREFRAME) ? wireframeList : solidList, flags);
  if (flags & RENDER_AXES) RenderAxes();
  glPopMatrix();
}

void COGLCylinder::RenderForPick() {
  if (pickName & PICK_HIDDEN_BIT) return;
  // Polygon state that the pick list may set is put back by the matching pop.
  glPushAttrib(GL_POLYGON_BIT);
  glLoadName(pickName);
  glPushMatrix();
  ApplyCentredTransform();
  glCallList(pickList);
  glPopMatrix();
  glPopAttrib();
}

COGLRod::COGLRod() : COGLCylinder(RodLists()) { name = "Rod"; }

COGLCone::COGLCone() : COGLCylinder(ConeLists()) {
  name = "Cone";
  extents[0] = 0.5f;
  extents[1] = 0.5f;
}
