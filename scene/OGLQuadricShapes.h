#pragma once
// The shapes drawn with GLU quadrics: sphere, cylinder, rod and cone.
// Cylinders, rods and cones run from z = 0 to z = 2 in their lists and are
// re-centred on their position when drawn.
#include "scene/OGLObject.h"

struct ShapeLists;

class COGLSphere : public COGLObject {
 public:
  COGLSphere();
};

class COGLCylinder : public COGLObject {
 public:
  COGLCylinder();

  void Render(std::uint32_t flags) override;
  void RenderForPick() override;

 protected:
  explicit COGLCylinder(const ShapeLists& lists);

 private:
  // The object transform with the geometry moved back by its scaled half length.
  void ApplyCentredTransform() const;
};

class COGLRod : public COGLCylinder {
 public:
  COGLRod();
};

class COGLCone : public COGLCylinder {
 public:
  COGLCone();
};
