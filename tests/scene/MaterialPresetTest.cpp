/*
 * Checks the table of material presets and the search that recognises a preset from an object's
 * values. ApplyMaterialPreset copies an entry into an object and FindMaterialPreset leads back to
 * its index, or to -1 when nothing fits. The tests use the two as a round trip and then disturb
 * one value at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "scene/MaterialPreset.h"
#include "scene/OGLObject.h"

namespace {

TEST(MaterialPresetTest, TheTableHasTwentyFourDistinctNamedPresets) {
  std::set<std::string> names;
  for (const MaterialPreset& preset : kMaterialPresets) names.insert(preset.name);
  EXPECT_EQ(names.size(), 24u);
  EXPECT_STREQ(kMaterialPresets[2].name, "obsidian");
  EXPECT_STREQ(kMaterialPresets[10].name, "gold");
  EXPECT_STREQ(kMaterialPresets[23].name, "yellow rubber");
}

TEST(MaterialPresetTest, AnyDifferenceFromThePresetMatchesNone) {
  const struct {
    const char* change;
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
    // A new object per case keeps the changes from adding up. The preset must be found first, so
    // that the later -1 can only come from the change.
    COGLObject object;
    ApplyMaterialPreset(object, 10);
    ASSERT_EQ(FindMaterialPreset(object), 10);
    c.apply(object);
    EXPECT_EQ(FindMaterialPreset(object), -1) << c.change;
  }
  COGLObject fresh;
  EXPECT_EQ(FindMaterialPreset(fresh), -1);
}

}  // namespace
