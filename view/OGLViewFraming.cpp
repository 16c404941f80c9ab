// Framing: Frame Selection, Frame All, and the first view of a model that
// lands in a scene of its own.
#include <algorithm>
#include <vector>

#include "core/CommandIds.h"
#include "platform/CmdTarget.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "view/CameraFit.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

// How much of the picture a framed box fills.
constexpr float kFrameFill = 0.9f;
// The clip planes a perspective viewport starts with; framing widens them
// only as far as the framed box needs.
constexpr float kDefaultNear = 0.5f, kDefaultFar = 32.0f;
// The orthographic viewports span this much either side at zoom 1 on their
// shorter side.
constexpr float kOrthoHalfSpan = 1.5f;

void AddWorldBox(const COGLObject& object, std::vector<COGLVector>& points) {
  float min[3], max[3];
  if (!object.GetBounds(min, max)) return;
  const auto corners = WorldCorners(object, min, max);
  points.insert(points.end(), corners.begin(), corners.end());
}

float AspectOf(const COGLViewport& viewport) {
  return viewport.width > 0 && viewport.height > 0
             ? static_cast<float>(viewport.width) / static_cast<float>(viewport.height)
             : 4.0f / 3.0f;
}

}  // namespace

std::vector<COGLVector> COGLView::SelectionBox() const {
  std::vector<COGLVector> points;
  if (auto* object = dynamic_cast<COGLObject*>(selectedItem)) {
    AddWorldBox(*object, points);
  } else if (auto* light = dynamic_cast<COGLLight*>(selectedItem)) {
    if (light->marker) AddWorldBox(*light->marker, points);
  }
  return points;
}

std::vector<COGLVector> COGLView::VisibleObjectsBox() const {
  std::vector<COGLVector> points;
  if (scene == nullptr) return points;
  for (const COGLObject* object : scene->objects)
    if (object->visible) AddWorldBox(*object, points);
  return points;
}

bool COGLView::FrameViewport(COGLViewport& viewport, const std::vector<COGLVector>& points) {
  if (auto* perspective = dynamic_cast<COGLViewport3D*>(&viewport)) {
    CCameraFit fit;
    if (!FitCameraToPoints(perspective->Camera(), points, perspective->fov, AspectOf(viewport),
                           kFrameFill, fit))
      return false;
    COGLCamera3D& camera = perspective->Camera();
    camera.center = fit.center;
    camera.distance = fit.distance;
    camera.changed = true;
    perspective->zNear = std::min(kDefaultNear, fit.zNear);
    perspective->zFar = std::max(kDefaultFar, fit.zFar);
    return true;
  }
  auto* ortho = dynamic_cast<COGLViewport2D*>(&viewport);
  if (ortho == nullptr) return false;
  COrthoFit fit;
  if (!FitOrthoCameraToPoints(ortho->Camera(), points, AspectOf(viewport), kOrthoHalfSpan,
                              kFrameFill, fit))
    return false;
  COGLCamera2D& camera = ortho->Camera();
  camera.center = fit.center;
  camera.eye = fit.eye;
  camera.distance = fit.distance;
  return true;
}

void COGLView::FrameLoneModel(const COGLObject& model) {
  if (!frameLoneModels || scene == nullptr || scene->objects.size() != 1) return;
  std::vector<COGLVector> points;
  AddWorldBox(model, points);
  if (points.empty()) return;
  // Judged in the first perspective viewport, as the user first sees it: a
  // box that leaves it, or spans less than a quarter of its height.
  const COGLViewport3D* perspective = nullptr;
  for (COGLViewport* viewport : viewports)
    if (perspective == nullptr) perspective = dynamic_cast<const COGLViewport3D*>(viewport);
  if (perspective == nullptr) return;
  const CPictureCover cover = CoverOfPoints(perspective->Camera(), points, perspective->fov,
                                            AspectOf(*perspective), perspective->zNear);
  if (cover.inside && cover.height >= 0.25f) return;
  for (COGLViewport* viewport : viewports)
    if (viewport != nullptr) FrameViewport(*viewport, points);
}

void COGLView::OnFrameSelection() {
  if (FrameViewport(*ActiveViewport(), SelectionBox())) Invalidate();
}

// Asked on every idle pass: whether there is something, not its box.
void COGLView::OnUpdateFrameSelection(CCmdUI* ui) { ui->Enable(selectedItem != nullptr); }

void COGLView::OnFrameAll() {
  if (FrameViewport(*ActiveViewport(), VisibleObjectsBox())) Invalidate();
}

void COGLView::OnUpdateFrameAll(CCmdUI* ui) {
  ui->Enable(scene != nullptr && std::any_of(scene->objects.begin(), scene->objects.end(),
                                             [](const COGLObject* o) { return o->visible; }));
}
