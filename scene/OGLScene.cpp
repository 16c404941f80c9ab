/*
 * Keeps the lights, objects, textures and archive of a scene, draws them and tells listeners of
 * changes. The scene owns what is added to it and frees it on removal or at its own end. Before an
 * item is freed, the selection and shadow roles that point at it are cleared and the listeners are
 * told, so no pointer to it is left in the scene. Render, RenderWireframe and RenderForPick walk
 * the same lists, and shadows are drawn only while both a shadow light and a shadow plane are set.
 */
#include "scene/OGLScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/OGLPakFile.h"
#include "assets/OGLTexture2D.h"
#include "core/Hub.h"
#include "core/OGLMatrix.h"
#include "core/OGLVector.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLObject.h"
#include "scene/OGLPlane.h"
#include "scene/SceneListener.h"

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  // The item must be in the list, since erasing at end() is undefined; callers check with Contains
  // first.
  list.erase(std::find(list.begin(), list.end(), item));
}

// Textures go with the context they were made in.
void DeleteTexture(COGLTexture2D* texture) {
  // A named local lives to the end of the function and so covers the delete.
  CActiveViewContext context;
  delete texture;
}

}  // namespace

COGLScene::COGLScene() = default;

// Objects go before textures because they point at them. Listeners still hear of each removal;
// only then is their link to the scene cut, so that they do not use it afterwards.
COGLScene::~COGLScene() {
  DeleteAllLights();
  DeleteAllObjects();
  DeleteAllTextures();
  ClearBackgroundImage();
  ClosePakFile();
  for (CSceneListener* listener : listeners) listener->listened = nullptr;
}

void COGLScene::AddListener(CSceneListener* listener) { listeners.push_back(listener); }

void COGLScene::RemoveListener(CSceneListener* listener) { std::erase(listeners, listener); }

template <class Tell>
void COGLScene::Announce(const Tell& tell) {
  // Works on a copy because a listener may add or remove listeners while being told. One removed
  // during the round is skipped, as it may be gone already; one added hears only later news.
  const std::vector<CSceneListener*> told = listeners;
  for (CSceneListener* listener : told)
    if (Contains(listeners, listener)) tell(*listener);
}

// The light is in the list before the listeners are told, so they can find it there. From here on
// the scene frees it.
void COGLScene::AddLight(COGLLight* light) {
  lights.push_back(light);
  Announce([light](CSceneListener& listener) { listener.OnLightAdded(light); });
}

void COGLScene::AddObject(COGLObject* object) {
  objects.push_back(object);
  Announce([object](CSceneListener& listener) { listener.OnObjectAdded(object); });
}

void COGLScene::AddTexture(COGLTexture2D* texture) {
  textures.push_back(texture);
  Announce([texture](CSceneListener& listener) { listener.OnTextureAdded(texture); });
}

void COGLScene::ObjectRenamed(COGLObject* object) {
  Announce([object](CSceneListener& listener) { listener.OnObjectRenamed(object); });
}

void COGLScene::LightRenamed(COGLLight* light) {
  Announce([light](CSceneListener& listener) { listener.OnLightRenamed(light); });
}

// The scene lets go of the item first, then the listeners, then it is freed.
void COGLScene::ForgetObject(COGLObject* object) {
  // Keeps the rule that shadowsOn is true only while both the plane and the light are set.
  if (shadowPlane == object) {
    shadowPlane = nullptr;
    shadowsOn = false;
  }
  // Listeners hear of the changed selection before the removal; during both calls the object is
  // still alive and in the list.
  if (selected == object) SetSelectedAndAnnounce(nullptr);
  Announce([object](CSceneListener& listener) { listener.OnObjectRemoved(object); });
}

void COGLScene::ForgetLight(COGLLight* light) {
  if (shadowLight == light) {
    shadowLight = nullptr;
    shadowsOn = false;
  }
  // Selecting a light selects its marker, which goes with the light, so the marker is what to
  // compare.
  if (selected != nullptr && selected == light->marker.get()) SetSelectedAndAnnounce(nullptr);
  Announce([light](CSceneListener& listener) { listener.OnLightRemoved(light); });
}

// A pointer that is not in the list is only compared, never followed, and gives false. After true
// the caller's pointer is dead.
bool COGLScene::RemoveObject(COGLObject* object) {
  if (!Contains(objects, object)) return false;
  ForgetObject(object);
  Erase(objects, object);
  delete object;
  return true;
}

