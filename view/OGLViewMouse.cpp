// The view's mouse handling: buttons, drags with the hidden captured cursor,
// and one step of the current tool per mouse move.
#include <algorithm>
#include <cstdlib>

#include "core/OGLVector.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

constexpr float kMaxStep = 10.0f;  // pixels per mouse message
constexpr float kMoveScale = 0.01f;
constexpr float kPanScale = 0.008f;
// Negative, so a drag to the right or downwards lowers the angle: 10 pixels change it by -2.
constexpr float kOrbitScale = -0.2f;
constexpr float kZoomScale = -0.008f;
// A notch of the wheel (120) zooms as a drag of 120 pixels with the Zoom tool.
constexpr float kWheelZoomScale = 0.008f;
constexpr float kTextureMoveScale = 0.001f;
constexpr float kFovScale = 0.1f;
// The two limits keep the angle of view inside 0 to 180 degrees, the open range in which a
// perspective projection is defined.
constexpr float kMinFov = 1.0f;
constexpr float kMaxFov = 179.0f;

// Brings an angle back into one turn: 355 + 10 becomes 5, and 3 - 10 becomes 353. The drag tools
// add at most kMaxStep at a time, so for an angle already in range one pass is enough.
float WrapDegrees(float angle) {
  while (angle >= 360.0f) angle -= 360.0f;
  while (angle < 0.0f) angle += 360.0f;
  return angle;
}

void AddScaled(float position[3], const COGLVector& direction, float k) {
  position[0] += direction.x * k;
  position[1] += direction.y * k;
  position[2] += direction.z * k;
}

}  // namespace

void COGLView::OnSurfaceMouse(MouseMessage message, unsigned flags, CPoint point) {
  switch (message) {
    case MouseMessage::LButtonDown:
      OnLButtonDown(flags, point);
      break;
    case MouseMessage::LButtonUp:
      OnLButtonUp(flags, point);
      break;
    case MouseMessage::LButtonDblClk:
      OnLButtonDblClk(flags, point);
      break;
    case MouseMessage::RButtonDown:
      OnRButtonDown(flags, point);
      break;
    case MouseMessage::RButtonUp:
      OnRButtonUp(flags, point);
      break;
    case MouseMessage::MButtonDown:
      OnMButtonDown(flags, point);
      break;
    case MouseMessage::MButtonUp:
      OnMButtonUp(flags, point);
      break;
    case MouseMessage::MouseMove:
      OnMouseMove(flags, point);
      break;
  }
}

void COGLView::OnSurfaceContextMenu(CPoint screenPoint) { OnContextMenu(screenPoint); }

void COGLView::OnLButtonDown(unsigned, CPoint point) {
  // Select acts at once on the press and starts no drag, so the EndDrag on release finds nothing
  // to end.
  if (toolMode == TOOL_SELECT)
    PickAt(point);
  else
    BeginDrag(point);
}

void COGLView::OnLButtonDblClk(unsigned, CPoint point) {
  // Lets the user pick something without leaving the current tool. In Select the first press has
  // already picked.
  if (toolMode != TOOL_SELECT) PickAt(point);
}

// Starts a drag in every tool, Select included. BeginDrag also activates the viewport under the
// pointer, which is the one the context menu then acts on.
void COGLView::OnRButtonDown(unsigned, CPoint point) { BeginDrag(point); }

// The release of any one button ends the drag, even if another is still held; further motion is
// ignored until the next press.
void COGLView::OnLButtonUp(unsigned, CPoint) { EndDrag(); }

void COGLView::OnRButtonUp(unsigned, CPoint) { EndDrag(); }

void COGLView::OnMButtonDown(unsigned flags, CPoint point) {
  // Read once at the press, so pressing or letting go of Shift during the drag does not switch
  // between panning and orbiting.
  middlePans = (flags & MK_SHIFT) != 0;
  BeginDrag(point);
}

void COGLView::OnMButtonUp(unsigned, CPoint) { EndDrag(); }

void COGLView::OnSurfaceWheel(int delta, unsigned, CPoint point) {
  if (delta == 0 || scene == nullptr) return;
  SelectViewportAt(point);
  COGLViewport* active = viewports[activeViewport];
  if (active == nullptr) return;
  // A positive delta shortens the distance: one notch of 120 passes 0.008 * -120 = -0.96.
  active->camera->AddDistance(kWheelZoomScale * static_cast<float>(-delta));
  UpdateStatusReadout();
  Invalidate();
}

bool COGLView::OnSurfaceKeyDown(unsigned key) {
  if (key != VK_DELETE || SelectedItem() == nullptr) return false;
  DeleteSelection();
  return true;
}

