#pragma once
// The cube from -1 to 1, textured once on every face.
#include "scene/OGLObject.h"

class COGLBox : public COGLObject {
 public:
  COGLBox();

  // Outlines the box's own edges rather than the extents box.
  void RenderSelection() override;
};
