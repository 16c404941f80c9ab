#pragma once
// The flat 6 x 6 shapes: the plane in its own z = 0 plane facing +z, the
// floor, ceiling and side walls turned from it, and the disk. Planes keep
// their z scale at 1 and can be drawn as a finer grid ("complex") so that
// per-vertex lighting shows spot lights on them.
#include "scene/OGLObject.h"

class COGLPlane : public COGLObject {
 public:
  COGLPlane();

  void Render(std::uint32_t flags) override;
  // Lifted off the plane so the outline is not hidden in it.
  void RenderSelection() override;
  // z is reported as 0: a plane has no depth to scale.
  void GetScale(float& x, float& y, float& z) override;
  void SetScale(float x, float y, float z) override;
  void SetScaleZ(float z) override;

  void SetComplex(bool on) { complex = on; }
  // The plane a*x + b*y + c*z + d = 0 (out[0..3]) through the object's plane
  // moved 0.001 along its front normal, so shadows drawn on it win the depth
  // test. Needs a current GL context; leaves the modelview matrix unchanged.
  void GetPlaneEquation(float out[4]) const;

  unsigned int gridList = 0;
  bool complex = false;

 protected:
  // Turns the plane by angle degrees about one axis, wrapped into [0, 360).
  void AddRotation(int axis, float angle);

 private:
  void RenderComplex(std::uint32_t flags);
  void CallGridWithTexture();
};

class COGLFloor : public COGLPlane {
 public:
  COGLFloor();
};

class COGLCeiling : public COGLPlane {
 public:
  COGLCeiling();
};

class COGLRightWall : public COGLPlane {
 public:
  COGLRightWall();
};

class COGLLeftWall : public COGLPlane {
 public:
  COGLLeftWall();
};

// A disk of radius 1 in the plane's z = 0 plane; the complex flag does not
// apply to it, and its selection box is the plane's square.
class COGLDisk : public COGLPlane {
 public:
  COGLDisk();

  void Render(std::uint32_t flags) override;
};
