// The view's scene, layout, camera and viewport commands, and its context
// menus.
#include <QPoint>

#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/CmdTarget.h"
#include "platform/MessageBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {
// One row ties a menu command to the draw mode it stands for.
struct DisplayMode {
  unsigned id;
  int mode;
};

// OnViewCmdMsg registers each id from this table, OnDisplayAs looks up the mode to set and
// OnUpdateDisplayAs the mode to compare. A new row is therefore routed without a change to the
// handlers.
constexpr DisplayMode kDisplayModes[] = {
    {ID_DISPLAY_POINTS_FAST, DRAW_POINTS_FAST},
    {ID_DISPLAY_POINTS, DRAW_POINTS},
    {ID_DISPLAY_WIREFRAME_FAST, DRAW_WIREFRAME_FAST},
    {ID_DISPLAY_WIREFRAME, DRAW_WIREFRAME},
    {ID_DISPLAY_FLAT, DRAW_FLAT},
    {ID_DISPLAY_SHADED, DRAW_SHADED},
};

int DisplayModeOf(unsigned id) {
  for (const DisplayMode& entry : kDisplayModes)
    if (entry.id == id) return entry.mode;
  // The command map sends the display handlers only ids taken from the table, so this fallback
  // covers calls from elsewhere with an unlisted id.
  return DRAW_SHADED;
}

struct NamedView {
  unsigned id;
  int viewType;
  // Holding the setter as a member pointer lets one handler, OnCameraView, serve every row.
  void (COGLCamera::*set)();
};

// OnUpdateCameraView checks a command when the camera's viewType equals the row's, so the check
// mark appears only if the setter in the same row leaves that value in the camera.
constexpr NamedView kNamedViews[] = {
    {ID_CAMERA_FRONT, VIEW_FRONT, &COGLCamera::SetFront},
    {ID_CAMERA_TOP, VIEW_TOP, &COGLCamera::SetTop},
    {ID_CAMERA_RIGHT, VIEW_RIGHT, &COGLCamera::SetRight},
    {ID_CAMERA_LEFT, VIEW_LEFT, &COGLCamera::SetLeft},
};

// The result points into the constant table, so it stays valid and is not to be freed. It is null
// for an id without a row.
const NamedView* NamedViewOf(unsigned id) {
  for (const NamedView& entry : kNamedViews)
    if (entry.id == id) return &entry;
  return nullptr;
}
}  // namespace

// The first group that handles the id ends the search, so an id registered in two groups goes to
// the tool commands first, then to the view's, then to the export's.
bool COGLView::OnCmdMsg(unsigned id, CCmdUI* ui) {
  return OnToolCmdMsg(id, ui) || OnViewCmdMsg(id, ui) || OnExportCmdMsg(id, ui);
}

bool COGLView::OnViewCmdMsg(unsigned id, CCmdUI* ui) {
  // Built on the first call and shared by all views. It holds only member pointers and no view,
  // which is why Dispatch is given this.
  static const CCommandMap<COGLView> map = [] {
    CCommandMap<COGLView> commands;
    commands.On(ID_SCENE_CLEAR, &COGLView::OnSceneClear)
        .On(ID_LIGHTS_ADD, &COGLView::OnLightsAdd)
        .On(ID_OBJECTS_ADD, &COGLView::OnObjectsAdd)
        .On(ID_VIEW_ONE_VIEWPORT, &COGLView::OnOneViewport, &COGLView::OnUpdateOneViewport)
        .On(ID_VIEW_FOUR_VIEWPORTS, &COGLView::OnFourViewports, &COGLView::OnUpdateFourViewports)
        .On(ID_VIEW_MOVE_FAST, &COGLView::OnMoveFast, &COGLView::OnUpdateMoveFast)
        .On(ID_VIEWPORT_HIGHLIGHT_SELECTED, &COGLView::OnHighlightSelected,
            &COGLView::OnUpdateHighlightSelected)
        .On(ID_VIEW_OPTIONS, &COGLView::OnViewOptions)
        .On(ID_CAMERA_PERSPECTIVE, &COGLView::OnCameraPerspective,
            &COGLView::OnUpdateCameraPerspective)
        .On(ID_CAMERA_FRAME_SELECTION, &COGLView::OnFrameSelection,
            &COGLView::OnUpdateFrameSelection)
        .On(ID_CAMERA_FRAME_ALL, &COGLView::OnFrameAll, &COGLView::OnUpdateFrameAll)
        .On(ID_VIEWPORT_GRID, &COGLView::OnGrid, &COGLView::OnUpdateGrid)
        .On(ID_VIEWPORT_AXIS_MARKERS, &COGLView::OnAxisMarkers, &COGLView::OnUpdateAxisMarkers)
        .On(ID_VIEWPORT_VISIBLE, &COGLView::OnVisible, &COGLView::OnUpdateVisible)
        .On(ID_VIEWPORT_PREVIEW, &COGLView::OnViewportPreview, &COGLView::OnUpdateViewportPreview)
        .On(ID_VIEWPORT_FAST_EDIT, &COGLView::OnViewportFastEdit,
            &COGLView::OnUpdateViewportFastEdit);
    // Each range covers a single id. That way the ids need not be consecutive, yet the shared
    // handler still receives the id it needs to find its row.
    for (const NamedView& entry : kNamedViews)
      commands.OnRange(entry.id, entry.id, &COGLView::OnCameraView, &COGLView::OnUpdateCameraView);
    for (const DisplayMode& entry : kDisplayModes)
      commands.OnRange(entry.id, entry.id, &COGLView::OnDisplayAs, &COGLView::OnUpdateDisplayAs);
    return commands;
  }();
  return map.Dispatch(this, id, ui);
}

