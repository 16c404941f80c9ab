#pragma once
// The named materials an object can be given in one step: ambient, diffuse and
// specular colours with a shininess. They carry no alpha and no emission;
// applying one makes the four colours opaque and the emission black.
#include <array>

class COGLObject;

struct MaterialPreset {
  const char* name;
  float ambient[3];
  float diffuse[3];
  float specular[3];
  float shininess;  // a fraction of the largest shininess, 128
};

inline constexpr int kMaterialPresetCount = 24;
extern const std::array<MaterialPreset, kMaterialPresetCount> kMaterialPresets;

// Gives the object the preset's colours (alpha 1), a black emission and the
// preset's shininess. The index must be one of the table's.
void ApplyMaterialPreset(COGLObject& object, int index);
// The index of the first preset the object's material equals exactly, or -1.
// An emission other than opaque black or a colour that is not opaque matches
// none.
int FindMaterialPreset(const COGLObject& object);
