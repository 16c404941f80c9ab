#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "scene/OGLObject.h"
#include "tests/support/Feedback.h"
#include "tests/support/GLTest.h"

namespace {

// An object whose lists draw one point each at the origin, so feedback mode
// shows where, and whether, something was drawn.
class CPointObject : public COGLObject {
 public:
  CPointObject() {
    solidList = glGenLists(3);
    wireframeList = solidList + 1;
    pickList = solidList + 2;
    for (unsigned list = solidList; list < solidList + 3; ++list) {
      glNewList(list, GL_COMPILE);
      glBegin(GL_POINTS);
      // Tell the lists apart by the x of their point.
      glVertex3f(static_cast<float>(list - solidList), 0.0f, 0.0f);
      glEnd();
      glEndList();
    }
  }
  ~CPointObject() override { glDeleteLists(solidList, 3); }
};

// World positions (x, y, z triples) of the points and line vertices draw
// sends down the pipeline.
std::vector<float> Feedback(const std::function<void()>& draw) {
  std::vector<float> vertices;
  for (const auto& p : lvxtest::CaptureWorldFeedback(draw, 50.0f, 100))
    for (const auto& v : p.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});
  return vertices;
}

class ObjectTest : public lvxtest::GLTest {};

TEST_F(ObjectTest, PickNamesAreConsecutive) {
  CPointObject a, b, c;
  EXPECT_EQ(b.pickName, a.pickName + 1);
  EXPECT_EQ(c.pickName, b.pickName + 1);
  EXPECT_EQ(COGLObject::NextPickName(), c.pickName + 1);
}

TEST_F(ObjectTest, RenderChoosesTheListByFlagsAndHonoursVisibility) {
  CPointObject object;
  object.position[0] = 10;
  auto drawnX = [&](std::uint32_t flags) {
    const auto v = Feedback([&] { object.Render(flags); });
    return v.empty() ? -1.0f : v[0];
  };
  EXPECT_FLOAT_EQ(drawnX(0), 10.0f);                 // solid list
  EXPECT_FLOAT_EQ(drawnX(RENDER_WIREFRAME), 11.0f);  // wireframe list
  EXPECT_FLOAT_EQ(drawnX(RENDER_WIREFRAME | RENDER_MATERIAL), 11.0f);
  object.visible = false;
  EXPECT_TRUE(Feedback([&] { object.Render(RENDER_MATERIAL); }).empty());
  EXPECT_TRUE(Feedback([&] { object.RenderSelection(); }).empty());
}

TEST_F(ObjectTest, TransformIsTranslateRotateXYZThenScale) {
  CPointObject object;
  object.position[0] = 5;
  object.scale[0] = 3;      // solid point (0,0,0), wireframe point at x = 1 -> 3
  object.rotation[2] = 90;  // then about z: (3, 0) -> (0, 3)
  const auto v = Feedback([&] { object.Render(RENDER_WIREFRAME); });
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[0], 5.0f, 1e-3);
  EXPECT_NEAR(v[1], 3.0f, 1e-3);
}

TEST_F(ObjectTest, RenderWithoutMaterialFlagUsesNoTextureOrMaterial) {
  CPointObject object;
  COGLTexture2D texture;
  glGenTextures(1, &texture.textureName);
  object.texture = &texture;
  object.diffuse[0] = 0.25f;
  const GLfloat before[4] = {0.5f, 0.5f, 0.5f, 1.0f};
  glMaterialfv(GL_FRONT, GL_DIFFUSE, before);
  glBindTexture(GL_TEXTURE_2D, 0);

  object.Render(0);
  GLint bound = -1;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  GLfloat diffuse[4];
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
  EXPECT_FLOAT_EQ(diffuse[0], 0.5f);

  object.texturePosition[0] = 0.5f;
  object.Render(RENDER_MATERIAL);
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), texture.textureName);
  glGetMaterialfv(GL_FRONT, GL_DIFFUSE, diffuse);
  EXPECT_FLOAT_EQ(diffuse[0], 0.25f);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  // The texture matrix is restored and the modelview matrix is current again.
  GLdouble textureMatrix[16];
  glGetDoublev(GL_TEXTURE_MATRIX, textureMatrix);
  EXPECT_DOUBLE_EQ(textureMatrix[12], 0.0);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  object.texture = nullptr;
  glDeleteTextures(1, &texture.textureName);
  texture.textureName = 0;
}

TEST_F(ObjectTest, TransparentObjectRestoresBlendingAndDepthWrites) {
  CPointObject object;
  object.transparent = true;
  object.Render(RENDER_MATERIAL);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  GLboolean depthWrites = GL_FALSE;
  glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
  EXPECT_TRUE(depthWrites);
}

TEST_F(ObjectTest, HiddenPickNameDrawsNothingInThePickPass) {
  CPointObject object;
  EXPECT_EQ(Feedback([&] { object.RenderForPick(); }).size(), 3u);
  object.visible = false;  // visibility alone does not hide it from picking
  EXPECT_EQ(Feedback([&] { object.RenderForPick(); }).size(), 3u);
  object.SetPickable(false);
  EXPECT_TRUE(object.pickName & PICK_HIDDEN_BIT);
  EXPECT_TRUE(Feedback([&] { object.RenderForPick(); }).empty());
  object.SetPickable(true);
  EXPECT_FALSE(object.pickName & PICK_HIDDEN_BIT);
}

TEST_F(ObjectTest, SelectionBoxAndAxesFollowTheScale) {
  CPointObject object;
  object.SetScale(2, 1, 1);
  const auto v = Feedback([&] { object.RenderSelection(); });
  // 4 + 4 loop edges and 4 connecting edges, then 3 axis segments.
  ASSERT_EQ(v.size(), (12u + 3u) * 2u * 3u);
  float minX = 1e9f, maxX = -1e9f;
  for (std::size_t i = 0; i < 12 * 2 * 3; i += 3) {
    minX = std::min(minX, v[i]);
    maxX = std::max(maxX, v[i]);
  }
  EXPECT_NEAR(minX, -2.0f, 1e-4);
  EXPECT_NEAR(maxX, 2.0f, 1e-4);
  // The red marker: from x = 2 to 2.4 in world units.
  const std::size_t red = 12 * 2 * 3;
  EXPECT_NEAR(v[red], 2.0f, 1e-4);
  EXPECT_NEAR(v[red + 3], 2.4f, 1e-4);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));  // attributes restored
}

}  // namespace