// Looked up afresh at each call because ReplaceActiveViewport deletes the object in the active
// slot. Do not keep the result across that call.
COGLViewport* COGLView::ActiveViewport() const { return viewports[activeViewport]; }

// Null when the active viewport is not a COGLViewport3D. The handlers below take that as "does not
// apply" and leave without a redraw.
COGLViewport3D* COGLView::ActivePerspective() const {
  return dynamic_cast<COGLViewport3D*>(ActiveViewport());
}

void COGLView::OnSceneClear() {
  if (scene == nullptr) return;
  // Objects free their lists and textures as they go.
  MakeCurrent();
  scene->Clear(this);
  ReleaseCurrent();
  ResetTools();
  // The selected item belonged to the scene just cleared, so the view's selection is emptied
  // before the scene selector is updated.
  SetSelection(nullptr);
  Hub().UpdateSceneSelector(this);
}

void COGLView::OnLightsAdd() {
  if (scene == nullptr) return;
  COGLLight* added = Hub().RunLightTypeDialog(this);
  // Without a result from the dialog, neither the scene nor the selection is touched.
  if (added == nullptr) return;
  scene->AddLight(added);
  AddAndSelect(added);
  Invalidate();
}

void COGLView::OnObjectsAdd() {
  if (scene == nullptr) return;
  COGLObject* added = Hub().RunObjectTypeDialog(this);
  if (added == nullptr) return;
  scene->AddObject(added);
  AddAndSelect(added);
  Invalidate();
}

void COGLView::OnOneViewport() {
  viewportCount = 1;
  // The viewport may have been hidden in the four-viewport layout. With a single viewport
  // OnUpdateVisible disables the command that would bring it back, so it is shown here.
  ActiveViewport()->visible = true;
  UpdateLayout();
}

void COGLView::OnUpdateOneViewport(CCmdUI* ui) { ui->SetCheck(viewportCount == 1 ? 1 : 0); }

// The visible flags are left as they are: a viewport hidden earlier stays hidden when the four
// return.
void COGLView::OnFourViewports() {
  viewportCount = 4;
  UpdateLayout();
}

void COGLView::OnUpdateFourViewports(CCmdUI* ui) { ui->SetCheck(viewportCount == 4 ? 1 : 0); }

void COGLView::OnMoveFast() { moveFast = !moveFast; }

void COGLView::OnUpdateMoveFast(CCmdUI* ui) { ui->SetCheck(moveFast ? 1 : 0); }

void COGLView::OnHighlightSelected() {
  highlightSelected = !highlightSelected;
  Invalidate();
}

void COGLView::OnUpdateHighlightSelected(CCmdUI* ui) { ui->SetCheck(highlightSelected ? 1 : 0); }

void COGLView::OnViewOptions() { Hub().RunOptionsDialog(this); }

void COGLView::OnCameraPerspective() {
  COGLViewport3D* perspective = ActivePerspective();
  if (perspective == nullptr) return;
  perspective->Camera().SetPerspective();
  Invalidate();
}

void COGLView::OnUpdateCameraPerspective(CCmdUI* ui) {
  ui->Enable(!ActiveViewport()->IsOrtho());
  ui->SetCheck(ActiveViewport()->camera->viewType == VIEW_PERSPECTIVE ? 1 : 0);
}

