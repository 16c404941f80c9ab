#include "app/RenderJob.h"

#include <algorithm>
#include <cstdio>

#include "app/HeadlessSession.h"
#include "app/PictureWriter.h"
#include "core/FileExtension.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/CameraFit.h"
#include "view/OGLCamera.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {
constexpr int kUsageError = 2;

// Chooses the animation and frame the job asked for. Empty when the model has
// them, else why the command line asks for what the model lacks.
std::string PoseModel(COGLMD2& model, const CCommandLine& line) {
  if (!line.animations.empty()) {
    COGLMD2Animation* animation = FindAnimation(model, line.animations.front());
    if (animation == nullptr) return NoSuchAnimation(model, line, line.animations.front());
    model.SetAnimation(animation);
  }
  if (line.frame < 0) return {};
  const COGLMD2Animation* animation = model.currentAnimation;
  const int count = animation == nullptr ? 1 : std::max(1, static_cast<int>(animation->frameCount));
  if (line.frame >= count) {
    const std::string of = line.animations.empty() ? "the model" : "\"" + animation->name + "\"";
    return "--frame " + std::to_string(line.frame) + " is past the end: " + of +
           (count == 1 ? " has only frame 0" : " has frames 0 to " + std::to_string(count - 1));
  }
  model.framePosition = static_cast<float>(line.frame);
  model.currentFrame = model.nextFrame = line.frame;
  model.fraction = 0.0f;
  return {};
}

// Frames the posed model's box with a small margin; a model whose box cannot
// be framed keeps the viewport's own camera.
void FitModel(const COGLMD2& model, COGLViewport3D& viewport, const CCommandLine& line) {
  float min[3], max[3];
  if (!model.GetPoseBounds(min, max)) return;
  const auto corners = WorldCorners(model, min, max);
  CCameraFit fit;
  const float aspect = static_cast<float>(line.width) / static_cast<float>(line.height);
  if (!FitCameraToPoints(viewport.Camera(), {corners.begin(), corners.end()}, viewport.fov, aspect,
                         0.9f, fit))
    return;
  COGLCamera3D& camera = viewport.Camera();
  camera.center = fit.center;
  camera.distance = fit.distance;
  camera.changed = true;
  viewport.zNear = fit.zNear;
  viewport.zFar = fit.zFar;
}

// Turns the camera to look from the direction --view names (three-quarter:
// between front and side, a little from above).
void AimCamera(COGLCamera3D& camera, CCommandLine::View view) {
  struct Angles {
    float elevation, azimuth;
  };
  Angles angles{20.0f, 45.0f};
  if (view == CCommandLine::Front) angles = {0.0f, 0.0f};
  if (view == CCommandLine::Side) angles = {0.0f, 90.0f};
  if (view == CCommandLine::Top) angles = {90.0f, 0.0f};
  camera.elevation = angles.elevation;
  camera.azimuth = angles.azimuth;
  camera.twist = 0.0f;
  camera.viewType = VIEW_PERSPECTIVE;
  camera.changed = true;
}

// A fitted camera brings its light along: the scene's lights sit at the
// eye, so the side the picture shows is the side that is lit.
void LightFromEye(COGLScene& scene, const COGLCamera3D& camera) {
  const COGLVector eye = CameraEye(camera);
  for (COGLLight* light : scene.lights) {
    if (!light->marker) continue;
    light->marker->position[0] = eye.x;
    light->marker->position[1] = eye.y;
    light->marker->position[2] = eye.z;
  }
}

// Poses the model, draws it and writes the picture; the exit status.
int DrawModel(COGLView& view, COGLMD2& model, COGLViewport3D& perspective, const CCommandLine& line,
              CConsoleMessages& messages) {
  if (const std::string misfit = PoseModel(model, line); !misfit.empty()) {
    std::fputs(UsageErrorLine(misfit).c_str(), stderr);
    return kUsageError;
  }
  if (line.fit || line.view != CCommandLine::DefaultView)
    AimCamera(perspective.Camera(), line.view);
  if (line.fit) {
    FitModel(model, perspective, line);
    LightFromEye(*view.scene, perspective.Camera());
  }
  messages.SetSubject(line.out);
  std::vector<std::uint8_t> bits;
  if (!view.RenderToImage(line.width, line.height, bits)) {
    messages.Say("the picture could not be drawn off screen");
    return 1;
  }
  if (WritePictureFile(line.out, line.width, line.height, bits.data()) != PictureWrite::Written) {
    messages.Say("could not write the picture");
    return 1;
  }
  return 0;
}
}  // namespace

int RunRenderJob(int& argc, char** argv, const CCommandLine& line) {
  CHeadlessSession session(argc, argv);
  if (!CanWritePictureFormat(line.out)) {
    std::fputs(UsageErrorLine("this system cannot write " + LowerExtension(line.out) +
                              " pictures (its Qt image plugin is missing)")
                   .c_str(),
               stderr);
    return kUsageError;
  }
  if (!session.CreateView()) return 1;
  COGLView* view = session.View();
  auto* perspective = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  if (perspective == nullptr) return 1;
  // The job must not change the user's grid and axis settings, which the
  // viewport writes back when it goes.
  const bool grid = perspective->showGrid, axis = perspective->showAxis;
  perspective->showGrid = perspective->showAxis = false;
  perspective->SetDrawMode(line.drawMode);
  if (line.backgroundSet)
    std::copy(line.background, line.background + 3, view->scene->backgroundColor);

  int status = 1;
  CConsoleMessages& messages = session.Messages();
  // The camera is the job's to place: no first view of the window's own.
  view->frameLoneModels = false;
  if (COGLMD2* model = session.LoadModel(line)) {
    view->SetSelection(nullptr);
    // Like a saved image, the picture shows the scene without light markers.
    view->scene->HideLightMarkers();
    status = DrawModel(*view, *model, *perspective, line, messages);
  }
  perspective->showGrid = grid;
  perspective->showAxis = axis;
  return status;
}
