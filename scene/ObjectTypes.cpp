/*
 * Maps a type number to a freshly made shape that the caller owns. The shapes come from their
 * default constructors, apart from the text, whose arguments are spelled out here, and the back
 * wall, which has no class of its own.
 */
#include "scene/ObjectTypes.h"

#include "scene/OGLBox.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/OGLText.h"

namespace {
// A default plane raised 3 units in y and moved 3 back along z. Its dynamic type stays COGLPlane,
// so only the name and the position tell it from type 0.
std::unique_ptr<COGLObject> CreateBackWall() {
  auto wall = std::make_unique<COGLPlane>();
  wall->position[1] = 3.0f;
  wall->position[2] = -3.0f;
  wall->name = "Back Wall";
  return wall;
}
}  // namespace

std::unique_ptr<COGLObject> CreateObjectOfType(int type) {
  switch (type) {
    case 0:
      return std::make_unique<COGLPlane>();
    case 1:
      return std::make_unique<COGLFloor>();
    case 2:
      return std::make_unique<COGLBox>();
    case 3:
      return std::make_unique<COGLSphere>();
    case 4:
      return std::make_unique<COGLRightWall>();
    case 5:
      return std::make_unique<COGLLeftWall>();
    case 6:
      return std::make_unique<COGLCeiling>();
    case 7:
      return std::make_unique<COGLText>("", "Arial", 0.5f);
    case 8:
      return std::make_unique<COGLRod>();
    case 9:
      return std::make_unique<COGLCylinder>();
    case 10:
      return std::make_unique<COGLCone>();
    case 11:
      return std::make_unique<COGLDisk>();
    case 12:
      return CreateBackWall();
    default:
      return nullptr;
  }
}
