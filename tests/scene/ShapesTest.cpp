/*
 * Checks the geometry and GL state of the basic shapes by running their drawing calls through GL
 * feedback and examining the returned primitives. Bounds show size and placement, while the facing
 * computed from vertex order shows which side is the front. Shapes come either from the factory,
 * by type number, or are built directly when a test needs members of the class. Texture repetition
 * cannot be seen in feedback, so a second fixture draws into a framebuffer and counts colour
 * changes along one row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "scene/OGLBox.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/ObjectTypes.h"
#include "tests/scene/ShapeFeedback.h"
#include "tests/support/GLTest.h"

namespace {

using shapetest::BoundsOf;
using shapetest::FacingOf;
using shapetest::Feedback;
using shapetest::Primitive;

// Feedback vertices have passed through GL's float transforms, so exact comparison would be too
// strict.
constexpr float kTolerance = 1e-3f;

void ExpectNear(const COGLVector& v, float x, float y, float z, const std::string& what) {
  EXPECT_NEAR(v.x, x, kTolerance) << what;
  EXPECT_NEAR(v.y, y, kTolerance) << what;
  EXPECT_NEAR(v.z, z, kTolerance) << what;
}

class ShapesTest : public lvxtest::GLTest {};

// Extents are half sizes: a plane with 3 spans -3 to 3.
struct ShapeDefaults {
  int type;
  const char* name;
  float extents[3];
  float rotation[3];
  float position[3];
};

TEST_F(ShapesTest, FactoryMakesEachTypeWithItsDefaultsAndSharedLists) {
  // Type 7 has no row, so from type 8 on a row's index is its type minus one.
  const ShapeDefaults table[] = {
      {0, "Plane", {3, 3, 0}, {0, 0, 0}, {0, 0, 0}},
      {1, "Floor", {3, 3, 0}, {270, 0, 0}, {0, 0, 0}},
      {2, "Box", {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
      {3, "Sphere", {1, 1, 1}, {0, 0, 0}, {0, 0, 0}},
      {4, "Right Wall", {3, 3, 0}, {0, 270, 0}, {0, 0, 0}},
      {5, "Left Wall", {3, 3, 0}, {0, 90, 0}, {0, 0, 0}},
      {6, "Ceiling", {3, 3, 0}, {90, 0, 0}, {0, 0, 0}},
      {8, "Rod", {0.1f, 0.1f, 1}, {0, 0, 0}, {0, 0, 0}},
      {9, "Cylinder", {0.1f, 0.1f, 1}, {0, 0, 0}, {0, 0, 0}},
      {10, "Cone", {0.5f, 0.5f, 1}, {0, 0, 0}, {0, 0, 0}},
      {11, "Disk", {3, 3, 0}, {0, 0, 0}, {0, 0, 0}},
      {12, "Back Wall", {3, 3, 0}, {0, 0, 0}, {0, 3, -3}},
  };
  std::vector<unsigned int> solidLists;
  for (const ShapeDefaults& row : table) {
    SCOPED_TRACE(row.name);
    auto first = CreateObjectOfType(row.type);
    // Made directly after the first with nothing in between, which is what makes the pick names
    // consecutive. Both objects stay alive while their lists are compared.
    auto second = CreateObjectOfType(row.type);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, row.name);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(first->extents[i], row.extents[i]);
      EXPECT_FLOAT_EQ(first->rotation[i], row.rotation[i]);
      EXPECT_FLOAT_EQ(first->position[i], row.position[i]);
      EXPECT_FLOAT_EQ(first->scale[i], 1.0f);
    }
    EXPECT_TRUE(glIsList(first->solidList));
    EXPECT_TRUE(glIsList(first->wireframeList));
    EXPECT_NE(first->solidList, first->wireframeList);
    // Picking replays the solid geometry, so whatever changes the solid list changes what can be
    // picked.
    EXPECT_EQ(first->pickList, first->solidList);
    EXPECT_EQ(second->solidList, first->solidList);
    EXPECT_EQ(second->wireframeList, first->wireframeList);
    EXPECT_EQ(second->pickName, first->pickName + 1);
    solidLists.push_back(first->solidList);
  }
  // Planes and walls share the plane's lists; every other class has its own.
  EXPECT_EQ(solidLists[1], solidLists[0]);
  // Index 11 is the back wall, type 12, because the lists are stored by row.
  EXPECT_EQ(solidLists[11], solidLists[0]);
  EXPECT_NE(solidLists[10], solidLists[0]);  // disk
  EXPECT_NE(solidLists[7], solidLists[8]);   // rod, cylinder
  // Numbers on either side of the table's range give null instead of a default shape.
  EXPECT_EQ(CreateObjectOfType(-1), nullptr);
  EXPECT_EQ(CreateObjectOfType(13), nullptr);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(ShapesTest, BoxFacesAreTheCubesSidesCounterClockwiseFromOutside) {
  COGLBox box;
  // The driver hands each quad on as two triangles.
  const auto faces = Feedback([&] { box.Render(0); });
  ASSERT_EQ(faces.size(), 12u);
  std::set<std::tuple<float, float, float>> sides;
  for (const Primitive& face : faces) {
    ASSERT_EQ(face.token, GLenum(GL_POLYGON_TOKEN));
    // The outward direction is where all corners agree on ±1.
    COGLVector outward(0, 0, 0);
    // Each pass looks at one coordinate through a member pointer. On the side x = 1, for example,
    // y and z vary between corners and x does not, giving (1, 0, 0). The length check then
    // confirms that exactly one axis agreed.
    for (float COGLVector::*axis : {&COGLVector::x, &COGLVector::y, &COGLVector::z}) {
      const float first = face.vertices[0].*axis;
      bool same = true;
      for (const COGLVector& v : face.vertices) same = same && std::fabs(v.*axis - first) < 1e-3f;
      if (same) outward.*axis = first;
    }
    EXPECT_NEAR(outward.Length(), 1.0f, kTolerance);
    const COGLVector facing = FacingOf(face);
    ExpectNear(facing, outward.x, outward.y, outward.z, "box face winding");
    // The two triangles of a side insert the same tuple, so twelve primitives reduce to six
    // entries. The set compares floats exactly, so both triangles must yield identical values.
    sides.insert({outward.x, outward.y, outward.z});
  }
  EXPECT_EQ(sides.size(), 6u);
}

struct PlaneFacing {
  int type;
  COGLVector normal;
};

TEST_F(ShapesTest, PlanesFaceTheirDirectionsAndLiftTheirPlaneEquation) {
  // The normals follow from turning the plane's own +z by its default rotation. The floor's 270
  // degrees about x takes +z to +y, and the right wall's 270 degrees about y takes it to -x.
  const PlaneFacing table[] = {
      {0, {0, 0, 1}},   // plane
      {1, {0, 1, 0}},   // floor
      {6, {0, -1, 0}},  // ceiling
      {4, {-1, 0, 0}},  // right wall
      {5, {1, 0, 0}},   // left wall
  };
  for (const PlaneFacing& row : table) {
    auto object = CreateObjectOfType(row.type);
    auto* plane = dynamic_cast<COGLPlane*>(object.get());
    ASSERT_NE(plane, nullptr);
    SCOPED_TRACE(plane->name);
    const auto drawn = Feedback([&] { plane->Render(0); });
    ASSERT_FALSE(drawn.empty());
    for (const Primitive& p : drawn)
      ExpectNear(FacingOf(p), row.normal.x, row.normal.y, row.normal.z, "winding");
    const auto bounds = BoundsOf(drawn);
    // The factor is 0 along the normal and 1 across it, so the floor is expected to span (-3, 0,
    // -3) to (3, 0, 3).
    ExpectNear(bounds.min, -3 * (1 - std::fabs(row.normal.x)), -3 * (1 - std::fabs(row.normal.y)),
               -3 * (1 - std::fabs(row.normal.z)), "centred");
    ExpectNear(bounds.max, 3 * (1 - std::fabs(row.normal.x)), 3 * (1 - std::fabs(row.normal.y)),
               3 * (1 - std::fabs(row.normal.z)), "centred");

    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // A modelview that is not identity shows two things: the equation must not pick up the
    // caller's translation, and the caller's matrix must survive the call.
    glTranslatef(1, 2, 3);
    float equation[4];
    plane->GetPlaneEquation(equation);
    // The equation need not come with a unit normal, so all four terms are divided by its length
    // before comparing.
    const float length = std::sqrt(equation[0] * equation[0] + equation[1] * equation[1] +
                                   equation[2] * equation[2]);
    ASSERT_GT(length, 0.0f);
    ExpectNear({equation[0] / length, equation[1] / length, equation[2] / length}, row.normal.x,
               row.normal.y, row.normal.z, "plane equation normal");
    // With a unit normal n the plane is n.p - 0.001 = 0, so it lies 0.001 in front of the surface.
    // That equals the general tolerance, hence the tighter one here.
    EXPECT_NEAR(equation[3] / length, -0.001f, 1e-5f);
    double modelview[16];
    // Matrices are stored by column, so elements 12 and 14 are the x and z translation.
    glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
    EXPECT_DOUBLE_EQ(modelview[12], 1.0);
    EXPECT_DOUBLE_EQ(modelview[14], 3.0);
    glLoadIdentity();
  }
}

TEST_F(ShapesTest, BackWallStandsBehindTheOriginFromTheFloorUp) {
  auto wall = CreateObjectOfType(12);
  const auto drawn = Feedback([&] { wall->Render(0); });
  ASSERT_FALSE(drawn.empty());
  const auto bounds = BoundsOf(drawn);
  // The default position (0, 3, -3) with a half size of 3 puts the lower edge at y = 0 and the
  // upper at y = 6.
  ExpectNear(bounds.min, -3, 0, -3, "min");
  ExpectNear(bounds.max, 3, 6, -3, "max");
  for (const Primitive& p : drawn) ExpectNear(FacingOf(p), 0, 0, 1, "faces +z");
}

TEST_F(ShapesTest, CylinderIsCentredOnItsPositionAndMatchesItsSelectionBox) {
  COGLCylinder cylinder;
  cylinder.SetScale(1, 1, 2);
  cylinder.position[0] = 1;
  const auto solid = BoundsOf(Feedback([&] { cylinder.Render(0); }));
  // The radius of 0.1 around x = 1 gives 0.9 to 1.1, and the half length of 1 scaled by 2 gives -2
  // to 2. A cylinder drawn from its base upwards would fail on z.
  ExpectNear(solid.min, 0.9f, -0.1f, -2, "solid min");
  ExpectNear(solid.max, 1.1f, 0.1f, 2, "solid max");
  const auto box = BoundsOf(Feedback([&] { cylinder.RenderSelection(); }));
  // The blue axis marker sticks out 0.2 (scaled) beyond the box's end.
  ExpectNear(box.min, 0.9f, -0.1f, -2, "selection min");
  // The end is (1 + 0.2) x 2 = 2.4. Axis markers reach past the box on the positive side, so the
  // maximum is not the box's own corner.
  EXPECT_NEAR(box.max.z, 2.4f, kTolerance);

  COGLRod rod;
  rod.rotation[1] = 90;  // the length turns onto x
  const auto rodBounds = BoundsOf(Feedback([&] { rod.Render(0); }));
  EXPECT_NEAR(rodBounds.min.x, -1, kTolerance);
  EXPECT_NEAR(rodBounds.max.x, 1, kTolerance);
}

TEST_F(ShapesTest, ConePointsAlongItsOwnMinusZ) {
  COGLCone cone;
  // Half sizes 0.5, 0.5 and 1 become 1, 1 and 1.5.
  cone.SetScale(2, 2, 1.5f);
  const auto drawn = Feedback([&] { cone.Render(0); });
  const auto bounds = BoundsOf(drawn);
  ExpectNear(bounds.min, -1, -1, -1.5f, "min");
  ExpectNear(bounds.max, 1, 1, 1.5f, "max");
  for (const Primitive& p : drawn) {
    for (const COGLVector& v : p.vertices) {
      // Bounds alone would also accept a cone turned round. Vertices at the -z end must lie on the
      // axis; at the wide end they would be up to 1 away from it.
      if (std::fabs(v.z + 1.5f) < kTolerance) {
        EXPECT_NEAR(std::hypot(v.x, v.y), 0.0f, kTolerance) << "the point";
      }
    }
  }
}

TEST_F(ShapesTest, TexturedCylinderKeepsBothCapsInPlace) {
  COGLTexture2D texture;
  // Only a name is created, without an image. Feedback returns geometry, so the texture matters
  // here just for the drawing path it selects.
  glGenTextures(1, &texture.textureName);
  COGLCylinder cylinder;
  cylinder.SetScale(1, 1, 2);
  cylinder.texture = &texture;
  const auto bounds = BoundsOf(Feedback([&] { cylinder.Render(RENDER_MATERIAL); }));
  EXPECT_NEAR(bounds.min.z, -2, kTolerance);
  EXPECT_NEAR(bounds.max.z, 2, kTolerance);
}

TEST_F(ShapesTest, PlaneSelectionIsLiftedOffThePlane) {
  COGLPlane plane;
  const auto bounds = BoundsOf(Feedback([&] { plane.RenderSelection(); }));
  ExpectNear(bounds.min, -3, -3, 0.01f, "min");
  // The lift of 0.01 carries the axis markers along: 3 + 0.2 across the plane and 0.01 + 0.2 above
  // it.
  ExpectNear(bounds.max, 3.2f, 3.2f, 0.21f, "max");  // with the axis markers
}

TEST_F(ShapesTest, TransparentShapesWithTheirOwnRenderEndBlending) {
  COGLCylinder cylinder;
  COGLPlane complexPlane;
  complexPlane.SetComplex(true);
  for (COGLObject* object :
       {static_cast<COGLObject*>(&cylinder), static_cast<COGLObject*>(&complexPlane)}) {
    SCOPED_TRACE(object->name);
    object->transparent = true;
    // The state is read inside the callback, directly after drawing, so it is what the shape
    // itself left behind. With depth writes still off, later objects would not enter the depth
    // buffer and a depth clear would have no effect.
    Feedback([&] {
      object->Render(RENDER_MATERIAL);
      GLboolean depthWrites = GL_FALSE;
      glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
      EXPECT_TRUE(depthWrites);
      EXPECT_FALSE(glIsEnabled(GL_BLEND));
    });
  }
}

TEST_F(ShapesTest, PlanesKeepTheirZScaleAtOneAndReportZero) {
  COGLPlane plane;
  // Both setters drop the z factor. The getter's 0 reports a flat object and is not the stored
  // value, which stays 1.
  plane.SetScaleZ(5);
  EXPECT_FLOAT_EQ(plane.scale[2], 1.0f);
  plane.SetScale(2, 3, 4);
  float x, y, z;
  plane.GetScale(x, y, z);
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, 3);
  EXPECT_FLOAT_EQ(z, 0);
  EXPECT_FLOAT_EQ(plane.scale[2], 1.0f);
  plane.SetScaleX(7);
  EXPECT_FLOAT_EQ(plane.scale[0], 7.0f);
}

TEST_F(ShapesTest, BoxSelectionOutlinesItsOwnEdgesAndRestoresState) {
  COGLBox box;
  box.SetScale(2, 1, 1);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  const auto bounds = BoundsOf(Feedback([&] { box.RenderSelection(); }));
  ExpectNear(bounds.min, -2, -1, -1, "min");
  // Red axis marker: 0.2 in object units beyond x = 1, scaled by 2.
  EXPECT_NEAR(bounds.max.x, 2.4f, kTolerance);

  // Turning about two axes shows the viewer more than one side, so the result has both front and
  // back faces.
  box.rotation[0] = 30;
  box.rotation[1] = 40;
  const auto drawn = Feedback([&] {
    // Switched on beforehand so that a selection which merely turns lighting off, without
    // restoring it, is caught.
    glEnable(GL_LIGHTING);
    box.RenderSelection();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_LINE));
    // The query returns a front and a back mode, so the array needs two elements even though one
    // is checked.
    GLint modes[2];
    glGetIntegerv(GL_POLYGON_MODE, modes);
    EXPECT_EQ(modes[0], GL_FILL);
  });
  // Faces towards the viewer come as lines; the others stay filled, for
  // back-face culling to remove in a viewport.
  int lines = 0, filled = 0;
  for (const Primitive& p : drawn) {
    if (p.token == GL_LINE_TOKEN) {
      ++lines;
    } else {
      ++filled;
      // The viewer looks along -z, so a negative z in the facing means the polygon is turned away.
      EXPECT_LT(FacingOf(p).z, 0.0f);
    }
  }
  EXPECT_GT(lines, 3);  // more than the axis markers
  EXPECT_GT(filled, 0);
}

// A 2 x 1 texture, red on the left half, blue on the right, seen across the
// middle row of a plane that fills the frame.
class PlaneTexturingTest : public lvxtest::GLTest {
 protected:
  // Counts how often neighbouring pixels differ along the middle row, 60 of 120. The view spans -3
  // to 3, so a default plane fills it at 20 pixels per unit, and the outermost pixels are left out
  // to keep edge effects from counting.
  int ColourChangesAcross(COGLPlane& plane) {
    lvxtest::GLFramebuffer frame(120, 120);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // White leaves the texture's colours unchanged when they are multiplied by the current colour.
    glColor3f(1, 1, 1);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-3, 3, -3, 3, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    plane.Render(RENDER_MATERIAL);
    int changes = 0;
    auto previous = frame.Pixel(1, 60);
    for (int x = 2; x < 119; ++x) {
      const auto pixel = frame.Pixel(x, 60);
      if (pixel != previous) ++changes;
      previous = pixel;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    return changes;
  }

  void SetUp() override {
    GLTest::SetUp();
    glGenTextures(1, &texture.textureName);
    glBindTexture(GL_TEXTURE_2D, texture.textureName);
    const unsigned char texels[] = {255, 0, 0, 0, 0, 255};
    // The row is six bytes long, not a multiple of GL's default alignment of four, so tight
    // packing is declared for the upload and the default is restored after it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 2, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
    // The default minifying filter needs mipmaps, and with one level the texture would be
    // incomplete and not applied. Nearest sampling also keeps the red-blue edge to a single
    // change, where blending would add several.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }

  COGLTexture2D texture;
};

TEST_F(PlaneTexturingTest, ComplexPlaneRepeatsTheTextureThreeTimesPerSide) {
  COGLPlane plane;
  plane.texture = &texture;
  EXPECT_EQ(ColourChangesAcross(plane), 1);  // red | blue
  plane.SetComplex(true);
  // Three repeats make six stripes and therefore five borders.
  EXPECT_EQ(ColourChangesAcross(plane), 5);  // three red | blue pairs
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  GLint textureStack = 0;
  glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &textureStack);
  // A depth of 1 means each push of the texture matrix was matched by a pop.
  EXPECT_EQ(textureStack, 1);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(PlaneTexturingTest, DiskIgnoresTheComplexFlag) {
  COGLDisk disk;
  disk.SetScale(3, 3, 1);  // radius 3 fills the frame's middle row
  disk.texture = &texture;
  const int simple = ColourChangesAcross(disk);
  disk.SetComplex(true);
  EXPECT_EQ(ColourChangesAcross(disk), simple);
  // Equal counts alone would also hold if the disk repeated the texture both times. Staying at 3
  // or below rules out the five changes of a repeating plane.
  EXPECT_LE(simple, 3);
}

}  // namespace
