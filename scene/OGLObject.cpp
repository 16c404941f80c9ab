#include "scene/OGLObject.h"

#include "assets/OGLTexture2D.h"
#include "platform/GL.h"

namespace {
std::uint32_t& PickCounter() {
  static std::uint32_t counter = 1;
  return counter;
}
}  // namespace

std::uint32_t COGLObject::NextPickName() { return PickCounter(); }

COGLObject::COGLObject() : pickName(PickCounter()++), textureMode(GL_MODULATE) {}

void COGLObject::ApplyTransform() const {
  glTranslatef(position[0], position[1], position[2]);
  glRotatef(rotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(rotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(rotation[2], 0.0f, 0.0f, 1.0f);
  glScalef(scale[0], scale[1], scale[2]);
}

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
  glBindTexture(GL_TEXTURE_2D, texture->textureName);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, static_cast<GLint>(textureMode));
  glMatrixMode(GL_TEXTURE);
  glPushMatrix();
  glLoadIdentity();
  glTranslatef(texturePosition[0], texturePosition[1], texturePosition[2]);
  glRotatef(textureRotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(textureRotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(textureRotation[2], 0.0f, 0.0f, 1.0f);
  glScalef(textureScale[0], textureScale[1], textureScale[2]);
  // The list runs with the modelview matrix current, so matrix calls inside
  // it move geometry, never texture coordinates.
  glMatrixMode(GL_MODELVIEW);
  glCallList(list);
  glDisable(GL_TEXTURE_2D);
  glMatrixMode(GL_TEXTURE);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
}

void COGLObject::Render(std::uint32_t renderFlags) {
  if (!visible) return;
  if (transparent) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  glPushMatrix();
  ApplyTransform();
  const unsigned int list = (renderFlags & RENDER_WIREFRAME) ? wireframeList : solidList;
  CallListWithMaterial(list, renderFlags);
  if (renderFlags & RENDER_AXES) RenderAxes();
  glPopMatrix();
  if (transparent) {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
}

void COGLObject::RenderForPick() {
  if (pickName & PICK_HIDDEN_BIT) return;
  glLoadName(pickName);
  glPushMatrix();
  ApplyTransform();
  glCallList(pickList);
  glPopMatrix();
}

void COGLObject::RenderSelection() {
  if (!visible) return;
  glPushMatrix();
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_POINT_SMOOTH);
  glDisable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  glColor3f(1.0f, 1.0f, 1.0f);
  ApplyTransform();
  const float ex = extents[0], ey = extents[1], ez = extents[2];
  glBegin(GL_LINE_LOOP);
  glVertex3f(ex, ey, ez);
  glVertex3f(-ex, ey, ez);
  glVertex3f(-ex, -ey, ez);
  glVertex3f(ex, -ey, ez);
  glEnd();
  glBegin(GL_LINE_LOOP);
  glVertex3f(ex, ey, -ez);
  glVertex3f(ex, -ey, -ez);
  glVertex3f(-ex, -ey, -ez);
  glVertex3f(-ex, ey, -ez);
  glEnd();
  glBegin(GL_LINES);
  glVertex3f(-ex, -ey, ez);
  glVertex3f(-ex, -ey, -ez);
  glVertex3f(-ex, ey, ez);
  glVertex3f(-ex, ey, -ez);
  glVertex3f(ex, -ey, ez);
  glVertex3f(ex, -ey, -ez);
  glVertex3f(ex, ey, ez);
  glVertex3f(ex, ey, -ez);
  glEnd();
  RenderAxes();
  glPopAttrib();
  glPopMatrix();
}

void COGLObject::RenderAxes() {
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
