#include "app/RenderJob.h"

#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/ArchiveEntry.h"
#include "app/HeadlessSession.h"
#include "assets/OGLImage.h"
#include "assets/OGLPakFile.h"
#include "core/FileExtension.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/CameraFit.h"
#include "view/OGLCamera.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {
bool WritePicture(const std::string& path, int width, int height,
                  const std::vector<std::uint8_t>& bits) {
  if (LowerExtension(path) == ".png") {
    const int rowBytes = COGLImage::RowBytes(width);
    QImage image(bits.data(), width, height, rowBytes, QImage::Format_BGR888);
    return image.mirrored(false, true).save(QString::fromStdString(path), "PNG");
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool written = true;
  try {
    WriteBMP(width, height, bits.data(), file);
  } catch (const CFileException&) {
    written = false;
  }
  return std::fclose(file) == 0 && written;
}

// Chooses the animation and frame the job asked for; false when the name is
// not one of the model's animations.
bool PoseModel(COGLMD2& model, const CCommandLine& line) {
  if (!line.animation.empty()) {
    auto found = std::find_if(model.animations.begin(), model.animations.end(),
                              [&](const auto& a) { return a->name == line.animation; });
    if (found == model.animations.end()) {
      std::fprintf(stderr, "lumivex: the model has no animation \"%s\"\n", line.animation.c_str());
      return false;
    }
    model.SetAnimation(found->get());
  }
  if (line.frame >= 0 && model.currentAnimation != nullptr) {
    const int last = std::max(0, static_cast<int>(model.currentAnimation->frameCount) - 1);
    const int frame = std::min(line.frame, last);
    model.framePosition = static_cast<float>(frame);
    model.currentFrame = model.nextFrame = frame;
    model.fraction = 0.0f;
  }
  return true;
}

// The model file, or the entry of the archive; an archive stays open in the
// scene, where the model reads its skins from it.
bool LoadRequestedModel(COGLView& view, const CCommandLine& line) {
  const std::string path = std::filesystem::absolute(line.files.front()).string();
  if (line.entries.empty()) return view.LoadModel(path);
  if (view.scene == nullptr || !view.scene->LoadPakFile(path)) return false;
  COGLPakFile* pak = view.scene->pakFile.get();
  PakEntry* entry = FindNamedEntry(*pak, line.entries.front());
  return entry != nullptr && view.LoadModelFromPak(pak, entry);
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
}  // namespace

int RunRenderJob(int& argc, char** argv, const CCommandLine& line) {
  CHeadlessSession session(argc, argv);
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
  if (LoadRequestedModel(*view, line)) {
    view->SetSelection(nullptr);
    // Like a saved image, the picture shows the scene without light markers.
    view->scene->HideLightMarkers();
    auto* model = dynamic_cast<COGLMD2*>(view->scene->objects.back());
    std::vector<std::uint8_t> bits;
    if (model != nullptr && PoseModel(*model, line)) {
      if (line.fit) FitModel(*model, *perspective, line);
      if (!view->RenderToImage(line.width, line.height, bits))
        std::fprintf(stderr, "lumivex: the picture could not be drawn off screen\n");
      else if (!WritePicture(line.out, line.width, line.height, bits))
        std::fprintf(stderr, "lumivex: could not write %s\n", line.out.c_str());
      else
        status = 0;
    }
  }
  perspective->showGrid = grid;
  perspective->showAxis = axis;
  return status;
}
