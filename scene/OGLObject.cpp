/*
 * Draws a scene object by running a display list inside its transform, with material and optional
 * texture around it, and draws its selection box and axes. Render and RenderForPick share
 * ApplyTransform, so an object is picked where it is seen. Pick names come from one counter shared
 * by all objects. The drawing methods expect the modelview matrix to be current and leave it so,
 * with each push matched by a pop.
 */
#include "scene/OGLObject.h"

#include "assets/OGLTexture2D.h"
#include "platform/GL.h"

namespace {
// A static inside a function, so objects built during static initialisation can use it too.
// Counting starts at 1.
std::uint32_t& PickCounter() {
  static std::uint32_t counter = 1;
  return counter;
}
}  // namespace

CTransparencyScope::CTransparencyScope(bool on) : on(on) {
  if (!on) return;
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still depth tested but leave no depth, so something drawn later
  // behind them is not cut away.
  glDepthMask(GL_FALSE);
}

// Sets fixed values instead of restoring earlier ones, so scopes must not nest: the end of an
// inner one would also end the blending of the outer.
CTransparencyScope::~CTransparencyScope() {
  if (!on) return;
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

std::uint32_t COGLObject::NextPickName() { return PickCounter(); }

// Takes the counter's value, then advances it: the first object gets 1 and NextPickName gives 2
// from then on.
COGLObject::COGLObject() : pickName(PickCounter()++), textureMode(GL_MODULATE) {}

// OpenGL applies the last call first: a vertex is scaled, turned about z, y and x, and then moved.
// Swapping calls changes where objects stand.
void COGLObject::ApplyTransform() const {
  glTranslatef(position[0], position[1], position[2]);
  glRotatef(rotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(rotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(rotation[2], 0.0f, 0.0f, 1.0f);
  glScalef(scale[0], scale[1], scale[2]);
}

// Name 5 becomes 0x80000005 when hidden and 5 again when shown, so the number survives and
// repeated calls do no harm.
void COGLObject::SetPickable(bool pickable) {
  if (pickable)
    pickName &= ~PICK_HIDDEN_BIT;
  else
    pickName |= PICK_HIDDEN_BIT;
}

void COGLObject::ApplyMaterial() const {
  glMaterialf(GL_FRONT, GL_SHININESS, shininess);
  glMaterialfv(GL_FRONT, GL_SPECULAR, specular);
  glMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
  glMaterialfv(GL_FRONT, GL_AMBIENT, ambient);
  glMaterialfv(GL_FRONT, GL_EMISSION, emission);
}

void COGLObject::BindTexture() const {
  glBindTexture(GL_TEXTURE_2D, texture->textureName);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(textureMode));
}

// Starts from identity, so nothing left in the texture matrix mixes in. Each call needs a
// PopTextureMatrix, or the texture stack fills up.
void COGLObject::PushTextureMatrix(const float translate[3], const float scaleBy[3]) const {
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(translate[0], translate[1], translate[2]);
  glRotatef(textureRotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(textureRotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(textureRotation[2], 0.0f, 0.0f, 1.0f);
  glScalef(scaleBy[0], scaleBy[1], scaleBy[2]);
  // Lists run with the modelview matrix current, so matrix calls inside them
  // move geometry, never texture coordinates.
  glMatrixMode(GL_MODELVIEW);
}

void COGLObject::PopTextureMatrix() {
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void COGLObject::CallListWithMaterial(unsigned int list, std::uint32_t renderFlags) {
  if (!(renderFlags & RENDER_MATERIAL)) {
    // Colour and material stay as the caller left them (the shadow pass).
    glCallList(list);
    return;
  }
  ApplyMaterial();
  if (texture == nullptr) {
    glCallList(list);
    return;
  }
  glEnable(GL_TEXTURE_2D);
  BindTexture();
  PushTextureMatrix(texturePosition, textureScale);
  glCallList(list);
  // Texturing is switched off again because objects without a texture do not do so themselves.
  glDisable(GL_TEXTURE_2D);
  PopTextureMatrix();
}

void COGLObject::Render(std::uint32_t renderFlags) {
  if (!visible) return;
  const CTransparencyScope transparency(transparent);
  glPushMatrix();
  ApplyTransform();
  // Without the wireframe flag the solid list is used, also for flags of 0 as in the shadow pass.
  const unsigned int list = (renderFlags & RENDER_WIREFRAME) ? wireframeList : solidList;
  CallListWithMaterial(list, renderFlags);
  if (renderFlags & RENDER_AXES) RenderAxes();
  glPopMatrix();
}

void COGLObject::RenderForPick() {
  if (pickName & PICK_HIDDEN_BIT) return;
  // glLoadName replaces the top of the name stack, so the caller must have pushed a name first.
  glLoadName(pickName);
  glPushMatrix();
  ApplyTransform();
  glCallList(pickList);
  glPopMatrix();
}

// The matrix is pushed here, before the caller applies the transform, so EndSelectionStyle undoes
// both. The attribute group covers the switches but not the colour, which stays changed
// afterwards.
void COGLObject::BeginSelectionStyle() {
  glPushMatrix();
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  glDisable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  glColor3f(1.0f, 1.0f, 1.0f);
}

void COGLObject::EndSelectionStyle() {
  glPopAttrib();
  glPopMatrix();
}

void COGLObject::DrawBoxOutline(const float lo[3], const float hi[3]) {
  const float x0 = lo[0], y0 = lo[1], z0 = lo[2];
  const float x1 = hi[0], y1 = hi[1], z1 = hi[2];
  glBegin(GL_LINE_LOOP);
  glVertex3f(x1, y1, z1);
  glVertex3f(x0, y1, z1);
  glVertex3f(x0, y0, z1);
  glVertex3f(x1, y0, z1);
  glEnd();
  glBegin(GL_LINE_LOOP);
  glVertex3f(x1, y1, z0);
  glVertex3f(x1, y0, z0);
  glVertex3f(x0, y0, z0);
  glVertex3f(x0, y1, z0);
  glEnd();
  glBegin(GL_LINES);
  glVertex3f(x0, y0, z1);
  glVertex3f(x0, y0, z0);
  glVertex3f(x0, y1, z1);
  glVertex3f(x0, y1, z0);
  glVertex3f(x1, y0, z1);
  glVertex3f(x1, y0, z0);
  glVertex3f(x1, y1, z1);
  glVertex3f(x1, y1, z0);
  glEnd();
}

void COGLObject::RenderSelection() {
  if (!visible) return;
  BeginSelectionStyle();
  ApplyTransform();
  const float lo[3] = {-extents[0], -extents[1], -extents[2]};
  DrawBoxOutline(lo, extents);
  RenderAxes();
  EndSelectionStyle();
}

// The box is centred on the object's origin and unscaled; the scale comes in with the transform.
bool COGLObject::GetBounds(float min[3], float max[3]) const {
  for (int axis = 0; axis < 3; ++axis) {
    min[axis] = -extents[axis];
    max[axis] = extents[axis];
  }
  return true;
}

void COGLObject::RenderAxes() {
  // Each axis starts at the box's face and runs 0.2 outwards: with an extent of 1, red goes from 1
  // to 1.2. The object's scale stretches these lengths too.
  const float ex = extents[0], ey = extents[1], ez = extents[2];
  glBegin(GL_LINES);
  glColor3f(1.0f, 0.0f, 0.0f);
  glVertex3f(ex, 0.0f, 0.0f);
  glVertex3f(ex + 0.2f, 0.0f, 0.0f);
  glColor3f(0.0f, 1.0f, 0.0f);
  glVertex3f(0.0f, ey, 0.0f);
  glVertex3f(0.0f, ey + 0.2f, 0.0f);
  glColor3f(0.0f, 0.0f, 1.0f);
  glVertex3f(0.0f, 0.0f, ez);
  glVertex3f(0.0f, 0.0f, ez + 0.2f);
  glEnd();
}

void COGLObject::GetScale(float& x, float& y, float& z) {
  x = scale[0];
  y = scale[1];
  z = scale[2];
}

void COGLObject::SetScale(float x, float y, float z) {
  scale[0] = x;
  scale[1] = y;
  scale[2] = z;
}

void COGLObject::SetScaleX(float x) { scale[0] = x; }
void COGLObject::SetScaleY(float y) { scale[1] = y; }
void COGLObject::SetScaleZ(float z) { scale[2] = z; }
