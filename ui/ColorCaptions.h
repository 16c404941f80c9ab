#pragma once
// The colour picker's texts: what its tab shows without a target, and the
// pieces of the captions naming the colour being edited.
inline constexpr const char* kNoColorSelected = "No Color Selected";
inline constexpr const char* kSceneShadowCaption = "Scene Shadow";
inline constexpr const char* kSceneFogCaption = "Scene Fog";
inline constexpr const char* kSceneBackgroundCaption = "Scene Background";
// Appended to an object's or a light's name, with no other separator.
inline constexpr const char* kAmbientSuffix = " Ambient";
inline constexpr const char* kDiffuseSuffix = " Diffuse";
inline constexpr const char* kSpecularSuffix = " Specular";
inline constexpr const char* kEmissionSuffix = " Emission";
