// One solid pass of a scene with 50 objects and 8 lights into a 640 x 480
// off-screen buffer, lit and shaded the way the perspective viewport draws,
// without and with the planar shadow. Needs no display (EGL surfaceless).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "core/OGLVector.h"
#include "platform/GL.h"
#include "platform/HeadlessGLContext.h"
#include "scene/OGLBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/OGLScene.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

class CBenchFrame {
 public:
  CBenchFrame() {
    if (!context.Create() || !context.MakeCurrent()) return;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(2, buffers);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kWidth, kHeight);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    ready = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~CBenchFrame() {
    if (!context.IsValid()) return;
    glDeleteRenderbuffers(2, buffers);
    glDeleteFramebuffers(1, &framebuffer);
    context.ReleaseCurrent();
  }

  bool ready = false;

 private:
  CHeadlessGLContext context;
  GLuint framebuffer = 0;
  GLuint buffers[2] = {0, 0};
};

// Ten kinds of shape in a 10 x 5 grid above a floor, eight lights around it.
std::unique_ptr<COGLScene> BuildScene() {
  auto scene = std::make_unique<COGLScene>();
  for (int i = 0; i < 8; ++i) {
    const float x = static_cast<float>(i % 4) * 3.0f - 4.5f, z = i < 4 ? 4.0f : -4.0f;
    if (i % 2 == 0)
      scene->AddLight(new COGLPointLight(x, 4.0f, z));
    else
      scene->AddLight(new COGLSpotLight(x, 4.0f, z));
  }
  auto* floor = new COGLFloor;
  floor->SetScale(3.0f, 3.0f, 1.0f);
  scene->AddObject(floor);
  for (int i = 0; i < 49; ++i) {
    COGLObject* object = nullptr;
    switch (i % 6) {
      case 0:
        object = new COGLBox;
        break;
      case 1:
        object = new COGLSphere;
        break;
      case 2:
        object = new COGLCylinder;
        break;
      case 3:
        object = new COGLCone;
        break;
      case 4:
        object = new COGLRod;
        break;
      default:
        object = new COGLDisk;
        break;
    }
    object->position[0] = static_cast<float>(i % 10) * 2.0f - 9.0f;
    object->position[1] = 1.0f;
    object->position[2] = static_cast<float>(i / 10) * 2.0f - 4.0f;
    object->SetScale(0.6f, 0.6f, 0.6f);
    scene->AddObject(object);
  }
  scene->SetShadowLight(scene->lights[0]);
  scene->SetShadowPlane(floor);
  return scene;
}

void SetUpShadedView() {
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(45.0, static_cast<double>(kWidth) / kHeight, 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  gluLookAt(0.0, 8.0, 18.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  glEnable(GL_NORMALIZE);
}

// One context for the whole run: the shapes' display lists are class-wide and
// belong to the context they were first built in.
CBenchFrame& Frame() {
  static CBenchFrame frame;
  return frame;
}

void SolidPass(benchmark::State& state, bool shadows) {
  if (!Frame().ready) {
    state.SkipWithError("no headless OpenGL context");
    return;
  }
  auto scene = BuildScene();
  scene->SetShadows(shadows);
  SetUpShadedView();
  const COGLVector eye(0.0f, 8.0f, 18.0f);
  const auto drawFrame = [&] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    scene->ApplyAmbient();
    scene->Render(false, RENDER_SMOOTH | RENDER_MATERIAL, eye, false);
    // Count the drawing, not only the submission.
    glFinish();
  };
  // The driver builds its programs for this state on the first frame.
  drawFrame();
  for (auto _ : state) drawFrame();
  // Share of the frame something was drawn on, to show the pass draws.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::size_t drawn = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 0) ++drawn;
  state.counters["drawn%"] = 100.0 * static_cast<double>(drawn) / (kWidth * kHeight);
  state.counters["objects"] = static_cast<double>(scene->objects.size());
  state.counters["lights"] = static_cast<double>(scene->lights.size());
  scene.reset();
}

void BM_SceneSolidPass(benchmark::State& state) { SolidPass(state, false); }
void BM_SceneSolidPassWithShadow(benchmark::State& state) { SolidPass(state, true); }

BENCHMARK(BM_SceneSolidPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneSolidPassWithShadow)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
