#pragma once
// The scene window's view: it owns the rendering context, the scene and the
// four viewports, lays the viewports out, draws a frame on every paint, steps
// the animation in idle time and lends its context to the rest of the program.
// Rendering is in OGLViewRender.cpp, selection and tools in OGLViewTools.cpp,
// mouse handling and drags in OGLViewMouse.cpp, picking in OGLViewPick.cpp,
// file routing in OGLViewFiles.cpp.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/OGLVector.h"
#include "platform/BitmapFont.h"
#include "platform/DIBitmap.h"
#include "platform/GLSurfaceWindow.h"
#include "platform/Point.h"
#include "platform/View.h"
#include "scene/SceneListener.h"
#include "view/ViewportHost.h"

class CRenderContext;
struct CPrintPreviewState;
class CGLContext;
class COGLLight;
class COGLMD2;
class COGLObject;
class COGLPakFile;
class COGLPalette;
class COGLScene;
class COGLViewport;
class COGLViewport3D;
struct PakEntry;
class QWidget;

constexpr int TOOL_COUNT = 11;

class COGLView : public CView,
                 public IGLSurfaceClient,
                 public CViewportHost,
                 public CSceneListener {
 public:
  COGLView();
  ~COGLView() override;

  // Window creation: the surface, the rendering context and the font lists.
  // False when any of them cannot be had.
  bool OnCreate();
  // The same without a window: an EGL context that needs no display, for
  // drawing into framebuffer objects (the --render job).
  bool OnCreateHeadless();
  bool HasWindow() const { return surface != nullptr; }
  CGLSurfaceWindow* Surface() const { return surface.data(); }

  void OnInitialUpdate() override;
  void Invalidate() override;
  // The desktop's colours changed: the separators take the new ones.
  void OnPaletteChanged();
  QWidget* Widget() override;

  bool MakeCurrent();
  void ReleaseCurrent();
  int CurrentCount() const;

  void OnSize(int width, int height);
  void UpdateLayout();
  // One frame into the window (paint) and the GL steps of a frame.
  void OnDraw();
  void DrawFrame();
  void DrawSeparators();
  // One animation step; true when something moved and may move again.
  bool DoIdleWork();
  void ReleaseResources();
  // Draws the current frame at width x height into a framebuffer object and
  // reads it back as 24-bit BGR rows, bottom row first, padded to 4 bytes.
  bool RenderToImage(int width, int height, std::vector<std::uint8_t>& bits);

  void CreateScene();
  void ResetCameras();

  // Picture export and printing (OGLViewExport.cpp).
  bool CaptureImage();
  void ReleaseImage();
  void DrawCapturedImage(QPainter* dc);
  bool OnExportCmdMsg(unsigned id, CCmdUI* ui);
  void OnFilePrint() override;
  void OnFilePrintPreview() override;
  bool OnPreparePrinting(CPrintInfo* info) override;
  void OnPrint(QPainter* dc, CPrintInfo* info) override;
  void OnEndPrinting(QPainter* dc, CPrintInfo* info) override;
  void OnEndPrintPreview(CPrintInfo* info, CPreviewView* preview) override;

  // File routing.
  void OpenFile(const std::string& path);
  bool LoadModel(const std::string& path);
  // The model is named name when one is given, else after its folder.
  bool LoadModelFromPak(COGLPakFile* pak, PakEntry* entry, const std::string& name = {});

  // Commands: the tools and axis toggles (OGLViewTools.cpp) first, then the
  // scene, layout, camera and viewport commands (OGLViewCommands.cpp).
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;
  bool OnToolCmdMsg(unsigned id, CCmdUI* ui);
  bool OnViewCmdMsg(unsigned id, CCmdUI* ui);
  // The viewport's context menu at a screen point, (-1, -1) when asked from
  // the keyboard; none after a right-button drag.
  void OnContextMenu(CPoint screenPoint);

  // Framing (OGLViewFraming.cpp): the camera of a viewport keeps its
  // direction and moves to show the points' box; false when it cannot.
  bool FrameViewport(COGLViewport& viewport, const std::vector<COGLVector>& points);
  // The world corners of the selected item's box, of every visible object's.
  std::vector<COGLVector> SelectionBox() const;
  std::vector<COGLVector> VisibleObjectsBox() const;
  // A model that is the scene's only object is framed in every viewport when
  // the perspective view would show it badly: partly outside, or small.
  void FrameLoneModel(const COGLObject& model);
  void OnFrameSelection();
  void OnUpdateFrameSelection(CCmdUI* ui);
  void OnFrameAll();
  void OnUpdateFrameAll(CCmdUI* ui);

  // Selection and tools.
  void ResetTools();
  void SetSelection(CObject* item);
  // The selected item, forgotten first if it has left the scene.
  CObject* SelectedItem();
  void AddAndSelect(CObject* item);
  // Removes the selected object or light from the scene and the Scene
  // Selector; nothing is selected afterwards.
  void DeleteSelection();
  // Puts the value the current tool changes into the status bar's read-out.
  void UpdateStatusReadout();
  // That value as text; blank when the tool has nothing to show.
  std::string StatusReadoutText();
  // Inverts one axis (0 X, 1 Y, 2 Z) of the current tool; Rotate keeps one.
  void ToggleAxis(int axis);

  // Mouse messages (OGLViewMouse.cpp); points in client pixels, y downward.
  void OnLButtonDown(unsigned flags, CPoint point);
  void OnLButtonUp(unsigned flags, CPoint point);
  void OnLButtonDblClk(unsigned flags, CPoint point);
  void OnRButtonDown(unsigned flags, CPoint point);
  void OnRButtonUp(unsigned flags, CPoint point);
  // The middle button orbits the camera of the viewport under the pointer in
  // any tool, and pans it with Shift.
  void OnMButtonDown(unsigned flags, CPoint point);
  void OnMButtonUp(unsigned flags, CPoint point);
  void OnMouseMove(unsigned flags, CPoint point);
  // The drag: the cursor is hidden and captured from BeginDrag until EndDrag
  // puts it back where the drag began.
  void BeginDrag(CPoint point);
  void EndDrag();
  // Turns point into OpenGL's convention (y upward) and, with four
  // viewports, makes the viewport under it the active one.
  void SelectViewportAt(CPoint& point);
  // Selects what lies under point (OGLViewPick.cpp); true when anything was hit.
  bool PickAt(CPoint point);
  // The nearest hit record's object or light, or null; a negative count (the
  // buffer overflowed) selects nothing.
  CObject* ChooseHit(int count, std::span<const std::uint32_t> buffer);

  // CViewportHost
  void DrawString(const std::string& text, int x, int y) override;
  CSize MeasureString(const std::string& text) override;
  int GetViewportCount() const override { return viewportCount; }
  bool IsDragging() const override { return dragging; }
  bool IsMoveFast() const override { return moveFast; }
  bool IsHighlightSelected() const override { return highlightSelected; }
  int GetToolMode() const override { return toolMode; }

  // CSceneListener: a selected item that leaves the scene is forgotten.
  void OnObjectRemoved(COGLObject* object) override;
  void OnLightRemoved(COGLLight* light) override;

  // IGLSurfaceClient
  void OnSurfacePaint() override;
  void OnSurfaceResize(int width, int height) override;
  void OnSurfaceMouse(MouseMessage message, unsigned flags, CPoint point) override;
  void OnSurfaceContextMenu(CPoint screenPoint) override;
  // The wheel zooms the viewport under the pointer as the Zoom tool does.
  void OnSurfaceWheel(int delta, unsigned flags, CPoint point) override;
  // Delete deletes the selection, as the property pages' Delete does.
  bool OnSurfaceKeyDown(unsigned key) override;

  std::unique_ptr<CRenderContext> renderContext;
  std::unique_ptr<COGLPalette> palette;
  int clientWidth = 0;
  int clientHeight = 0;
  int halfWidth = 0;
  int halfHeight = 0;
  COGLScene* scene = nullptr;                                         // owned
  COGLViewport* viewports[4] = {nullptr, nullptr, nullptr, nullptr};  // owned
  int activeViewport = 0;
  int viewportCount = 1;
  bool dragging = false;
  bool moveFast = true;
  // Set by the first mouse move of a drag: a right-button release after
  // such a drag opens no context menu.
  bool moved = false;
  // A middle-button drag pressed with Shift pans instead of orbiting.
  bool middlePans = false;
  bool highlightSelected = false;
  bool showFrameTime = false;
  bool forceSoftwareRendering = false;
  // A body opens with the first head of its folder on its head tag.
  bool assembleHeads = true;
  // Models open with their heads and weapons; a command-line job may say not.
  bool attachParts = true;
  // Whether a model alone in the scene gets a first view that frames it.
  bool frameLoneModels = true;
  int toolMode = TOOL_SELECT;
  bool axisToggles[TOOL_COUNT][3] = {};
  float separatorFace[3] = {0.0f, 0.0f, 0.0f};
  float separatorShadow[3] = {0.0f, 0.0f, 0.0f};
  float separatorHighlight[3] = {0.0f, 0.0f, 0.0f};
  CObject* selectedItem = nullptr;  // a COGLObject or a COGLLight of the scene
  bool cursorCaptured = false;
  CPoint savedCursorPos;  // screen point the cursor goes back to
  CPoint dragStart;
  CPoint lastPoint;
  CDIBitmap capturedImage;  // empty when there is none
  std::unique_ptr<CPrintPreviewState> previewState;

 private:
  // The separators' face, shadow and highlight from the desktop's palette.
  void ReadSeparatorColours();
  // Tool and axis commands with their update handlers (OGLViewTools.cpp).
  void OnToolCommand(unsigned id);
  void OnAxisCommand(unsigned id);
  void OnUpdateToolSelect(CCmdUI* ui);
  void OnUpdateToolMove(CCmdUI* ui);
  void OnUpdateToolRotate(CCmdUI* ui);
  void OnUpdateToolScale(CCmdUI* ui);
  void OnUpdateToolTexture(CCmdUI* ui);
  void OnUpdateToolPan(CCmdUI* ui);
  void OnUpdateToolOrbit(CCmdUI* ui);
  void OnUpdateToolZoom(CCmdUI* ui);
  void OnUpdateToolFov(CCmdUI* ui);
  void OnUpdateAxis(CCmdUI* ui);
  // Enabled with its mark when current; otherwise disabled, unmarked, and the
  // tool falls back to Select.
  void UpdateToolAvailability(CCmdUI* ui, int tool, bool available, bool radio);
  // One step of the current tool for a mouse motion (DX, DY) (OGLViewMouse.cpp).
  void ApplyTool(unsigned flags, float dx, float dy);
  // One step of a middle-button drag: orbit, or pan when pressed with Shift.
  void ApplyMiddleDrag(float dx, float dy);
  void SetFocus();

  // The axis buttons' state as last shown; FOV leaves them so.
  bool axisShownEnabled[3] = {false, false, false};
  bool axisShownChecked[3] = {false, false, false};

  CGLContext* WindowContext() const;
  // Creates a model, lets load fill it, and adds and selects it when it loaded.
  bool AddLoadedModel(const std::function<void(COGLMD2&)>& load);
  bool CreateFontLists();

  // Owned by the container, which the frame showing it owns; they may go
  // before the view does.
  QPointer<CGLSurfaceWindow> surface;
  QPointer<QWidget> container;
  // The viewports' text: glyph lists made as texts first need them.
  std::unique_ptr<CBitmapFontLists> fontLists;

  // Scene, layout, camera and viewport commands with their update handlers
  // (OGLViewCommands.cpp); they act on the active viewport.
  COGLViewport* ActiveViewport() const;
  // Null when the active viewport is orthographic.
  COGLViewport3D* ActivePerspective() const;
  // Puts a new viewport of the other kind in the active one's slot.
  void ReplaceActiveViewport(COGLViewport* replacement);
  void OnSceneClear();
  void OnLightsAdd();
  void OnObjectsAdd();
  void OnOneViewport();
  void OnUpdateOneViewport(CCmdUI* ui);
  void OnFourViewports();
  void OnUpdateFourViewports(CCmdUI* ui);
  void OnMoveFast();
  void OnUpdateMoveFast(CCmdUI* ui);
  void OnHighlightSelected();
  void OnUpdateHighlightSelected(CCmdUI* ui);
  void OnViewOptions();
  void OnCameraPerspective();
  void OnUpdateCameraPerspective(CCmdUI* ui);
  void OnCameraView(unsigned id);
  void OnUpdateCameraView(CCmdUI* ui);
  void OnGrid();
  void OnUpdateGrid(CCmdUI* ui);
  void OnAxisMarkers();
  void OnUpdateAxisMarkers(CCmdUI* ui);
  void OnVisible();
  void OnUpdateVisible(CCmdUI* ui);
  void OnViewportPreview();
  void OnUpdateViewportPreview(CCmdUI* ui);
  void OnViewportFastEdit();
  void OnUpdateViewportFastEdit(CCmdUI* ui);
  void OnDisplayAs(unsigned id);
  void OnUpdateDisplayAs(CCmdUI* ui);
};