bool COGLScene::RemoveLight(COGLLight* light) {
  if (!Contains(lights, light)) return false;
  ForgetLight(light);
  Erase(lights, light);
  delete light;
  return true;
}

// Refuses a texture that an object still uses, whereas DeleteAllTextures takes it away from the
// objects.
bool COGLScene::RemoveTexture(COGLTexture2D* texture) {
  if (!Contains(textures, texture)) return false;
  for (const COGLObject* object : objects)
    if (object->texture == texture) return false;
  Announce([texture](CSceneListener& listener) { listener.OnTextureRemoved(texture); });
  Erase(textures, texture);
  DeleteTexture(texture);
  return true;
}

// Each item leaves the list before it is freed, so that no listener finds a
// freed one there.
void COGLScene::DeleteAllLights() {
  // Takes the last item anew each time instead of iterating, so the loop holds no iterator across
  // the calls to listeners.
  while (!lights.empty()) {
    COGLLight* light = lights.back();
    // ForgetLight reads the light's marker, so a null entry must skip it.
    if (light) ForgetLight(light);
    lights.pop_back();
    delete light;
  }
  shadowLight = nullptr;
  shadowsOn = false;
}

void COGLScene::DeleteAllObjects() {
  while (!objects.empty()) {
    COGLObject* object = objects.back();
    if (object) ForgetObject(object);
    objects.pop_back();
    delete object;
  }
  shadowPlane = nullptr;
  shadowsOn = false;
}

void COGLScene::DeleteAllTextures() {
  // An object must not keep pointing at a texture that is gone.
  for (COGLObject* object : objects)
    if (Contains(textures, object->texture)) object->texture = nullptr;
  while (!textures.empty()) {
    COGLTexture2D* texture = textures.back();
    Announce([texture](CSceneListener& listener) { listener.OnTextureRemoved(texture); });
    textures.pop_back();
    DeleteTexture(texture);
  }
}

// Colours, fog settings, the archive and the listeners stay. OnSceneCleared comes after the
// removal of each item has been announced, when the lists are already empty.
void COGLScene::Clear(COGLView* view) {
  DeleteAllLights();
  DeleteAllObjects();
  DeleteAllTextures();
  selected = nullptr;
  shadowLight = nullptr;
  shadowPlane = nullptr;
  shadowsOn = false;
  ClearBackgroundImage();
  Announce([](CSceneListener& listener) { listener.OnSceneCleared(); });
  Hub().InvalidateView(view);
}

// Announces even when the selection stays the same.
void COGLScene::SetSelectedAndAnnounce(COGLObject* object) {
  selected = object;
  Announce([](CSceneListener& listener) { listener.OnSelectionChanged(); });
}

void COGLScene::SetSelected(COGLObject* object) { SetSelectedAndAnnounce(object); }

void COGLScene::SelectLight(COGLLight* light) {
  SetSelectedAndAnnounce(light ? light->marker.get() : nullptr);
}

// The first match wins, and no match clears the selection. A hidden object has the top bit set in
// its name, so its plain number does not find it.
COGLObject* COGLScene::SelectObjectByPickName(std::uint32_t name) {
  COGLObject* found = nullptr;
  for (COGLObject* object : objects)
    if (object->pickName == name) {
      found = object;
      break;
    }
  SetSelectedAndAnnounce(found);
  return found;
}

// Light markers are not in the object list, so their names are looked up through the lights.
COGLLight* COGLScene::SelectLightByPickName(std::uint32_t name) {
  for (COGLLight* light : lights)
    if (light->marker->pickName == name) {
      SetSelectedAndAnnounce(light->marker.get());
      return light;
    }
  SetSelectedAndAnnounce(nullptr);
  return nullptr;
}

// Returns the state reached, not the one asked for: turning shadows on without a light or a plane
// gives false. Setting the missing one later does not turn them on; this must be called again.
bool COGLScene::SetShadows(bool on) {
  shadowsOn = on && shadowLight != nullptr && shadowPlane != nullptr;
  return shadowsOn;
}

void COGLScene::SetShadowPlane(COGLObject* plane) {
  shadowPlane = plane;
  if (plane == nullptr) shadowsOn = false;
}

void COGLScene::SetShadowLight(COGLLight* light) {
  shadowLight = light;
  if (light == nullptr) shadowsOn = false;
}

