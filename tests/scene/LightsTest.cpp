/*
 * Checks how scene lights claim and return the GL light slots, what Apply sends to GL, and how
 * their markers are drawn and picked. Making a light takes the lowest free slot, and destroying it
 * switches that GL light off and frees the slot, so the order of creation and deletion decides the
 * numbers expected here. Light parameters are read back from GL, while marker geometry is caught
 * in feedback or selection mode instead of being compared as pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene/OGLLight.h"
#include "scene/OGLQuadricShapes.h"
#include "tests/scene/ShapeFeedback.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

// The slot table is program-wide: every test deletes the lights it made.
class LightsTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // GL transforms light positions and spot directions by the modelview matrix current when they
    // are set; with the identity, the values read back equal those given.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }
};

// Compares only x, y and z, so it also takes four-element arrays; the tolerance absorbs float
// rounding in rotated directions.
void ExpectVector(const float* v, float x, float y, float z) {
  EXPECT_NEAR(v[0], x, 1e-5f);
  EXPECT_NEAR(v[1], y, 1e-5f);
  EXPECT_NEAR(v[2], z, 1e-5f);
}

TEST_F(LightsTest, FirstLightTakesLight0AndItComesBackAfterDeletion) {
  auto light = std::make_unique<COGLPointLight>(1, 2, 3);
  EXPECT_EQ(light->slot, 0);
  EXPECT_EQ(light->glLight, GLenum(GL_LIGHT0));
  auto second = std::make_unique<COGLSpotLight>(0, 0, 0);
  EXPECT_EQ(second->glLight, GLenum(GL_LIGHT1));
  light->Apply();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  light.reset();
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  // LIGHT1 is still held by the second light, so the new one has to fill the gap at LIGHT0 instead
  // of counting on to LIGHT2.
  auto again = std::make_unique<COGLSpotLight>(0, 0, 0);
  EXPECT_EQ(again->glLight, GLenum(GL_LIGHT0));
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(LightsTest, MarkersArePickedOnTheirLines) {
  COGLPointLight point(1, 2, 3);
  COGLSpotLight spot(0, 1, 3);
  EXPECT_EQ(point.name, "Point");
  EXPECT_EQ(spot.name, "Spot Light");
  ASSERT_TRUE(IsKindOf<COGLSphere>(point.marker.get()));
  ASSERT_TRUE(IsKindOf<COGLCone>(spot.marker.get()));
  EXPECT_EQ(point.marker->name, "Sphere");
  ExpectVector(point.marker->position, 1, 2, 3);
  ExpectVector(point.marker->scale, 0.15f, 0.15f, 0.15f);
  ExpectVector(spot.marker->scale, 0.4f, 0.4f, 0.2f);
  ExpectVector(spot.marker->rotation, 180, 0, 0);
  for (COGLLight* light : {static_cast<COGLLight*>(&point), static_cast<COGLLight*>(&spot)}) {
    EXPECT_EQ(light->marker->drawType, 2);
    EXPECT_TRUE(light->marker->IsLightMarker());
    // Picking uses the wireframe list, so a click hits a marker only on its lines, not between
    // them.
    EXPECT_EQ(light->marker->pickList, light->marker->wireframeList);
    // With w = 1 GL treats the position as a point in space; 0 would make it a direction.
    EXPECT_FLOAT_EQ(light->w, 1.0f);
  }

  // The pick pass finds the marker's name where its lines are.
  GLuint hits[64] = {};
  // GL needs the hit buffer before selection mode is entered.
  glSelectBuffer(64, hits);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The volume spans x 0 to 2 and y 1 to 3, centred on the marker at (1, 2), and its depth range
  // includes z = 3.
  glOrtho(0, 2, 1, 3, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glRenderMode(GL_SELECT);
  glInitNames();
  // One entry has to be on the name stack before glLoadName may replace it.
  glPushName(0);
  point.RenderMarkerForPick();
  const GLint hitCount = glRenderMode(GL_RENDER);
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  ASSERT_EQ(hitCount, 1);
  // A hit record holds the name count, the smallest and largest depth and then the names, so index
  // 3 is the first name.
  EXPECT_EQ(hits[3], point.marker->pickName);
}

TEST_F(LightsTest, SpotLightShinesAlongItsMarkersWideEnd) {
  COGLSpotLight spot(0, 1, 3);
  ExpectVector(spot.direction, 0, 0, -1);
  spot.Apply();
  float direction[4], position[4], cutoff = 0;
  glGetLightfv(spot.glLight, GL_SPOT_DIRECTION, direction);
  glGetLightfv(spot.glLight, GL_POSITION, position);
  glGetLightfv(spot.glLight, GL_SPOT_CUTOFF, &cutoff);
  ExpectVector(direction, 0, 0, -1);
  ExpectVector(position, 0, 1, 3);
  EXPECT_FLOAT_EQ(position[3], 1.0f);
  EXPECT_FLOAT_EQ(cutoff, 30.0f);
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));

  // The marker is already turned 180 degrees about x. The turn about y acts first and takes (0, 0,
  // 1) to (1, 0, 0), which the x turn leaves alone; the opposite order would give (-1, 0, 0).
  spot.marker->rotation[1] = 90;
  spot.UpdateSpotDirection();
  ExpectVector(spot.direction, 1, 0, 0);
  double modelview[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  // A leftover quarter turn about y would show here as 0 and 1.
  EXPECT_DOUBLE_EQ(modelview[0], 1.0);  // left as it was
  EXPECT_DOUBLE_EQ(modelview[8], 0.0);
}

TEST_F(LightsTest, PointLightAfterADeletedSpotLightShinesEverywhere) {
  auto spot = std::make_unique<COGLSpotLight>(0, 1, 3);
  // Values unlike the defaults, so that anything left behind in the GL light shows up in the next
  // one.
  spot->exponent = 5;
  spot->linearAttenuation = 0.5f;
  spot->Apply();
  const GLenum light = spot->glLight;
  spot.reset();
  COGLPointLight point(0, 1, 3);
  // The rest only means something if the point light got the very GL light the spot light had
  // used.
  ASSERT_EQ(point.glLight, light);
  point.Apply();
  // The start value of -1 keeps a query that wrote nothing from passing for the expected 0.
  float cutoff = 0, exponent = -1, linear = -1, direction[4];
  glGetLightfv(light, GL_SPOT_CUTOFF, &cutoff);
  glGetLightfv(light, GL_SPOT_EXPONENT, &exponent);
  glGetLightfv(light, GL_LINEAR_ATTENUATION, &linear);
  glGetLightfv(light, GL_SPOT_DIRECTION, direction);
  // GL keeps a light's parameters after it is disabled, so a point light must set the spot values
  // too; a cutoff of 180 shines in all directions.
  EXPECT_FLOAT_EQ(cutoff, 180.0f);
  EXPECT_FLOAT_EQ(exponent, 0.0f);
  EXPECT_FLOAT_EQ(linear, 0.0f);
  ExpectVector(direction, 0, 0, -1);
}

TEST_F(LightsTest, DisabledLightSwitchesItsGLLightOffButStillDrawsItsMarker) {
  COGLPointLight point(0, 0, 0);
  COGLSpotLight spot(0, 0, 0);
  for (COGLLight* light : {static_cast<COGLLight*>(&point), static_cast<COGLLight*>(&spot)}) {
    SCOPED_TRACE(light->name);
    light->enabled = 0;
    // Switched on by hand, so that Apply has to turn it off and does not merely find it off.
    glEnable(light->glLight);
    const auto drawn = shapetest::Feedback([&] {
      light->Apply();
      EXPECT_FALSE(glIsEnabled(light->glLight));
    });
    ASSERT_FALSE(drawn.empty());
    for (const auto& p : drawn) EXPECT_EQ(p.token, GLenum(GL_LINE_TOKEN));

    light->enabled = 1;
    EXPECT_FALSE(shapetest::Feedback([&] {
                   light->Apply();
                   EXPECT_TRUE(glIsEnabled(light->glLight));
                 }).empty());
    // The light is still enabled here, so only the marker's own visibility decides whether
    // anything is drawn.
    light->marker->visible = false;
    EXPECT_TRUE(shapetest::Feedback([&] { light->Apply(); }).empty());
  }
}

TEST_F(LightsTest, NinthLightGetsNoSlotAndIsNeverApplied) {
  std::vector<std::unique_ptr<COGLLight>> lights;
  for (int i = 0; i < kLightSlotCount; ++i) {
    lights.push_back(std::make_unique<COGLPointLight>(0, 0, 0));
    EXPECT_EQ(lights.back()->glLight, GLenum(GL_LIGHT0 + i));
  }
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  // All lights are switched off, so any found on after the ninth's Apply was enabled by it.
  for (int i = 0; i < kLightSlotCount; ++i) glDisable(GL_LIGHT0 + i);

  auto ninth = std::make_unique<COGLSpotLight>(0, 0, 0);
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"No more lights are available."});
  EXPECT_FALSE(ninth->HasSlot());
  // A light without a slot keeps its normal fields, enabled included, so Apply has to go by the
  // slot and not by this flag.
  EXPECT_EQ(ninth->enabled, 1);
  EXPECT_FLOAT_EQ(ninth->diffuse[0], 1.0f);
  EXPECT_TRUE(shapetest::Feedback([&] { ninth->Apply(); }).empty());
  for (int i = 0; i < kLightSlotCount; ++i) EXPECT_FALSE(glIsEnabled(GL_LIGHT0 + i));
  // Deleting it frees nobody's slot nor touches a GL light.
  glEnable(GL_LIGHT0);
  // LIGHT0 serves as the witness: a light without a slot must not switch it off when destroyed.
  ninth.reset();
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  lvxtest::ClearMessages();
  // The table is still full, so the ninth light's deletion freed no slot; this temporary light
  // gets none and causes one new message.
  EXPECT_FALSE(COGLPointLight(0, 0, 0).HasSlot());
  EXPECT_EQ(lvxtest::MessageTexts().size(), 1u);

  // A gap in the middle is filled first, although the slots after it are still held.
  lights[3].reset();
  COGLPointLight replacement(0, 0, 0);
  EXPECT_EQ(replacement.glLight, GLenum(GL_LIGHT3));
}

}  // namespace
