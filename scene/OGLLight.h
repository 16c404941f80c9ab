#pragma once
// OpenGL fixed-function lights with the marker object that shows, picks and
// turns them. The eight GL lights are a program-wide table of slots: a light
// takes the first free one when constructed and gives it back when destroyed.
#include <memory>
#include <string>

#include "platform/Object.h"
#include "scene/OGLObject.h"

constexpr int kLightSlotCount = 8;

class COGLLight : public CObject {
 public:
  ~COGLLight() override;

  // Called once per solid pass inside the camera transform.
  virtual void Apply() = 0;
  // The marker's wireframe in the current colour, unlit.
  virtual void DrawMarker();
  virtual void DrawMarkerPlain();
  virtual void RenderMarkerForPick();

  // False for a light made while all eight slots were taken: it is never
  // applied and frees no slot.
  bool HasSlot() const { return slot >= 0; }

  std::unique_ptr<COGLObject> marker;  // its position is the light's position
  float ambient[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  float diffuse[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float specular[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  float w = 1.0f;  // 1 positional, 0 directional
  unsigned int glLight = 0;
  int slot = -1;
  int enabled = 1;
  std::string name;

 protected:
  // Takes the first free slot, or shows "No more lights are available.".
  COGLLight();
  // Makes the marker pickable on its lines and scaled as given.
  void SetMarker(std::unique_ptr<COGLObject> object, float sx, float sy, float sz);
  void EnableAndSetColours() const;
};

class COGLPointLight : public COGLLight {
 public:
  COGLPointLight(float x, float y, float z);

  void Apply() override;
};

class COGLSpotLight : public COGLLight {
 public:
  COGLSpotLight(float x, float y, float z);
  // Puts the GL light's spot parameters back to OpenGL's defaults, which a
  // point light taking the slot later relies on.
  ~COGLSpotLight() override;

  void Apply() override;
  // Recomputes the direction from the marker's rotation.
  void UpdateSpotDirection();

  float direction[3] = {0.0f, 0.0f, -1.0f};
  float cutoff = 30.0f;
  float exponent = 0.0f;
  float constantAttenuation = 1.0f;
  float linearAttenuation = 0.0f;
  float quadraticAttenuation = 0.0f;
};