void COGLScene::Render(bool skipSelected, std::uint32_t flags, const COGLVector& eye,
                       bool drawSelection) {
  glColor3fv(lightMarkerColor);
  // Lights come before the objects because OpenGL lights vertices with the state in force when
  // they are drawn.
  for (COGLLight* light : lights) light->Apply();

  struct Entry {
    COGLObject* object;
    float distance;
  };
  std::vector<Entry> order;
  order.reserve(objects.size());
  for (COGLObject* object : objects) {
    // Measured to the object's position, not to its nearest point, so large overlapping objects
    // may sort differently from how they look.
    const float dx = object->position[0] - eye.x;
    const float dy = object->position[1] - eye.y;
    const float dz = object->position[2] - eye.z;
    order.push_back({object, std::sqrt(dx * dx + dy * dy + dz * dz)});
  }
  // Farthest first, so transparent objects blend over what lies behind them.
  // Equal distances never swap.
  const std::size_t n = order.size();
  // After pass i, order[i] holds the farthest of the rest: 2, 5, 3 becomes 5, 2, 3 and then 5, 3,
  // 2. The time grows with the square of the number of objects.
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i; j < n; ++j)
      if (order[i].distance < order[j].distance) std::swap(order[i], order[j]);

  glColor3fv(objectColor);
  for (const Entry& entry : order) {
    if (skipSelected && entry.object == selected) continue;
    entry.object->Render(flags);
  }

  if (selected != nullptr && drawSelection) selected->RenderSelection();
  // Shadows belong to the shaded modes only; a wireframe flag alone draws none.
  if (shadowsOn && (flags & (RENDER_FLAT | RENDER_SMOOTH))) RenderShadows(skipSelected);
  glFlush();
}

void COGLScene::RenderWireframe(bool selectedAsBox) {
  for (COGLLight* light : lights) {
    // The wireframe flags leave out RENDER_MATERIAL, so the colours set in this method are not
    // replaced by materials in COGLObject's Render.
    glColor3fv(light->marker.get() == selected ? selectionColor : lightMarkerColor);
    light->DrawMarkerPlain();
  }
  for (COGLObject* object : objects) {
    if (object == selected) {
      if (selectedAsBox) {
        object->RenderSelection();
      } else {
        glColor3fv(selectionColor);
        object->Render(RENDER_WIREFRAME | RENDER_AXES);
      }
    } else {
      glColor3fv(wireframeColor);
      object->Render(RENDER_WIREFRAME);
    }
  }
  glFlush();
}

void COGLScene::RenderForPick() {
  for (COGLLight* light : lights) light->RenderMarkerForPick();
  for (COGLObject* object : objects) object->RenderForPick();
  glFlush();
}

void COGLScene::RenderShadows(bool skipSelected) {
  // Only a COGLPlane can give a plane equation; for another kind of object the cast gives null and
  // no shadow is drawn.
  auto* plane = dynamic_cast<COGLPlane*>(shadowPlane);
  if (plane == nullptr || shadowLight == nullptr) return;
  // The plane is being dragged.
  if (skipSelected && shadowPlane == selected) return;

  float equation[4];
  plane->GetPlaneEquation(equation);
  const COGLObject* marker = shadowLight->marker.get();
  // The place is taken from the marker, so moving the marker moves the shadows.
  const float light[4] = {marker->position[0], marker->position[1], marker->position[2],
                          shadowLight->w};
  const COGLShadowMatrix projection(light, equation);

  // Brings back the switches changed below, fog included. The fog parameters and the current
  // colour are not in this group and stay changed.
  glPushAttrib(GL_ENABLE_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_AUTO_NORMAL);
  glDisable(GL_NORMALIZE);
  glDisable(GL_LINE_SMOOTH);
  if (fogOn) {
    glEnable(GL_FOG);
    glFogfv(GL_FOG_COLOR, fogColor);
    glFogi(GL_FOG_MODE, static_cast<GLint>(fogMode));
    // Linear fog uses start and end; the exponential modes use the density instead.
    if (fogMode == GL_LINEAR) {
      glFogf(GL_FOG_START, fogStart);
      glFogf(GL_FOG_END, fogEnd);
    } else {
      glFogf(GL_FOG_DENSITY, fogDensity);
    }
    glHint(GL_FOG_HINT, GL_DONT_CARE);
  }
  glColor3fv(shadowColor);
  for (COGLObject* object : objects) {
    // Planes, floors, walls, ceilings and disks cast no shadow.
    if (IsKindOf<COGLPlane>(object)) continue;
    if (skipSelected && object == selected) continue;
    glPushMatrix();
    // Multiplied before the object's own transform, so a vertex is first placed in the scene and
    // then flattened onto the plane.
    glMultMatrixf(projection.mf);
    // Flags of 0 leave out material and texture, so the object is drawn in the shadow colour.
    object->Render(0);
    glPopMatrix();
  }
  glPopAttrib();
}