void COGLView::BeginDrag(CPoint point) {
  // Stored before SelectViewportAt, which flips the y of the point it is given. Both must stay in
  // window coordinates, as OnMouseMove compares them with unflipped points.
  dragStart = lastPoint = point;
  dragging = true;
  moved = false;
  // A second button pressed during a drag keeps the position saved at the first press, and that is
  // where the cursor returns.
  if (!cursorCaptured && surface) {
    savedCursorPos = surface->PressScreenPoint(point);
    surface->SetCursorHidden(true);
    surface->SetCapture();
    cursorCaptured = true;
  }
  SelectViewportAt(point);
}

// Each flag is tested and cleared, so a second call does nothing. This matters because both a
// button release and OnMouseMove can end the same drag.
void COGLView::EndDrag() {
  if (cursorCaptured) {
    if (surface) {
      // Moved back while still hidden, so the cursor reappears at the place of the press.
      surface->SetCursorPos(savedCursorPos);
      surface->SetCursorHidden(false);
      surface->ReleaseCapture();
    }
    cursorCaptured = false;
  }
  if (dragging) {
    dragging = false;
    Invalidate();
  }
}

void COGLView::SelectViewportAt(CPoint& point) {
  // Turns y from top-down to the bottom-up form HitTest is given: in a window 600 high, 100
  // becomes 500. The caller's point is changed through the reference, even when there is only one
  // viewport to choose from.
  point.y = clientHeight - point.y;
  if (viewportCount < 2) return;
  // If no viewport is hit, the active one stays as it was.
  for (int i = 0; i < 4; ++i)
    if (viewports[i] && viewports[i]->HitTest(point.x, point.y)) {
      activeViewport = i;
      return;
    }
}

