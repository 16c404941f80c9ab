/*
 * Checks the table of material presets, the function that writes a preset into an object and the
 * one that finds the preset an object matches. Presets are addressed by index, so the tests pin
 * the position of several names as well as their values. Applying and finding are then played
 * against each other: an applied preset must be found again, and one changed value must make it
 * unrecognisable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "scene/MaterialPreset.h"
#include "scene/OGLObject.h"

namespace {

TEST(MaterialPresetTest, TheTableHasTwentyFourDistinctNamedPresets) {
  // The set drops repeated names, so two of the 24 presets sharing one would bring the count down
  // to 23.
  std::set<std::string> names;
  for (const MaterialPreset& preset : kMaterialPresets) names.insert(preset.name);
  EXPECT_EQ(names.size(), 24u);
  EXPECT_STREQ(kMaterialPresets[2].name, "obsidian");
  EXPECT_STREQ(kMaterialPresets[10].name, "gold");
  EXPECT_STREQ(kMaterialPresets[23].name, "yellow rubber");
}

// Applied through the object, as the Material page does; the numbers are
// written out here, not taken from the table under test.
TEST(MaterialPresetTest, PresetsGiveTheirPublishedColoursAndShininess) {
  const struct {
    int index;
    const char* name;
    float ambient[3], diffuse[3], specular[3];
    float shininess;  // on the 0..128 scale
  } cases[] = {
      {10,
       "gold",
       {0.24725f, 0.1995f, 0.0745f},
       {0.75164f, 0.60648f, 0.22648f},
       {0.628281f, 0.555802f, 0.366065f},
       51.2f},
      // The one preset whose numbers the program chose itself.
      {2,
       "obsidian",
       {0.05375f, 0.05f, 0.06625f},
       {0.18275f, 0.17f, 0.22525f},
       {0.332741f, 0.328634f, 0.346435f},
       38.4f},
      {6,
       "brass",
       {0.329412f, 0.223529f, 0.027451f},
       {0.780392f, 0.568627f, 0.113725f},
       {0.992157f, 0.941176f, 0.807843f},
       27.897436f},
      {18, "black rubber", {0.02f, 0.02f, 0.02f}, {0.01f, 0.01f, 0.01f}, {0.4f, 0.4f, 0.4f}, 10.0f},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(kMaterialPresets[c.index].name, c.name);
    COGLObject object;
    ApplyMaterialPreset(object, c.index);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(object.ambient[i], c.ambient[i]) << c.name << " ambient " << i;
      EXPECT_FLOAT_EQ(object.diffuse[i], c.diffuse[i]) << c.name << " diffuse " << i;
      EXPECT_FLOAT_EQ(object.specular[i], c.specular[i]) << c.name << " specular " << i;
      // Presets do not glow: the emission colour is zero while its alpha is 1, like that of the
      // ambient colour.
      EXPECT_EQ(object.emission[i], 0.0f) << c.name;
    }
    EXPECT_EQ(object.ambient[3], 1.0f);
    EXPECT_EQ(object.emission[3], 1.0f);
    // The tolerance is wider than the few rounding steps EXPECT_FLOAT_EQ allows, about 0.000015 at
    // 51.2.
    EXPECT_NEAR(object.shininess, c.shininess, 1e-4f) << c.name;
  }
}

TEST(MaterialPresetTest, AnyDifferenceFromThePresetMatchesNone) {
  const struct {
    const char* change;
    // Each lambda has a type of its own, and std::function lets them share one array.
    std::function<void(COGLObject&)> apply;
  } cases[] = {
      {"emission red", [](COGLObject& o) { o.emission[0] = 0.01f; }},
      {"emission alpha", [](COGLObject& o) { o.emission[3] = 0.5f; }},
      {"ambient alpha", [](COGLObject& o) { o.ambient[3] = 0.9f; }},
      {"diffuse alpha", [](COGLObject& o) { o.diffuse[3] = 0.9f; }},
      {"specular alpha", [](COGLObject& o) { o.specular[3] = 0.9f; }},
      {"ambient blue", [](COGLObject& o) { o.ambient[2] += 0.001f; }},
      {"diffuse green", [](COGLObject& o) { o.diffuse[1] += 0.001f; }},
      {"specular red", [](COGLObject& o) { o.specular[0] += 0.001f; }},
      {"shininess", [](COGLObject& o) { o.shininess += 0.1f; }},
  };
  for (const auto& c : cases) {
    COGLObject object;
    ApplyMaterialPreset(object, 10);
    // Shows that the untouched preset is recognised, so the -1 below is due to the change.
    ASSERT_EQ(FindMaterialPreset(object), 10);
    c.apply(object);
    EXPECT_EQ(FindMaterialPreset(object), -1) << c.change;
  }
  // A new object's default material is not a preset either.
  COGLObject fresh;
  EXPECT_EQ(FindMaterialPreset(fresh), -1);
}

}  // namespace
