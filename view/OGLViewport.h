#pragma once
// One rectangular pane of the scene window, drawn through its own camera. The
// view lays the viewports out and calls them to draw and to pick; a viewport
// sets its projection and draw state, draws its aids and the scene's passes.
#include <memory>

#include "platform/Object.h"
#include "view/OGLCamera.h"

class COGLScene;
class CViewportHost;

// The perspective viewport's draw modes: bit 1 lighting, 32 lines, 64 flat,
// 128 smooth, points when none of 32, 64, 128 is set. Also the render flags.
enum DrawMode : int {
  DRAW_POINTS_FAST = 0,
  DRAW_POINTS = 1,
  DRAW_WIREFRAME_FAST = 32,
  DRAW_WIREFRAME = 33,
  DRAW_FLAT = 65,
  DRAW_SHADED = 129,
};

class COGLViewport : public CObject {
 public:
  ~COGLViewport() override = default;

  // Both edges are inside: a point on a shared border belongs to the first
  // viewport tested. Window pixels, y up.
  bool HitTest(int px, int py) const;
  // Pixel coordinates over the viewport, without lighting or depth test.
  void BeginOverlay();
  void EndOverlay();

  // The caller has the context current and the buffers cleared. An invisible
  // viewport, or one without area, draws nothing.
  virtual void Render(COGLScene* scene) = 0;
  // Draws the scene for selection around (px, py), pixels from the viewport's
  // bottom-left corner. The caller has selection mode and the name stack set.
  virtual void Pick(int px, int py, COGLScene* scene);
  virtual bool IsOrtho() const = 0;
  // The ground grid of half side halfSize with cellCount cells across.
  virtual void DrawGrid(float halfSize, float cellCount) = 0;
  // Inside an overlay: fills the viewport with one colour.
  virtual void FillRect(float red, float green, float blue);

  CViewportHost* view;  // the owner, not owned
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  std::unique_ptr<COGLCamera> camera;
  float gridSize = 3.0f;
  float gridCount = 12.0f;
  bool showGrid = false;
  bool visible = true;

 protected:
  explicit COGLViewport(CViewportHost* owner) : view(owner) {}

  // Multiplies this kind's projection onto the current matrix.
  virtual void MultProjection() = 0;
  bool HasArea() const { return width > 0 && height > 0; }
  // While a drag with "Move Fast" moves, turns or scales an object, that object
  // is drawn as its frame only.
  bool IsDraggingFast() const;
  bool SkipSelected() const;
};

// "Preview": perspective, with a draw mode, the axis marker and the background.
// Its grid and axis-marker switches are kept in the profile.
class COGLViewport3D : public COGLViewport {
 public:
  explicit COGLViewport3D(CViewportHost* owner);
  ~COGLViewport3D() override;

  void Render(COGLScene* scene) override;
  bool IsOrtho() const override { return false; }
  void DrawGrid(float halfSize, float cellCount) override;
  // The six modes also set the GL state below; any other value is only stored.
  void SetDrawMode(int mode);
  // Three short axes of fixed screen size in the lower-left corner.
  void DrawAxisMarker();
  COGLCamera3D& Camera() const { return static_cast<COGLCamera3D&>(*camera); }

  float fov = 45.0f;
  float zNear = 0.5f;
  float zFar = 32.0f;
  bool lighting = false;
  bool showAxis = false;
  unsigned int polygonMode = 0;
  unsigned int shadeModel = 0;
  unsigned int depthFunc = 0;  // 0: no depth test
  unsigned int cullFace = 0;   // 0: no culling
  int drawMode = DRAW_SHADED;
  unsigned int axisList = 0;

 protected:
  void MultProjection() override;
};

// "Fast Edit": orthographic wireframe with a dashed grid facing its camera, the
// view name and the axis direction labels.
class COGLViewport2D : public COGLViewport {
 public:
  explicit COGLViewport2D(CViewportHost* owner);

  void Render(COGLScene* scene) override;
  bool IsOrtho() const override { return true; }
  void DrawGrid(float halfSize, float cellCount) override;
  // Inside an overlay.
  void DrawViewName();
  void DrawAxisLabels();
  COGLCamera2D& Camera() const { return static_cast<COGLCamera2D&>(*camera); }

 protected:
  void MultProjection() override;
};
