// Picking: the scene drawn in OpenGL's selection mode around the mouse, and
// the nearest hit made the selection.
#include <QWidget>
#include <cstdint>

#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/GL.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {
constexpr int kSelectBufferSize = 512;
constexpr double kDepthScale = 2.3283064e-10;  // 1 / 2^32
}  // namespace

bool COGLView::PickAt(CPoint point) {
  if (scene == nullptr) return false;
  SelectViewportAt(point);
  COGLViewport* active = viewports[activeViewport];
  // Nothing to draw into: the selection stays as it is.
  if (active == nullptr || active->width <= 0 || active->height <= 0) return false;
  if (!MakeCurrent()) return false;

  GLuint buffer[kSelectBufferSize] = {};
  glSelectBuffer(kSelectBufferSize, buffer);
  glRenderMode(GL_SELECT);
  glInitNames();
  glPushName(0);
  active->Pick(point.x - active->x, point.y - active->y, scene);
  const int hits = glRenderMode(GL_RENDER);

  CObject* item = nullptr;
  if (hits != 0)
    item = ChooseHit(hits, buffer);
  else
    scene->SetSelected(nullptr);
  CheckGLErrors("After Select");
  ReleaseCurrent();
  Invalidate();

  SetSelection(item);
  SetFocus();
  return hits != 0;
}

CObject* COGLView::ChooseHit(int count, std::span<const std::uint32_t> buffer) {
  if (scene == nullptr || count <= 0) return nullptr;
  double best = 2.0;
  std::uint32_t name = 0;
  bool found = false;
  std::size_t at = 0;
  // Each record: the number of names, the minimum and maximum depth, the names.
  for (int record = 0; record < count && at + 3 <= buffer.size(); ++record) {
    const std::uint32_t names = buffer[at];
    const double depth = buffer[at + 1] * kDepthScale;
    const std::size_t next = at + 3 + names;
    if (next > buffer.size()) break;
    if (names > 0 && depth < best) {
      best = depth;
      name = buffer[at + 3];
      found = true;
    }
    at = next;
  }
  if (!found) return nullptr;
  if (COGLObject* object = scene->SelectObjectByPickName(name)) return object;
  return scene->SelectLightByPickName(name);
}

void COGLView::SetFocus() {
  if (container) container->setFocus();
}
