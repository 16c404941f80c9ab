#pragma once
// Base of everything the scene draws as geometry: transform, material, optional
// texture with its own transform, name, pick name and switches. Subclasses give
// their geometry as display lists.
#include <cstdint>
#include <string>

#include "platform/Object.h"

class COGLTexture2D;

enum RenderFlags : std::uint32_t {
  RENDER_MATERIAL = 0x01,
  RENDER_WIREFRAME = 0x20,
  RENDER_FLAT = 0x40,
  RENDER_SMOOTH = 0x80,
  RENDER_AXES = 0x1000,
};

constexpr std::uint32_t PICK_HIDDEN_BIT = 0x80000000u;
constexpr std::uint32_t OBJECT_FLAG_LIGHT_MARKER = 0x01;

// Blends without depth writes for the lifetime of the scope when on: the
// bracket a transparent object draws in.
class CTransparencyScope {
 public:
  explicit CTransparencyScope(bool on);
  ~CTransparencyScope();
  CTransparencyScope(const CTransparencyScope&) = delete;
  CTransparencyScope& operator=(const CTransparencyScope&) = delete;

 private:
  bool on;
};

class COGLObject : public CObject {
 public:
  COGLObject();
  ~COGLObject() override = default;

  virtual void Render(std::uint32_t flags);
  virtual void RenderForPick();
  virtual void RenderSelection();
  virtual void RenderAxes();
  // The box framing fits, in the coordinates the object's transform
  // (ApplyTransform) applies to; false when there is none.
  virtual bool GetBounds(float min[3], float max[3]) const;
  virtual void Animate() {}
  virtual void GetScale(float& x, float& y, float& z);
  virtual void SetScale(float x, float y, float z);
  virtual void SetScaleX(float x);
  virtual void SetScaleY(float y);
  virtual void SetScaleZ(float z);

  // glTranslatef, glRotatef about x, y, z, glScalef.
  void ApplyTransform() const;
  // Hidden objects keep their pick name with the top bit set.
  void SetPickable(bool pickable);
  bool IsLightMarker() const { return (flags & OBJECT_FLAG_LIGHT_MARKER) != 0; }

  // The value the next constructed object takes as its pick name.
  static std::uint32_t NextPickName();

  unsigned int pickList = 0;
  unsigned int solidList = 0;
  unsigned int wireframeList = 0;
  float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
  float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
  float specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  float emission[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  float shininess = 0.0f;
  float rotation[3] = {0.0f, 0.0f, 0.0f};
  float scale[3] = {1.0f, 1.0f, 1.0f};
  float position[3] = {0.0f, 0.0f, 0.0f};
  float extents[3] = {1.0f, 1.0f, 1.0f};
  std::string name;
  std::uint32_t pickName;
  bool visible = true;
  bool transparent = false;
  bool animating = false;
  int drawType = 0;  // 2: picked through the wireframe list (light markers)
  std::uint32_t flags = 0;
  COGLTexture2D* texture = nullptr;  // not owned: one of the scene's textures
  float textureRotation[3] = {0.0f, 0.0f, 0.0f};
  float textureScale[3] = {1.0f, 1.0f, 1.0f};
  float texturePosition[3] = {0.0f, 0.0f, 0.0f};
  unsigned int textureMode;  // GL_MODULATE or GL_DECAL

 protected:
  // Draws list with the material, texture and texture matrix of Render.
  void CallListWithMaterial(unsigned int list, std::uint32_t flags);
  void ApplyMaterial() const;
  // Binds the texture with the texture mode.
  void BindTexture() const;
  // Loads the texture matrix: translate, the texture rotation about x, y, z,
  // then scale; leaves the modelview matrix current.
  void PushTextureMatrix(const float translate[3], const float scaleBy[3]) const;
  static void PopTextureMatrix();
  // The white, unlit style of selection outlines, inside a pushed matrix.
  static void BeginSelectionStyle();
  static void EndSelectionStyle();
  // The face at z = hi, the face at z = lo, then the four edges between them.
  static void DrawBoxOutline(const float lo[3], const float hi[3]);
};