void COGLView::OnMouseMove(unsigned flags, CPoint point) {
  const bool buttons = (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
  // A release lost with a broken capture (another program grabbing the
  // pointer) would leave the cursor hidden; the first motion without a
  // button ends the drag instead.
  if (!buttons && cursorCaptured) EndDrag();
  if (!dragging || !buttons) return;
  const int dx = point.x - lastPoint.x;
  const int dy = point.y - lastPoint.y;
  float fx = static_cast<float>(dx);
  float fy = static_cast<float>(dy);
  // Only the dominant direction counts, and no more than a few pixels of it.
  if (std::abs(dx) > std::abs(dy)) fy = 0.0f;
  // The tests use the untouched integers, so zeroing one part cannot affect the other test. A move
  // of (14, 3) becomes (14, 0) and, after the clamp, (10, 0); an exact diagonal such as (4, -4)
  // keeps both parts.
  if (std::abs(dy) > std::abs(dx)) fx = 0.0f;
  fx = std::clamp(fx, -kMaxStep, kMaxStep);
  fy = std::clamp(fy, -kMaxStep, kMaxStep);

  // Takes the whole move, so what the clamp cut off is dropped and not made up for by later
  // messages.
  lastPoint = point;
  const bool outside =
      point.x > clientWidth || point.x < 1 || point.y > clientHeight || point.y < 1;
  // Back to where the drag began, so that it never ends at the window's
  // edge. Where the pointer cannot be moved (Wayland), the capture still
  // reports the positions beyond the edge and the motion goes on from there,
  // up to the screen's edge.
  if (outside && surface && surface->SetCursorPos(savedCursorPos)) lastPoint = dragStart;
  moved = true;
  // The left and right buttons take precedence: with either one down the current tool is applied,
  // even if the middle button is held as well.
  if ((flags & (MK_LBUTTON | MK_RBUTTON)) == 0)
    ApplyMiddleDrag(fx, fy);
  else
    ApplyTool(flags, fx, fy);
  UpdateStatusReadout();
  Invalidate();
}

// Works whatever the current tool and its axis toggles. Without Shift it orbits, which needs a
// COGLCamera3D; in other views such a drag changes nothing.
void COGLView::ApplyMiddleDrag(float dx, float dy) {
  COGLViewport* active = viewports[activeViewport];
  if (active == nullptr) return;
  COGLCamera& cam = *active->camera;
  if (middlePans) {
    // In the plane of the screen, as the Pan tool moves an orthographic view.
    cam.MoveUp(-kPanScale * dy);
    cam.MoveRight(kPanScale * dx);
  } else if (auto* orbit = dynamic_cast<COGLCamera3D*>(&cam)) {
    orbit->RotateElevation(kOrbitScale * dy);
    orbit->RotateAzimuth(kOrbitScale * dx);
  }
}

void COGLView::ApplyTool(unsigned flags, float dx, float dy) {
  COGLViewport* active = viewports[activeViewport];
  if (active == nullptr || scene == nullptr || toolMode < 0 || toolMode >= TOOL_COUNT) return;
  COGLCamera& cam = *active->camera;
  const bool ortho = active->IsOrtho();
  const bool left = (flags & MK_LBUTTON) != 0;
  const bool right = (flags & MK_RBUTTON) != 0;
  // toolMode indexes this table, which is why its range is checked first. Each tool has its own x,
  // y and z toggles.
  const bool* axes = axisToggles[toolMode];
  const bool x = axes[0], y = axes[1], z = axes[2];
  // May be null. The tools that change an object test it, while the camera tools work without a
  // selection.
  COGLObject* s = scene->selected;

  switch (toolMode) {
    case TOOL_MOVE:
      if (s == nullptr) break;
      // The two kinds of view use opposite signs along dvUp and dvRight, so the branches cannot
      // simply be merged.
      if (ortho) {
        if (y && left) AddScaled(s->position, cam.dvUp, kMoveScale * dy);
        if (x && left) AddScaled(s->position, cam.dvRight, -kMoveScale * dx);
      } else if (y && right) {
        // With y on, the right button moves along dvUp and nothing else. The left button serves
        // dvFace and dvRight, as a vertical drag alone could not tell up from forward.
        AddScaled(s->position, cam.dvUp, -kMoveScale * dy);
      } else {
        if (z && left) AddScaled(s->position, cam.dvFace, kMoveScale * dy);
        if (x && left) AddScaled(s->position, cam.dvRight, kMoveScale * dx);
      }
      break;
    case TOOL_ROTATE: {
      if (s == nullptr || !left) break;
      // Only one axis turns at a time: the first one enabled in the order x, y, z. Each pixel of
      // horizontal drag is one degree.
      const int axis = x ? 0 : y ? 1 : z ? 2 : -1;
      if (axis < 0) break;
      s->rotation[axis] = WrapDegrees(s->rotation[axis] + dx);
      // A spot light's direction follows from its rotation, so it is updated after each step.
      if (auto* spot = dynamic_cast<COGLSpotLight*>(SelectedItem())) spot->UpdateSpotDirection();
      break;
    }
    case TOOL_SCALE: {
      if (s == nullptr || !left || clientWidth <= 0) break;
      // In a window 1000 pixels wide, a step of 10 to the right gives a factor of 1.01 and one to
      // the left 0.99. Every enabled axis gets the same factor.
      const float f = dx / static_cast<float>(clientWidth) + 1.0f;
      float sx, sy, sz;
      s->GetScale(sx, sy, sz);
      if (x) s->SetScaleX(f * sx);
      if (y) s->SetScaleY(f * sy);
      if (z) s->SetScaleZ(f * sz);
      break;
    }
    case TOOL_PAN:
      if (ortho) {
        if (y && left) cam.MoveUp(-kPanScale * dy);
        if (x && left) cam.MoveRight(kPanScale * dx);
      } else if (y && right) {
        cam.MoveUp(-kPanScale * dy);
      } else {
        if (z && left) cam.MoveFace(kPanScale * dy);
        if (x && left) cam.MoveRight(kPanScale * dx);
      }
      break;
    case TOOL_ORBIT: {
      auto* orbit = dynamic_cast<COGLCamera3D*>(&cam);
      if (orbit == nullptr) break;
      // The right button with z on twists the camera; otherwise the left button tilts and turns
      // it, as the toggles allow.
      if (z && right) {
        orbit->RotateTwist(kOrbitScale * dx);
      } else {
        if (y && left) orbit->RotateElevation(kOrbitScale * dy);
        if (x && left) orbit->RotateAzimuth(kOrbitScale * dx);
      }
      break;
    }
    case TOOL_ZOOM:
      // Tests neither button nor toggles, so a left or a right drag zooms. Ten pixels to the right
      // change the distance by -0.08.
      cam.AddDistance(kZoomScale * dx);
      break;
    case TOOL_TEXTURE_MOVE:
      if (s == nullptr || !left) break;
      if (y) s->texturePosition[1] += kTextureMoveScale * dy;
      if (x) s->texturePosition[0] -= kTextureMoveScale * dx;
      break;
    case TOOL_TEXTURE_SCALE: {
      if (s == nullptr || !left || clientWidth <= 0) break;
      const float f = dx / static_cast<float>(clientWidth) + 1.0f;
      if (x) s->textureScale[0] *= f;
      if (y) s->textureScale[1] *= f;
      break;
    }
    case TOOL_TEXTURE_ROTATE:
      if (s == nullptr || !left) break;
      // Only the third angle is turned, whatever the axis toggles say.
      s->textureRotation[2] = WrapDegrees(s->textureRotation[2] + dx);
      break;
    case TOOL_FOV:
      if (auto* perspective = dynamic_cast<COGLViewport3D*>(active)) {
        // Ten pixels change the angle by 1 degree; from 178.5 that would be 179.5, which is held
        // at 179.
        float fov = perspective->fov + kFovScale * dx;
        if (fov >= kMaxFov) fov = kMaxFov;
        if (fov <= kMinFov) fov = kMinFov;
        perspective->fov = fov;
      }
      break;
    default:  // Select
      break;
  }
}
