/*
 * Drives a scene through its public interface and checks what comes out: the draw calls its
 * objects receive, the pixels and GL state it leaves, and the references it keeps once items go
 * away. Recording objects append to a log owned by the fixture, and tests compare that log as a
 * comma-joined string, so draw order becomes a plain value. The shadow fixture extends the basic
 * one with a framebuffer, a light, a floor and a sphere. Objects, lights and textures are handed
 * over as raw pointers, and the tests keep borrowed copies to inspect them.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLPakFile.h"
#include "assets/OGLTexture2D.h"
#include "core/OGLVector.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/OGLScene.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"

namespace {

// What a recording object saw when the scene drew it.
struct Call {
  std::string what;  // the object's name, with " selection" for RenderSelection
  std::uint32_t flags;
  std::array<float, 3> colour;  // the current colour at the call
};

// An object that only records how the scene draws and animates it.
class CRecorder : public COGLObject {
 public:
  // The log is held by reference, so the vector has to outlive the last draw call on this object.
  // Only x is set here; tests that need another axis write to position afterwards.
  CRecorder(const std::string& objectName, std::vector<Call>& log, float x = 0.0f) : log(log) {
    name = objectName;
    position[0] = x;
  }
  void Render(std::uint32_t renderFlags) override {
    GLfloat c[4];
    // This query writes four floats, so the buffer needs four although alpha is dropped. Reading
    // the colour inside the call shows what the scene had set before it drew this object.
    glGetFloatv(GL_CURRENT_COLOR, c);
    log.push_back({name, renderFlags, {c[0], c[1], c[2]}});
  }
  // A selection call receives no flags, so 0 and a zero colour are logged as fillers; only the
  // name of such an entry means anything.
  void RenderSelection() override { log.push_back({name + " selection", 0, {}}); }
  void Animate() override { ++steps; }

  std::vector<Call>& log;
  int steps = 0;
};

std::string Order(const std::vector<Call>& log) {
  std::string order;
  // The separator goes in front of an entry once the string is non-empty, so calls a and b give
  // "a,b" and an empty log gives an empty string.
  for (const Call& call : log) order += (order.empty() ? "" : ",") + call.what;
  return order;
}

std::array<float, 3> Colour(const float* c) { return {c[0], c[1], c[2]}; }

class SceneTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // The scene is created after the base set-up and released before the base tear-down, so it
    // lives entirely inside the environment the base class prepares.
    scene = std::make_unique<COGLScene>();
  }
  void TearDown() override {
    scene.reset();
    GLTest::TearDown();
  }

  CRecorder* AddRecorder(const std::string& name, float x = 0.0f) {
    auto* object = new CRecorder(name, log, x);
    // The scene holds the recorder from here on and the fixture never deletes it. The returned
    // pointer is borrowed and must not be used after the object has been removed.
    scene->AddObject(object);
    return object;
  }

  std::unique_ptr<COGLScene> scene;
  std::vector<Call> log;
  const COGLVector origin{0.0f, 0.0f, 0.0f};
};

TEST_F(SceneTest, SolidPassDrawsFarthestFirstAndEqualDistancesNeverSwap) {
  struct Case {
    std::vector<float> distances;  // of objects a, b, c, ... in list order
    std::string order;
  };
  // A stable farthest-first sort of distances 1, 2, 2, 3 would give d,b,c,a. The expected d,c,b,a
  // pins down that b and c change places although neither is farther away, so replacing the sort
  // with a stable one fails here.
  const Case cases[] = {
      {{2, 5}, "b,a"},
      {{5, 2}, "a,b"},
      {{3, 3}, "a,b"},
      // The exchange sort is not stable.
      {{1, 2, 2, 3}, "d,c,b,a"},
  };
  for (const Case& c : cases) {
    // Recorders left from the previous row would be drawn and logged too, so both the scene and
    // the log start empty.
    scene->DeleteAllObjects();
    log.clear();
    for (std::size_t i = 0; i < c.distances.size(); ++i)
      AddRecorder(std::string(1, static_cast<char>('a' + i)), c.distances[i]);
    scene->Render(false, RENDER_SMOOTH | RENDER_MATERIAL, origin, false);
    EXPECT_EQ(Order(log), c.order);
  }
  // Distance is measured from the eye, in all three axes.
  scene->DeleteAllObjects();
  log.clear();
  // From the eye at (0, 0, 5) this object is 1 away and the other is sqrt(9 + 25), about 5.8.
  // Measured from the world origin they would be 4 and 3 away and the order would turn round, so
  // the test tells the two apart.
  AddRecorder("near")->position[2] = 4.0f;
  AddRecorder("far")->position[1] = -3.0f;
  scene->Render(false, RENDER_SMOOTH, COGLVector(0.0f, 0.0f, 5.0f), false);
  EXPECT_EQ(Order(log), "far,near");
}

TEST_F(SceneTest, SolidPassSkipsTheSelectedObjectAndDrawsTheSelectionBoxOnRequest) {
  struct Case {
    bool skipSelected, drawSelection;
    std::string order;
  };
  // The two switches act independently: the first drops b's normal drawing, the second appends its
  // box after the objects. With both set, the box stands in for the object.
  const Case cases[] = {
      {false, false, "a,b"},
      {true, false, "a"},
      {false, true, "a,b,b selection"},
      {true, true, "a,b selection"},
  };
  AddRecorder("a");
  scene->SetSelected(AddRecorder("b"));
  for (const Case& c : cases) {
    log.clear();
    scene->Render(c.skipSelected, RENDER_FLAT | RENDER_MATERIAL, origin, c.drawSelection);
    EXPECT_EQ(Order(log), c.order) << c.skipSelected << c.drawSelection;
    // Objects get the viewport's flags and the object colour.
    EXPECT_EQ(log[0].flags, RENDER_FLAT | RENDER_MATERIAL);
    // Entry 0 is the unselected a in each row, so this holds whatever is done with the selected
    // object.
    EXPECT_EQ(log[0].colour, Colour(scene->objectColor));
  }
}

TEST_F(SceneTest, WireframePassColoursTheSelectedObjectOrDrawsItAsABox) {
  AddRecorder("a");
  scene->SetSelected(AddRecorder("b"));
  AddRecorder("c");
  scene->RenderWireframe(false);
  ASSERT_EQ(Order(log), "a,b,c");
  EXPECT_EQ(log[0].flags, RENDER_WIREFRAME);
  EXPECT_EQ(log[0].colour, Colour(scene->wireframeColor));
  // The selected object differs in two ways, an extra axes flag and its own colour. Checking c as
  // well shows that the colour is switched back for the object that follows.
  EXPECT_EQ(log[1].flags, RENDER_WIREFRAME | RENDER_AXES);
  EXPECT_EQ(log[1].colour, Colour(scene->selectionColor));
  EXPECT_EQ(log[2].colour, Colour(scene->wireframeColor));

  log.clear();
  scene->RenderWireframe(true);
  // The box is drawn at b's place in the list, unlike in the solid pass, where it comes after the
  // objects.
  EXPECT_EQ(Order(log), "a,b selection,c");
}

TEST_F(SceneTest, RemovalClearsReferencesAndRefusesUnknownItems) {
  CRecorder* a = AddRecorder("a");
  CRecorder* b = AddRecorder("b");
  auto* light = new COGLPointLight(0.0f, 1.0f, 3.0f);
  scene->AddLight(light);

  // Shares the log but is never added to the scene. It lives on the stack, so a refusal must also
  // leave it undeleted.
  CRecorder stranger("stranger", log);
  EXPECT_FALSE(scene->RemoveObject(&stranger));
  EXPECT_FALSE(scene->RemoveLight(nullptr));
  EXPECT_EQ(scene->objects.size(), 2u);

  scene->SetSelected(b);
  EXPECT_TRUE(scene->RemoveObject(b));
  EXPECT_EQ(scene->selected, nullptr);
  EXPECT_EQ(scene->objects, (std::vector<COGLObject*>{a}));

  scene->SelectLight(light);
  // The selection is an object pointer, so selecting a light stores its marker. Removing the light
  // therefore has to clear a selection that points at something the light owns.
  EXPECT_EQ(scene->selected, light->marker.get());
  EXPECT_TRUE(scene->RemoveLight(light));
  EXPECT_EQ(scene->selected, nullptr);
  EXPECT_TRUE(scene->lights.empty());
  // The pointer is now just an address that is not in the list; the call has to report that rather
  // than act on it.
  EXPECT_FALSE(scene->RemoveLight(light)) << "removed twice";
}

TEST_F(SceneTest, RemoveTextureIsRefusedWhileAnObjectUsesIt) {
  auto* used = new COGLTexture2D;
  auto* spare = new COGLTexture2D;
  scene->AddTexture(used);
  scene->AddTexture(spare);
  CRecorder* a = AddRecorder("a");
  a->texture = used;

  // A refusal must change nothing: the list keeps both textures and the object keeps its
  // reference.
  EXPECT_FALSE(scene->RemoveTexture(used));
  EXPECT_EQ(scene->textures.size(), 2u);
  EXPECT_EQ(a->texture, used);
  EXPECT_TRUE(scene->RemoveTexture(spare));
  COGLTexture2D stranger;
  EXPECT_FALSE(scene->RemoveTexture(&stranger));

  // Dropping the last reference is what makes the same removal succeed.
  a->texture = nullptr;
  EXPECT_TRUE(scene->RemoveTexture(used));
  EXPECT_TRUE(scene->textures.empty());
}

TEST_F(SceneTest, DeletingAllTexturesLeavesNoObjectPointingAtOne) {
  auto* texture = new COGLTexture2D;
  scene->AddTexture(texture);
  CRecorder* a = AddRecorder("a");
  a->texture = texture;
  // Unlike removing a single texture, this does not refuse while one is in use; it clears the
  // objects' references instead, which would otherwise dangle.
  scene->DeleteAllTextures();
  EXPECT_TRUE(scene->textures.empty());
  EXPECT_EQ(a->texture, nullptr);
}

TEST_F(SceneTest, SelectionByPickNameFindsObjectsAndLightMarkers) {
  CRecorder* a = AddRecorder("a");
  auto* light = new COGLPointLight(0.0f, 1.0f, 3.0f);
  scene->AddLight(light);

  EXPECT_EQ(scene->SelectObjectByPickName(a->pickName), a);
  EXPECT_EQ(scene->selected, a);
  // A light's marker is not one of the objects.
  EXPECT_EQ(scene->SelectObjectByPickName(light->marker->pickName), nullptr);
  // A failed lookup does not keep the old selection. The object a was selected just before, so
  // null here shows that the miss cleared it.
  EXPECT_EQ(scene->selected, nullptr);

  // The lookup returns the light, while the selection becomes its marker.
  EXPECT_EQ(scene->SelectLightByPickName(light->marker->pickName), light);
  EXPECT_EQ(scene->selected, light->marker.get());
  EXPECT_EQ(scene->SelectLightByPickName(a->pickName), nullptr);
  EXPECT_EQ(scene->selected, nullptr);

  // Going 100 past a newly drawn pick name gives a number that nothing in this test carries. An
  // object is selected first so that the clearing can be seen.
  const std::uint32_t unused = COGLObject::NextPickName() + 100;
  scene->SetSelected(a);
  EXPECT_EQ(scene->SelectObjectByPickName(unused), nullptr);
  EXPECT_EQ(scene->selected, nullptr);
}

TEST_F(SceneTest, ShadowsAreOnOnlyWithALightAndAPlaneAndRemovalTurnsThemOff) {
  struct Case {
    const char* removal;
    std::function<void(COGLScene&, COGLLight*, COGLObject*)> remove;
  };
  // Each row takes away the light, the plane or both by a different route. The callbacks share one
  // signature and leave unnamed the arguments they do not need.
  const Case cases[] = {
      {"RemoveLight", [](COGLScene& s, COGLLight* l, COGLObject*) { s.RemoveLight(l); }},
      {"RemoveObject", [](COGLScene& s, COGLLight*, COGLObject* p) { s.RemoveObject(p); }},
      {"SetShadowLight(null)",
       [](COGLScene& s, COGLLight*, COGLObject*) { s.SetShadowLight(nullptr); }},
      {"SetShadowPlane(null)",
       [](COGLScene& s, COGLLight*, COGLObject*) { s.SetShadowPlane(nullptr); }},
      {"DeleteAllLights", [](COGLScene& s, COGLLight*, COGLObject*) { s.DeleteAllLights(); }},
      {"DeleteAllObjects", [](COGLScene& s, COGLLight*, COGLObject*) { s.DeleteAllObjects(); }},
      {"Clear", [](COGLScene& s, COGLLight*, COGLObject*) { s.Clear(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.removal);
    // The previous row ends with a fresh light in the scene, which would make the later check for
    // an empty light list fail.
    scene->Clear(nullptr);
    auto* light = new COGLPointLight(0.0f, 4.0f, 0.0f);
    auto* floor = new COGLFloor;
    scene->AddLight(light);
    scene->AddObject(floor);
    scene->SetShadowLight(light);
    // The light is already set here, so the refusal can only be due to the missing plane.
    EXPECT_FALSE(scene->SetShadows(true)) << "on without a plane";
    EXPECT_FALSE(scene->shadowsOn);
    scene->SetShadowPlane(floor);
    ASSERT_TRUE(scene->SetShadows(true));

    c.remove(*scene, light, floor);
    EXPECT_FALSE(scene->shadowsOn);
    // What was removed is read from the lists instead of being stored in the table.
    // SetShadowLight(null), for example, leaves both lists filled, so neither pointer check runs
    // for it.
    const bool lightGone = scene->lights.empty();
    const bool planeGone = scene->objects.empty();
    if (lightGone) {
      EXPECT_EQ(scene->shadowLight, nullptr);
    }
    if (planeGone) {
      EXPECT_EQ(scene->shadowPlane, nullptr);
    }

    // Adding a light again does not bring them back by itself.
    scene->AddLight(new COGLPointLight(0.0f, 4.0f, 0.0f));
    EXPECT_FALSE(scene->shadowsOn);
  }
  scene->Clear(nullptr);
  // The switch is put off first, so the last check concerns a new request in an empty scene and
  // not a state left on.
  scene->SetShadows(false);
  EXPECT_FALSE(scene->SetShadows(true));
}

// An overhead orthographic camera on an 80 x 80 frame: world x is window
// x / 10 - 4, world z is 4 - window y / 10, so ten pixels per unit.
class ShadowTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    frame = std::make_unique<lvxtest::GLFramebuffer>(80, 80);
    light = new COGLPointLight(4.0f, 4.0f, 0.0f);
    floor = new COGLFloor;
    sphere = new COGLSphere;
    // Raised by its radius of 1, the sphere rests on the floor at y = 0.
    sphere->position[1] = 1.0f;
    scene->AddLight(light);
    scene->AddObject(floor);
    scene->AddObject(sphere);
    scene->SetShadowLight(light);
    scene->SetShadowPlane(floor);
    ASSERT_TRUE(scene->SetShadows(true));
    // A green of 0.6 reads back as 0.6 x 255 = 153, the value the pixel checks expect.
    scene->shadowColor[0] = 0.0f;
    scene->shadowColor[1] = 0.6f;
    scene->shadowColor[2] = 0.0f;
  }
  void TearDown() override {
    frame.reset();
    // Matrices and the depth test belong to the GL context and not to the framebuffer, so they are
    // put back by hand for whatever draws next.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    SceneTest::TearDown();
  }

  void DrawFrame(bool skipSelected, std::uint32_t flags) {
    glClearColor(0.2f, 0.2f, 0.2f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // Without lighting the drawn colours arrive unchanged, which the exact pixel comparisons
    // depend on.
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -4, 4, 1, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The view runs straight down the y axis, so up cannot be y; using -z puts negative z at the
    // top of the frame. From height 10 the floor lies at depth 10 and the sphere's top at depth 8,
    // both inside the 1 to 20 range.
    gluLookAt(0, 10, 0, 0, 0, 0, 0, 0, -1);
    scene->Render(skipSelected, flags, COGLVector(0.0f, 10.0f, 0.0f), false);
  }

  std::unique_ptr<lvxtest::GLFramebuffer> frame;
  // These three are borrowed from the scene, which holds the objects; a pointer goes stale once
  // its object is removed.
  COGLPointLight* light = nullptr;
  COGLFloor* floor = nullptr;
  COGLSphere* sphere = nullptr;
};

TEST_F(ShadowTest, ASphereCastsItsShadowOnTheFloorInTheShadowColour) {
  using Rgb = std::array<std::uint8_t, 3>;
  const Rgb shadow{0, 153, 0}, object{255, 0, 255}, background{51, 51, 51};
  // The light at (4, 4, 0) throws the sphere's shadow towards -x: world
  // (-2, 0) lies in it, world (2, 0) on the open floor beside the sphere.
  const int shadowX = 20, openX = 60, y = 40;
  struct Case {
    const char* what;
    std::uint32_t flags;
    bool skipSelected;
    COGLObject* selection;
    Rgb inShadow, beside;
  };
  // A shadow needs RENDER_FLAT or RENDER_SMOOTH. Selection alone changes nothing; combined with
  // skipping, it removes a dragged sphere together with its shadow, and a dragged floor leaves
  // bare background with no shadow hanging in the air.
  const Case cases[] = {
      {"flat", RENDER_FLAT | RENDER_MATERIAL, false, nullptr, shadow, object},
      {"shaded", RENDER_SMOOTH | RENDER_MATERIAL, false, nullptr, shadow, object},
      {"points", RENDER_MATERIAL, false, nullptr, object, object},
      {"points fast", 0, false, nullptr, object, object},
      {"selected, not skipped", RENDER_FLAT, false, sphere, shadow, object},
      {"dragged sphere", RENDER_FLAT, true, sphere, object, object},
      {"dragged floor", RENDER_FLAT, true, floor, background, background},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scene->SetSelected(c.selection);
    DrawFrame(c.skipSelected, c.flags);
    EXPECT_EQ(frame->Pixel(shadowX, y), c.inShadow);
    EXPECT_EQ(frame->Pixel(openX, y), c.beside) << "the floor must cast no shadow";
  }
  // Wireframe modes draw outlines only, and no shadow.
  for (std::uint32_t flags : {0x20u, 0x21u}) {
    scene->SetSelected(nullptr);
    DrawFrame(false, flags);
    EXPECT_EQ(frame->Pixel(shadowX, y), background) << flags;
  }
}

TEST_F(ShadowTest, NoPlaneDerivedObjectCastsAShadow) {
  for (COGLObject* plane : std::initializer_list<COGLObject*>{
           new COGLPlane, new COGLCeiling, new COGLRightWall, new COGLLeftWall, new COGLDisk}) {
    // At height 1 they lie between the light at height 4 and the floor, where a shadow caster
    // would have an effect.
    plane->position[1] = 1.0f;
    scene->AddObject(plane);
  }
  const auto primitivesDrawn = [&] {
    std::vector<GLfloat> buffer(1 << 16);
    // The buffer has to be registered before feedback mode is entered. Leaving that mode returns
    // the number of values written, not of primitives: 0 when nothing was drawn and negative on
    // overflow, which would fail the first check.
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    scene->RenderShadows(false);
    return glRenderMode(GL_RENDER);
  };
  EXPECT_GT(primitivesDrawn(), 0) << "the sphere's shadow";
  scene->RemoveObject(sphere);
  // The floor and the five added planes are still in the scene, so zero output covers all of them.
  EXPECT_EQ(primitivesDrawn(), 0);
}

TEST_F(ShadowTest, FogIsSetForTheShadowPassOnlyWhenSwitchedOn) {
  struct Case {
    bool on;
    GLint sceneMode;
    GLint mode;  // expected afterwards, and the three values
    GLfloat start, end, density;
  };
  // The GL fog starts each case as GL_EXP, start 0, end 1, density 1.
  const Case cases[] = {
      {false, GL_LINEAR, GL_EXP, 0.0f, 1.0f, 1.0f},
      {true, GL_EXP2, GL_EXP2, 0.0f, 1.0f, 0.035f},
      {true, GL_LINEAR, GL_LINEAR, 1.0f, 5.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sceneMode);
    // Fog values persist in the context. Without this reset the linear row would start from the
    // density of 0.035 left by the row before it.
    glFogi(GL_FOG_MODE, GL_EXP);
    glFogf(GL_FOG_START, 0.0f);
    glFogf(GL_FOG_END, 1.0f);
    glFogf(GL_FOG_DENSITY, 1.0f);
    scene->fogOn = c.on;
    scene->fogMode = static_cast<unsigned>(c.sceneMode);
    // With fog off, even the mode stays untouched. GL_EXP2 sets only the density, and GL_LINEAR
    // only start and end, so the remaining values keep their starting numbers.
    scene->RenderShadows(false);
    EXPECT_FALSE(glIsEnabled(GL_FOG)) << "fog outlived the shadow pass";
    GLint mode = 0;
    // Starting at -1, which no row expects, keeps a failed query from passing as a match.
    GLfloat start = -1, end = -1, density = -1;
    glGetIntegerv(GL_FOG_MODE, &mode);
    glGetFloatv(GL_FOG_START, &start);
    glGetFloatv(GL_FOG_END, &end);
    glGetFloatv(GL_FOG_DENSITY, &density);
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
    EXPECT_FLOAT_EQ(density, c.density);
  }
}

TEST_F(SceneTest, HidingAndRestoringLightMarkersKeepsUserHiddenMarkersHidden) {
  COGLLight* lights[3];
  for (COGLLight*& light : lights) {
    light = new COGLPointLight(0.0f, 1.0f, 3.0f);
    scene->AddLight(light);
  }
  COGLObject& userHidden = *lights[1]->marker;
  // Visibility and pickability are separate states, the second kept as a bit within the pick name,
  // so hiding by hand takes both steps.
  userHidden.visible = false;
  userHidden.SetPickable(false);

  // Bit i stands for the marker of light i and is set only if this call hid it. Marker 1 was
  // already hidden, so bits 0 and 2 give 0b101, and restoring from the mask leaves marker 1 alone.
  const std::uint32_t mask = scene->HideLightMarkers();
  EXPECT_EQ(mask, 0b101u);
  for (COGLLight* light : lights) {
    EXPECT_FALSE(light->marker->visible);
    EXPECT_TRUE(light->marker->pickName & PICK_HIDDEN_BIT);
  }

  scene->RestoreLightMarkers(mask);
  for (int i : {0, 2}) {
    EXPECT_TRUE(lights[i]->marker->visible);
    EXPECT_FALSE(lights[i]->marker->pickName & PICK_HIDDEN_BIT);
  }
  EXPECT_FALSE(userHidden.visible);
  EXPECT_TRUE(userHidden.pickName & PICK_HIDDEN_BIT);
}

TEST_F(SceneTest, AnimateObjectsStepsOnlyAnimatingObjects) {
  CRecorder* a = AddRecorder("a");
  CRecorder* b = AddRecorder("b");
  // The result tells whether anything is animating, so it is false while no object has the flag
  // set.
  EXPECT_FALSE(scene->AnimateObjects());
  b->animating = true;
  EXPECT_TRUE(scene->AnimateObjects());
  EXPECT_EQ(a->steps, 0);
  EXPECT_EQ(b->steps, 1);
}

GLuint MakeTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const std::uint8_t texel[4] = {0, 0, 0, 0};
  glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
  // Repeat is GL's default wrap mode, so a test for GL_REPEAT would pass on an untouched texture.
  // Starting from clamp makes the change visible.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

GLint TextureParameter(GLuint name, GLenum parameter) {
  GLint value = 0;
  // Parameters are read from the bound texture, so this leaves the queried texture bound
  // afterwards.
  glBindTexture(GL_TEXTURE_2D, name);
  glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
  return value;
}

TEST_F(SceneTest, TextureQualityReachesSceneTexturesAndModelSkins) {
  auto* texture = new COGLTexture2D;
  texture->textureName = MakeTexture();
  scene->AddTexture(texture);
  auto* model = new COGLMD2;
  // The skin belongs to the model and is not added to the scene's textures, so the setting can
  // reach it only through the object list.
  model->skins.push_back(std::make_unique<COGLTexture2D>());
  model->skins.back()->textureName = MakeTexture();
  scene->AddObject(model);
  const GLuint names[] = {texture->textureName, model->skins.back()->textureName};

  struct Case {
    int quality;
    GLint filter, hint;
  };
  // TEXTURE_GOOD shares its filter with TEXTURE_FAST and its hint with TEXTURE_BEST, so filter and
  // hint have to be checked separately.
  for (const Case& c :
       {Case{TEXTURE_BEST, GL_LINEAR, GL_NICEST}, Case{TEXTURE_FAST, GL_NEAREST, GL_FASTEST},
        Case{TEXTURE_GOOD, GL_NEAREST, GL_NICEST}}) {
    SCOPED_TRACE(c.quality);
    scene->SetTextureQuality(c.quality);
    EXPECT_EQ(scene->textureQuality, c.quality);
    for (GLuint name : names) {
      EXPECT_EQ(TextureParameter(name, GL_TEXTURE_MAG_FILTER), c.filter);
      EXPECT_EQ(TextureParameter(name, GL_TEXTURE_MIN_FILTER), c.filter);
      EXPECT_EQ(TextureParameter(name, GL_TEXTURE_WRAP_S), GL_REPEAT);
      EXPECT_EQ(TextureParameter(name, GL_TEXTURE_WRAP_T), GL_REPEAT);
    }
    GLint hint = 0;
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &hint);
    EXPECT_EQ(hint, c.hint);
  }

  // An unknown quality sets the wrap modes only.
  glBindTexture(GL_TEXTURE_2D, names[0]);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  scene->SetTextureQuality(7);
  EXPECT_EQ(TextureParameter(names[0], GL_TEXTURE_WRAP_S), GL_REPEAT);
  // GL_NEAREST is left over from TEXTURE_GOOD, the last row of the loop.
  EXPECT_EQ(TextureParameter(names[0], GL_TEXTURE_MAG_FILTER), GL_NEAREST);
}

TEST_F(SceneTest, ANewArchiveReplacesTheOldOneAndAFailedOneLeavesNone) {
  const std::string path = lvxtest::WriteTempFile(
      "scene.pak", lvxtest::BuildPak({{"models/a/tris.md2", lvxtest::Bytes(8, 1)}}));
  ASSERT_TRUE(scene->LoadPakFile(path));
  ASSERT_NE(scene->pakFile, nullptr);
  EXPECT_EQ(scene->pakFile->entryCount, 1);
  // A model read from the archive refers to it.
  auto* model = new COGLMD2;
  // A borrowed pointer into the archive the scene owns; it is valid only while that archive stays
  // loaded.
  model->pakFile = scene->pakFile.get();
  scene->AddObject(model);

  EXPECT_FALSE(scene->LoadPakFile(lvxtest::TempPath("missing.pak")));
  // The old archive is given up even though the new one could not be opened, so the model's
  // reference has to be cleared as well.
  EXPECT_EQ(scene->pakFile, nullptr);
  EXPECT_EQ(model->pakFile, nullptr) << "left pointing at the deleted archive";
}

// Counts the scene's requests to redraw its view.
class CInvalidateHub : public lvxtest::CTestHub {
 public:
  void InvalidateView(COGLView*) override { ++invalidations; }
  int invalidations = 0;
};

TEST_F(SceneTest, ClearEmptiesEverythingAndRedrawsTheView) {
  CInvalidateHub invalidateHub;
  // The replacement hub is a local variable, so the previous one must be back before this function
  // returns. The checks in between are EXPECTs, which carry on after a failure and so still reach
  // the restoring call.
  CHub* previous = SetHub(&invalidateHub);
  auto* light = new COGLPointLight(0.0f, 1.0f, 3.0f);
  scene->AddLight(light);
  auto* floor = new COGLFloor;
  scene->AddObject(floor);
  scene->AddTexture(new COGLTexture2D);
  scene->SetShadowLight(light);
  scene->SetShadowPlane(floor);
  scene->SetShadows(true);
  scene->SetSelected(floor);

  scene->Clear(nullptr);
  EXPECT_TRUE(scene->lights.empty()) << "no light comes back after a clear";
  EXPECT_TRUE(scene->objects.empty());
  EXPECT_TRUE(scene->textures.empty());
  EXPECT_EQ(scene->selected, nullptr);
  EXPECT_EQ(scene->shadowLight, nullptr);
  EXPECT_EQ(scene->shadowPlane, nullptr);
  EXPECT_FALSE(scene->shadowsOn);
  // One redraw for the whole clear, not one for each list that is emptied, and it is requested
  // although the view passed in is null.
  EXPECT_EQ(invalidateHub.invalidations, 1);
  SetHub(previous);
}

TEST_F(SceneTest, SaveOnlyShowsItsPlaceholderMessage) {
  scene->Save();
  // Comparing the whole list demands exactly one message.
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"Save"});
}

}  // namespace
