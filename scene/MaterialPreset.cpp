/*
 * Holds a table of named materials and converts between its rows and an object's live material
 * fields. Applying a row writes four opaque colours and a scaled shininess into the object;
 * finding one runs the other way, rejecting what no row could have produced and then comparing
 * with each row in turn. The object keeps no record of the preset chosen, so the match rests on
 * exact float equality, and the two directions must stay mirror images of each other.
 */
#include "scene/MaterialPreset.h"

#include <algorithm>

#include "scene/OGLObject.h"

// A row's position is the index that is passed in and handed back, so reordering rows changes what
// an index means. With fewer rows than kMaterialPresetCount the rest would be zero-filled with a
// null name; more would not compile.
const std::array<MaterialPreset, kMaterialPresetCount> kMaterialPresets = {{
    {"emerald",
     {0.0215f, 0.1745f, 0.0215f},
     {0.07568f, 0.61424f, 0.07568f},
     {0.633f, 0.727811f, 0.633f},
     0.6f},
    {"jade",
     {0.135f, 0.2225f, 0.1575f},
     {0.54f, 0.89f, 0.63f},
     {0.316228f, 0.316228f, 0.316228f},
     0.1f},
    // Near-black glass with a faint blue cast and a moderate highlight.
    {"obsidian",
     {0.05375f, 0.05f, 0.06625f},
     {0.18275f, 0.17f, 0.22525f},
     {0.332741f, 0.328634f, 0.346435f},
     0.3f},
    {"pearl",
     {0.25f, 0.20725f, 0.20725f},
     {1.0f, 0.829f, 0.829f},
     {0.296648f, 0.296648f, 0.296648f},
     0.088f},
    {"ruby",
     {0.1745f, 0.01175f, 0.01175f},
     {0.61424f, 0.04136f, 0.04136f},
     {0.727811f, 0.626959f, 0.626959f},
     0.6f},
    {"turquoise",
     {0.1f, 0.18725f, 0.1745f},
     {0.396f, 0.74151f, 0.69102f},
     {0.297254f, 0.30829f, 0.306678f},
     0.1f},
    {"brass",
     {0.329412f, 0.223529f, 0.027451f},
     {0.780392f, 0.568627f, 0.113725f},
     {0.992157f, 0.941176f, 0.807843f},
     0.21794872f},
    {"bronze",
     {0.2125f, 0.1275f, 0.054f},
     {0.714f, 0.4284f, 0.18144f},
     {0.393548f, 0.271906f, 0.166721f},
     0.2f},
    {"chrome", {0.25f, 0.25f, 0.25f}, {0.4f, 0.4f, 0.4f}, {0.774597f, 0.774597f, 0.774597f}, 0.6f},
    {"copper",
     {0.19125f, 0.0735f, 0.0225f},
     {0.7038f, 0.27048f, 0.0828f},
     {0.256777f, 0.137622f, 0.086014f},
     0.1f},
    {"gold",
     {0.24725f, 0.1995f, 0.0745f},
     {0.75164f, 0.60648f, 0.22648f},
     {0.628281f, 0.555802f, 0.366065f},
     0.4f},
    {"silver",
     {0.19225f, 0.19225f, 0.19225f},
     {0.50754f, 0.50754f, 0.50754f},
     {0.508273f, 0.508273f, 0.508273f},
     0.4f},
    {"black", {0.0f, 0.0f, 0.0f}, {0.01f, 0.01f, 0.01f}, {0.5f, 0.5f, 0.5f}, 0.25f},
    {"cyan",
     {0.0f, 0.1f, 0.06f},
     {0.0f, 0.5098039f, 0.5098039f},
     {0.50196075f, 0.50196075f, 0.50196075f},
     0.25f},
    {"green", {0.0f, 0.0f, 0.0f}, {0.1f, 0.35f, 0.1f}, {0.45f, 0.55f, 0.45f}, 0.25f},
    {"red", {0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}, {0.7f, 0.6f, 0.6f}, 0.25f},
    {"white", {0.0f, 0.0f, 0.0f}, {0.55f, 0.55f, 0.55f}, {0.7f, 0.7f, 0.7f}, 0.25f},
    {"yellow plastic", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.6f, 0.6f, 0.5f}, 0.25f},
    {"black rubber", {0.02f, 0.02f, 0.02f}, {0.01f, 0.01f, 0.01f}, {0.4f, 0.4f, 0.4f}, 0.078125f},
    {"cyan rubber", {0.0f, 0.05f, 0.05f}, {0.4f, 0.5f, 0.5f}, {0.04f, 0.7f, 0.7f}, 0.078125f},
    {"green rubber", {0.0f, 0.05f, 0.0f}, {0.4f, 0.5f, 0.4f}, {0.04f, 0.7f, 0.04f}, 0.078125f},
    {"red rubber", {0.05f, 0.0f, 0.0f}, {0.5f, 0.4f, 0.4f}, {0.7f, 0.04f, 0.04f}, 0.078125f},
    {"white rubber", {0.05f, 0.05f, 0.05f}, {0.5f, 0.5f, 0.5f}, {0.7f, 0.7f, 0.7f}, 0.078125f},
    {"yellow rubber", {0.05f, 0.05f, 0.0f}, {0.5f, 0.5f, 0.4f}, {0.7f, 0.7f, 0.04f}, 0.078125f},
}};

namespace {
void SetOpaque(float color[4], const float rgb[3]) {
  std::copy(rgb, rgb + 3, color);
  color[3] = 1.0f;
}

// Compares exactly, without a tolerance, and ignores alpha, which the caller has to check itself.
bool SameRgb(const float color[4], const float rgb[3]) {
  return color[0] == rgb[0] && color[1] == rgb[1] && color[2] == rgb[2];
}
}  // namespace

void ApplyMaterialPreset(COGLObject& object, int index) {
  // at() throws std::out_of_range for a bad index, a negative one included, before any field of
  // the object has changed.
  const MaterialPreset& preset = kMaterialPresets.at(index);
  SetOpaque(object.ambient, preset.ambient);
  SetOpaque(object.diffuse, preset.diffuse);
  SetOpaque(object.specular, preset.specular);
  constexpr float kBlack[3] = {0.0f, 0.0f, 0.0f};
  SetOpaque(object.emission, kBlack);
  // For example, 0.25 becomes 32 and 0.078125 becomes 10.
  object.shininess = preset.shininess * 128.0f;
}

int FindMaterialPreset(const COGLObject& object) {
  const float* emission = object.emission;
  if (emission[0] != 0.0f || emission[1] != 0.0f || emission[2] != 0.0f || emission[3] != 1.0f)
    return -1;
  // The table has no alpha to compare with, so this has to be settled before the loop.
  if (object.ambient[3] != 1.0f || object.diffuse[3] != 1.0f || object.specular[3] != 1.0f)
    return -1;
  // 0.0078125 is 1/128, a power of two, so undoing the scaling adds no rounding: 0.6 stored as a
  // float near 76.8 comes back as the very same 0.6f, and the equality test below can hold.
  const float fraction = static_cast<float>(object.shininess * 0.0078125);
  for (int i = 0; i < kMaterialPresetCount; ++i) {
    const MaterialPreset& preset = kMaterialPresets[i];
    if (SameRgb(object.ambient, preset.ambient) && SameRgb(object.diffuse, preset.diffuse) &&
        SameRgb(object.specular, preset.specular) && fraction == preset.shininess)
      return i;
  }
  return -1;
}
