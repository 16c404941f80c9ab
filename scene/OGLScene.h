#pragma once
// The container of one scene window: its lights, objects and textures, the
// scene-wide colours, the background image, the planar shadow with its fog, and
// the open pak archive. Viewports call the render passes once per frame.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/DIBitmap.h"
#include "platform/Object.h"

class COGLLight;
class COGLObject;
class CSceneListener;
class COGLPakFile;
class COGLTexture2D;
class COGLVector;
class COGLView;

enum TextureQuality : int { TEXTURE_FAST = 0, TEXTURE_GOOD = 1, TEXTURE_BEST = 2 };
enum BackgroundImageMode : int { BG_TEXTURE = 0, BG_ZOOM = 1, BG_STRETCH = 2 };

class COGLScene : public CObject {
 public:
  COGLScene();
  ~COGLScene() override;

  // The scene takes ownership; no check for duplicates or null. Each change
  // below is announced to the listeners (scene/SceneListener.h).
  void AddLight(COGLLight* light);
  void AddObject(COGLObject* object);
  void AddTexture(COGLTexture2D* texture);
  // False (nothing changed) when the item is not in its list.
  bool RemoveObject(COGLObject* object);
  bool RemoveLight(COGLLight* light);
  // Also false while an object of the scene uses the texture.
  bool RemoveTexture(COGLTexture2D* texture);
  void DeleteAllLights();
  void DeleteAllObjects();
  void DeleteAllTextures();
  // Empties the scene (no light is recreated) and invalidates the view.
  void Clear(COGLView* view);
  // Whoever changes an item's name says so.
  void ObjectRenamed(COGLObject* object);
  void LightRenamed(COGLLight* light);

  void SetSelected(COGLObject* object);
  // Selects the light's marker object.
  void SelectLight(COGLLight* light);
  // The matching object (or light) becomes the selection; none clears it.
  COGLObject* SelectObjectByPickName(std::uint32_t name);
  COGLLight* SelectLightByPickName(std::uint32_t name);

  // Shadows go on only while both a shadow light and a shadow plane are set.
  bool SetShadows(bool on);
  void SetShadowPlane(COGLObject* plane);
  void SetShadowLight(COGLLight* light);

  // The solid pass. eye is the viewport camera's eye in world coordinates;
  // objects are drawn farthest first so transparent ones blend over the rest.
  void Render(bool skipSelected, std::uint32_t flags, const COGLVector& eye, bool drawSelection);
  void RenderWireframe(bool selectedAsBox);
  void RenderForPick();
  void RenderShadows(bool skipSelected);
  void ApplyAmbient();
  // Draws the background image over a viewport of width x height pixels.
  void RenderBackgroundImage(int width, int height);

  void SetTextureQuality(int quality);
  void ApplyTextureQuality(COGLTexture2D* texture);
  bool LoadBackgroundImage(const std::string& path);
  void ClearBackgroundImage();

  bool LoadPakFile(const std::string& path);
  // One step for every animating object; true when any was advanced.
  bool AnimateObjects();
  // Hides the visible markers of the first 32 lights; bit i = light i was hidden.
  std::uint32_t HideLightMarkers();
  void RestoreLightMarkers(std::uint32_t mask);
  // Scenes are never written; the save commands are disabled.
  void Save();

  float backgroundColor[3] = {0.0f, 0.0f, 0.0f};
  float wireframeColor[3] = {0.0f, 0.0f, 0.33f};
  float lightMarkerColor[3] = {1.0f, 1.0f, 0.5f};
  float objectColor[3] = {1.0f, 0.0f, 1.0f};
  float selectionColor[3] = {1.0f, 1.0f, 1.0f};
  float ambientColor[4] = {0.2f, 0.2f, 0.2f, 1.0f};
  std::vector<COGLLight*> lights;        // owned
  std::vector<COGLObject*> objects;      // owned
  std::vector<COGLTexture2D*> textures;  // owned
  COGLObject* selected = nullptr;        // an object or a light's marker
  int textureQuality = TEXTURE_GOOD;
  int backgroundImageMode = BG_TEXTURE;
  bool shadowsOn = false;
  COGLLight* shadowLight = nullptr;
  COGLObject* shadowPlane = nullptr;  // a COGLPlane or derived
  float shadowColor[3] = {0.0f, 0.0f, 0.0f};
  bool fogOn = false;
  unsigned int fogMode = 0x2601;  // GL_LINEAR; or GL_EXP, GL_EXP2
  float fogDensity = 0.035f;
  float fogColor[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  float fogStart = 1.0f;
  float fogEnd = 5.0f;
  std::unique_ptr<COGLTexture2D> backgroundTexture;
  bool backgroundImageLoaded = false;  // the background is drawn only while true
  // The background image at the size of the viewport that drew it last
  // ("Stretch"); empty while there is none.
  CDIBitmap stretchedBackground;
  std::uint8_t* stretchedBackgroundBits = nullptr;
  std::unique_ptr<COGLPakFile> pakFile;

 private:
  friend class CSceneListener;
  void AddListener(CSceneListener* listener);
  void RemoveListener(CSceneListener* listener);
  // Tells every listener, also when one stops listening meanwhile.
  template <class Tell>
  void Announce(const Tell& tell);
  void SetSelectedAndAnnounce(COGLObject* object);
  // What removing an item does before it is freed.
  void ForgetObject(COGLObject* object);
  void ForgetLight(COGLLight* light);
  void ClosePakFile();
  void RebuildStretchedBackground(int width, int height);

  std::vector<CSceneListener*> listeners;
};