void COGLScene::ApplyAmbient() { glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambientColor); }

void COGLScene::SetTextureQuality(int quality) {
  // Stored first, because ApplyTextureQuality reads the member.
  textureQuality = quality;
  for (COGLTexture2D* texture : textures) ApplyTextureQuality(texture);
  // Skins belong to their models and are not in the texture list, so they need a pass of their
  // own.
  for (COGLObject* object : objects)
    if (auto* model = dynamic_cast<COGLMD2*>(object))
      for (const auto& skin : model->skins) ApplyTextureQuality(skin.get());
  // The "Texture" background mode is filtered the same way.
  if (backgroundTexture) ApplyTextureQuality(backgroundTexture.get());
}

void COGLScene::ApplyTextureQuality(COGLTexture2D* texture) {
  if (texture == nullptr) return;
  // Filters are kept per texture object, so the texture must be bound in a current context. It
  // stays bound afterwards.
  CActiveViewContext context;
  glBindTexture(GL_TEXTURE_2D, texture->textureName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  // Fast and good both use nearest filtering and differ only in the perspective hint; best adds
  // linear filtering. An unknown value leaves filters and hint as they were.
  switch (textureQuality) {
    case TEXTURE_FAST:
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_FASTEST);
      break;
    case TEXTURE_GOOD:
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
      break;
    case TEXTURE_BEST:
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
      break;
    default:
      break;
  }
}

// The old archive is closed before the new one is opened, so a failed load leaves the scene with
// none.
bool COGLScene::LoadPakFile(const std::string& path) {
  // Models read from the old archive must not keep pointing at it.
  for (COGLObject* object : objects)
    if (auto* model = dynamic_cast<COGLMD2*>(object); model && model->pakFile == pakFile.get())
      model->pakFile = nullptr;
  ClosePakFile();
  auto pak = std::make_unique<COGLPakFile>();
  if (!pak->Open(path)) return false;
  pakFile = std::move(pak);
  return true;
}

void COGLScene::ClosePakFile() {
  if (pakFile == nullptr) return;
  // Told while the archive is still open, so listeners can let go of it before it is freed.
  Announce([](CSceneListener& listener) { listener.OnPakFileClosed(); });
  pakFile.reset();
}

// True when at least one object was animating, whether or not Animate changed anything.
bool COGLScene::AnimateObjects() {
  bool animated = false;
  for (COGLObject* object : objects)
    if (object->animating) {
      object->Animate();
      animated = true;
    }
  return animated;
}

// Bit i of the mask stands for lights[i], so only the first 32 lights are handled. Markers already
// hidden get no bit: of three lights with the second hidden, the mask is 1 + 4 = 5.
std::uint32_t COGLScene::HideLightMarkers() {
  std::uint32_t mask = 0;
  const std::size_t count = std::min<std::size_t>(lights.size(), 32);
  for (std::size_t i = 0; i < count; ++i) {
    COGLObject* marker = lights[i]->marker.get();
    if (!marker->visible) continue;
    marker->visible = false;
    marker->SetPickable(false);
    mask |= 1u << i;
  }
  return mask;
}

// Bits go by position in the list, so lights must not be removed or reordered between the two
// calls. Markers that were hidden beforehand have no bit and stay hidden.
void COGLScene::RestoreLightMarkers(std::uint32_t mask) {
  const std::size_t count = std::min<std::size_t>(lights.size(), 32);
  for (std::size_t i = 0; i < count; ++i) {
    COGLObject* marker = lights[i]->marker.get();
    if (marker->visible || !(mask & (1u << i))) continue;
    marker->visible = true;
    marker->SetPickable(true);
  }
}

void COGLScene::Save() { AfxMessageBox("Save"); }
