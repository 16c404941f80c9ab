/*
 * Manages the program's fixed-function lights and the marker objects that stand for them. A light
 * claims a slot in a shared table when constructed, sends its state to that GL light in Apply, and
 * gives the slot back when destroyed. The marker supplies the position, and for a spot light also
 * the rotation from which the direction is computed. Without a slot, Apply and the destructors do
 * nothing to GL.
 */
#include "scene/OGLLight.h"

#include "core/Hub.h"
#include "core/OGLMatrix.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"
#include "scene/OGLQuadricShapes.h"

namespace {
struct LightSlot {
  GLenum light;
  bool inUse;
};

// Returns a reference to the array, so its length stays part of the type. Raising kLightSlotCount
// needs more rows here; the added entries would otherwise be free slots with a GL light of 0.
LightSlot (&SlotTable())[kLightSlotCount] {
  static LightSlot table[kLightSlotCount] = {
      {GL_LIGHT0, false}, {GL_LIGHT1, false}, {GL_LIGHT2, false}, {GL_LIGHT3, false},
      {GL_LIGHT4, false}, {GL_LIGHT5, false}, {GL_LIGHT6, false}, {GL_LIGHT7, false},
  };
  return table;
}
}  // namespace

COGLLight::COGLLight() {
  LightSlot(&table)[kLightSlotCount] = SlotTable();
  for (int i = 0; i < kLightSlotCount; ++i) {
    if (!table[i].inUse) {
      table[i].inUse = true;
      slot = i;
      glLight = table[i].light;
      break;
    }
  }
  // Construction still completes, with slot at -1, so the creator has to test HasSlot.
  if (!HasSlot()) AfxMessageBox("No more lights are available.");
}

COGLLight::~COGLLight() {
  if (!HasSlot()) return;
  {
    const CActiveViewContext context;
    if (IsGLContextCurrent()) glDisable(glLight);
  }
  // Freed last. A spot light's own destructor has already run by now, so its parameters are dealt
  // with while the slot is still taken.
  SlotTable()[slot].inUse = false;
}

void COGLLight::SetMarker(std::unique_ptr<COGLObject> object, float sx, float sy, float sz) {
  marker = std::move(object);
  marker->SetScale(sx, sy, sz);
  marker->drawType = 2;
  marker->flags |= OBJECT_FLAG_LIGHT_MARKER;
  marker->pickList = marker->wireframeList;
}

void COGLLight::EnableAndSetColours() const {
  glEnable(glLight);
  glLightfv(glLight, GL_AMBIENT, ambient);
  glLightfv(glLight, GL_DIFFUSE, diffuse);
  glLightfv(glLight, GL_SPECULAR, specular);
  const float lightPosition[4] = {marker->position[0], marker->position[1], marker->position[2], w};
  // OpenGL transforms the position by the modelview matrix in force at this call, so the camera
  // transform must already be loaded.
  glLightfv(glLight, GL_POSITION, lightPosition);
}

void COGLLight::DrawMarker() {
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_LINE_SMOOTH);
  glDisable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  marker->Render(RENDER_WIREFRAME);
  glPopAttrib();
}

// Leaves lighting and the other enables as the caller set them, unlike DrawMarker.
void COGLLight::DrawMarkerPlain() { marker->Render(RENDER_WIREFRAME); }

void COGLLight::RenderMarkerForPick() { marker->RenderForPick(); }

COGLPointLight::COGLPointLight(float x, float y, float z) {
  name = "Point";
  SetMarker(std::make_unique<COGLSphere>(), 0.15f, 0.15f, 0.15f);
  marker->position[0] = x;
  marker->position[1] = y;
  marker->position[2] = z;
  w = 1.0f;
}

// The enable state persists in GL between passes, so a light switched off is disabled explicitly.
// Its marker is still drawn.
void COGLPointLight::Apply() {
  if (!HasSlot()) return;
  if (enabled)
    EnableAndSetColours();
  else
    glDisable(glLight);
  DrawMarker();
}

COGLSpotLight::COGLSpotLight(float x, float y, float z) {
  name = "Spot Light";
  SetMarker(std::make_unique<COGLCone>(), 0.4f, 0.4f, 0.2f);
  // Half a turn about x takes the marker's +z axis to (0, 0, -1). That equals the direction's
  // initial value, so the two agree even when no context is current and the update returns early.
  marker->rotation[0] = 180.0f;
  UpdateSpotDirection();
  marker->position[0] = x;
  marker->position[1] = y;
  marker->position[2] = z;
  w = 1.0f;
}

COGLSpotLight::~COGLSpotLight() {
  if (!HasSlot()) return;
  const CActiveViewContext context;
  if (!IsGLContextCurrent()) return;
  static const float defaultDirection[3] = {0.0f, 0.0f, -1.0f};
  glLightf(glLight, GL_SPOT_EXPONENT, 0.0f);
  glLightf(glLight, GL_SPOT_CUTOFF, 180.0f);
  glLightf(glLight, GL_CONSTANT_ATTENUATION, 1.0f);
  glLightf(glLight, GL_LINEAR_ATTENUATION, 0.0f);
  glLightf(glLight, GL_QUADRATIC_ATTENUATION, 0.0f);
  glLightfv(glLight, GL_SPOT_DIRECTION, defaultDirection);
}

void COGLSpotLight::Apply() {
  if (!HasSlot()) return;
  DrawMarker();
  if (!enabled) {
    glDisable(glLight);
    return;
  }
  EnableAndSetColours();
  glLightfv(glLight, GL_SPOT_DIRECTION, direction);
  glLightf(glLight, GL_SPOT_EXPONENT, exponent);
  glLightf(glLight, GL_SPOT_CUTOFF, cutoff);
  glLightf(glLight, GL_CONSTANT_ATTENUATION, constantAttenuation);
  glLightf(glLight, GL_LINEAR_ATTENUATION, linearAttenuation);
  glLightf(glLight, GL_QUADRATIC_ATTENUATION, quadraticAttenuation);
}

// Uses the GL matrix stack to turn the +z axis by the marker's angles; a rotation of (90, 0, 0)
// gives (0, -1, 0). Call it after changing the rotation, since Apply sends the stored direction.
// The matrix mode must be GL_MODELVIEW, the matrix read back.
void COGLSpotLight::UpdateSpotDirection() {
  const CActiveViewContext context;
  if (!IsGLContextCurrent()) return;
  glPushMatrix();
  glLoadIdentity();
  glRotatef(marker->rotation[0], 1.0f, 0.0f, 0.0f);
  glRotatef(marker->rotation[1], 0.0f, 1.0f, 0.0f);
  glRotatef(marker->rotation[2], 0.0f, 0.0f, 1.0f);
  COGLMatrix m;
  glGetDoublev(GL_MODELVIEW_MATRIX, m.m);
  COGLVector d;
  m.TransformDirection(d, COGLVector(0.0f, 0.0f, 1.0f));
  d.Normalise();
  glPopMatrix();
  direction[0] = d.x;
  direction[1] = d.y;
  direction[2] = d.z;
}