void COGLView::OnCameraView(unsigned id) {
  const NamedView* named = NamedViewOf(id);
  if (named == nullptr) return;
  (ActiveViewport()->camera.get()->*named->set)();
  Invalidate();
}

void COGLView::OnUpdateCameraView(CCmdUI* ui) {
  const NamedView* named = NamedViewOf(ui->m_nID);
  ui->SetCheck(named != nullptr && ActiveViewport()->camera->viewType == named->viewType ? 1 : 0);
}

void COGLView::OnGrid() {
  ActiveViewport()->showGrid = !ActiveViewport()->showGrid;
  Invalidate();
}

void COGLView::OnUpdateGrid(CCmdUI* ui) { ui->SetCheck(ActiveViewport()->showGrid ? 1 : 0); }

void COGLView::OnAxisMarkers() {
  COGLViewport3D* perspective = ActivePerspective();
  if (perspective == nullptr) return;
  perspective->showAxis = !perspective->showAxis;
  Invalidate();
}

// In an orthographic viewport the command is shown unchecked, matching OnAxisMarkers, which does
// nothing there.
void COGLView::OnUpdateAxisMarkers(CCmdUI* ui) {
  const COGLViewport3D* perspective = ActivePerspective();
  ui->SetCheck(perspective != nullptr && perspective->showAxis ? 1 : 0);
}

void COGLView::OnVisible() {
  ActiveViewport()->visible = !ActiveViewport()->visible;
  Invalidate();
}

void COGLView::OnUpdateVisible(CCmdUI* ui) {
  ui->Enable(viewportCount != 1);
  ui->SetCheck(ActiveViewport()->visible ? 1 : 0);
}

// The view owns its viewports: the old one is deleted here, and the slot takes over the
// replacement. The caller has already constructed it, so its constructor runs before the context
// is made current.
void COGLView::ReplaceActiveViewport(COGLViewport* replacement) {
  // The old viewport frees its display lists with the context current.
  MakeCurrent();
  delete viewports[activeViewport];
  viewports[activeViewport] = replacement;
  ReleaseCurrent();
  // The new viewport has not been through a layout yet, so one is run before it is used.
  UpdateLayout();
}

void COGLView::OnViewportPreview() {
  // Choosing the kind already in place does nothing, which keeps that viewport's camera and
  // settings. After a real switch the new viewport starts with its own, as nothing is copied from
  // the old one here.
  if (ActiveViewport()->IsOrtho()) ReplaceActiveViewport(new COGLViewport3D(this));
}

void COGLView::OnUpdateViewportPreview(CCmdUI* ui) {
  ui->SetCheck(ActiveViewport()->IsOrtho() ? 0 : 1);
}

void COGLView::OnViewportFastEdit() {
  if (!ActiveViewport()->IsOrtho()) ReplaceActiveViewport(new COGLViewport2D(this));
}

void COGLView::OnUpdateViewportFastEdit(CCmdUI* ui) {
  ui->SetCheck(ActiveViewport()->IsOrtho() ? 1 : 0);
}

void COGLView::OnDisplayAs(unsigned id) {
  COGLViewport3D* perspective = ActivePerspective();
  if (perspective == nullptr) return;
  perspective->SetDrawMode(DisplayModeOf(id));
  Invalidate();
}

void COGLView::OnUpdateDisplayAs(CCmdUI* ui) {
  const COGLViewport3D* perspective = ActivePerspective();
  if (perspective != nullptr && perspective->drawMode == DisplayModeOf(ui->m_nID)) ui->SetCheck(1);
}

// BeginDrag clears moved and OnMouseMove sets it, so a right click without motion opens the menu
// while a right-button drag does not.
void COGLView::OnContextMenu(CPoint screenPoint) {
  // The right button was used for a drag.
  if (moved) return;
  if (surface == nullptr) return;
  // The point (-1, -1) is the Windows convention for a menu asked for from the keyboard, where
  // there is no pointer position. The menu then opens just inside the surface's corner: with its
  // origin at (300, 200) on the screen, at (305, 205).
  if (screenPoint == CPoint{-1, -1}) {
    const QPoint origin = surface->mapToGlobal(QPoint(0, 0));
    screenPoint = {origin.x() + 5, origin.y() + 5};
  }
  const unsigned menu = ActiveViewport()->IsOrtho() ? IDR_POPUP_ORTHO : IDR_POPUP_PERSPECTIVE;
  Hub().TrackViewportMenu(menu, screenPoint.x, screenPoint.y);
}
