// One solid pass of a scene of 50 shapes and 8 lights into a 640 x 480
// framebuffer object, with the GL state the perspective viewport sets in its
// "Shaded" mode. Runs without a display (EGL surfaceless, Qt "offscreen").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/OGLImage.h"
#include "assets/OGLTexture2D.h"
#include "bench/BenchView.h"
#include "platform/Framebuffer.h"
#include "platform/GL.h"
#include "scene/OGLBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;
constexpr int kShapeCount = 49;  // plus the floor: 50 objects

struct Material {
  float diffuse[4];
  float specular[4];
  float shininess;
};

const Material materials[] = {
    {{0.8f, 0.2f, 0.2f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, 60.0f},
    {{0.2f, 0.7f, 0.3f, 1.0f}, {0.3f, 0.3f, 0.3f, 1.0f}, 10.0f},
    {{0.2f, 0.3f, 0.9f, 1.0f}, {0.8f, 0.8f, 0.8f, 1.0f}, 100.0f},
    {{0.9f, 0.8f, 0.3f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
    {{0.7f, 0.7f, 0.7f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}, 30.0f},
};

COGLObject* MakeShape(int i) {
  switch (i % 8) {
    case 0:
      return new COGLBox;
    case 1:
      return new COGLSphere;
    case 2:
      return new COGLCylinder;
    case 3:
      return new COGLCone;
    case 4:
      return new COGLRod;
    case 5:
      return new COGLDisk;
    case 6:
      return new COGLPlane;
    default:
      return new COGLSphere;
  }
}

// A 64 x 64 checker written as a BMP file and loaded the way the program loads
// textures.
COGLTexture2D* MakeCheckerTexture(const std::string& path) {
  constexpr int size = 64;
  const int rowBytes = COGLImage::RowBytes(size);
  std::vector<std::uint8_t> bits(static_cast<std::size_t>(rowBytes) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      std::uint8_t* pixel = &bits[static_cast<std::size_t>(y) * rowBytes + x * 3];
      pixel[0] = light ? 230 : 40;
      pixel[1] = light ? 230 : 90;
      pixel[2] = light ? 230 : 160;
    }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return nullptr;
  try {
    WriteBMP(size, size, bits.data(), file);
  } catch (const CFileException&) {
    std::fclose(file);
    return nullptr;
  }
  std::fclose(file);
  auto* texture = new COGLTexture2D;
  if (!texture->LoadFromFile(path) || texture->textureName == 0) {
    delete texture;
    return nullptr;
  }
  return texture;
}

// The session's scene already holds the "Default" point light; seven more
// fill the eight slots, spots turned down onto the shapes.
void AddLights(COGLScene& scene) {
  for (int i = 0; i < kLightSlotCount - 1; ++i) {
    const float x = static_cast<float>(i) - 3.0f;
    if (i % 2 == 0) {
      scene.AddLight(new COGLPointLight(x, 3.0f, 1.5f));
    } else {
      auto* spot = new COGLSpotLight(x, 3.5f, 2.0f);
      spot->marker->rotation[0] = 120.0f;
      spot->UpdateSpotDirection();
      spot->cutoff = 40.0f;
      scene.AddLight(spot);
    }
  }
  const float colours[][3] = {{1.0f, 0.9f, 0.8f}, {0.6f, 0.7f, 1.0f}, {1.0f, 0.6f, 0.6f}};
  for (std::size_t i = 0; i < scene.lights.size(); ++i)
    for (int c = 0; c < 3; ++c) scene.lights[i]->diffuse[c] = 0.4f * colours[i % 3][c];
}

// A textured floor and a 7 x 7 lattice of shapes in front of the default
// perspective camera; every fifth shape is transparent, every fourth textured.
void AddObjects(COGLScene& scene, COGLTexture2D* texture) {
  auto* floor = new COGLFloor;
  floor->SetScale(4.0f, 4.0f, 1.0f);
  floor->texture = texture;
  scene.AddObject(floor);
  for (int i = 0; i < kShapeCount; ++i) {
    COGLObject* shape = MakeShape(i);
    const Material& material = materials[i % std::size(materials)];
    std::copy(std::begin(material.diffuse), std::end(material.diffuse), shape->diffuse);
    std::copy(std::begin(material.specular), std::end(material.specular), shape->specular);
    shape->shininess = material.shininess;
    if (i % 5 == 2) {
      shape->transparent = true;
      shape->diffuse[3] = 0.5f;
    }
    if (i % 4 == 1) shape->texture = texture;
    shape->position[0] = static_cast<float>(i % 7) * 0.9f - 2.7f;
    shape->position[1] = 0.4f;
    shape->position[2] = static_cast<float>(i / 7) * 0.9f - 4.0f;
    shape->rotation[0] = static_cast<float>((i * 37) % 360);
    shape->rotation[1] = static_cast<float>((i * 53) % 360);
    shape->SetScale(0.3f, 0.3f, 0.3f);
    scene.AddObject(shape);
  }
}

// The state COGLViewport3D::Render sets for its draw mode, the projection and
// the camera, once: the pass itself changes none of it for good.
void SetUpViewport(COGLViewport3D& viewport, COGLScene& scene) {
  viewport.SetDrawMode(DRAW_SHADED);
  glViewport(0, 0, kWidth, kHeight);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(viewport.depthFunc);
  glCullFace(viewport.cullFace);
  glEnable(GL_CULL_FACE);
  scene.ApplyAmbient();
  const GLfloat localViewer = 0.0f;
  glLightModelfv(GL_LIGHT_MODEL_LOCAL_VIEWER, &localViewer);
  glEnable(GL_AUTO_NORMAL);
  glEnable(GL_NORMALIZE);
  glEnable(GL_LIGHTING);
  glShadeModel(viewport.shadeModel);
  glPolygonMode(GL_FRONT_AND_BACK, viewport.polygonMode);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(viewport.fov, static_cast<double>(kWidth) / kHeight, viewport.zNear,
                 viewport.zFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  viewport.camera->Apply();
}

void ClearBuffers(const COGLScene& scene) {
  glClearColor(scene.backgroundColor[0], scene.backgroundColor[1], scene.backgroundColor[2], 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Share of the pixels that are not the background, to show the pass drew.
double CoveredPercent() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::size_t covered = 0;
  for (std::size_t i = 0; i < pixels.size(); i += 4)
    if (pixels[i] != 0 || pixels[i + 1] != 0 || pixels[i + 2] != 0) ++covered;
  return 100.0 * static_cast<double>(covered) / (kWidth * kHeight);
}

struct Bench {
  COGLScene* scene = nullptr;
  COGLViewport3D* viewport = nullptr;
};

void BM_SolidPass(benchmark::State& state, Bench bench) {
  const COGLVector eye = bench.viewport->camera->eye;
  const auto pass = [&] {
    ClearBuffers(*bench.scene);
    bench.scene->Render(false, DRAW_SHADED, eye, false);
    glFinish();
  };
  // The driver compiles its shaders for this state on the first pass.
  pass();
  for (auto _ : state) pass();
  state.counters["covered%"] = CoveredPercent();
  state.counters["objects"] = static_cast<double>(bench.scene->objects.size());
  state.counters["lights"] = static_cast<double>(bench.scene->lights.size());
}

// The clear alone, to tell how much of a pass is filling the buffers.
void BM_ClearOnly(benchmark::State& state, Bench bench) {
  for (auto _ : state) {
    ClearBuffers(*bench.scene);
    glFinish();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CBenchView bench(argc, argv);
  COGLView* view = bench.View();
  if (view == nullptr) return 1;
  auto* viewport = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  if (viewport == nullptr) return 1;
  view->OnSize(kWidth, kHeight);

  int status = 1;
  {
    CFramebuffer framebuffer(kWidth, kHeight);
    COGLScene& scene = *view->scene;
    COGLTexture2D* texture = MakeCheckerTexture(bench.Path("checker.bmp"));
    if (texture != nullptr) scene.AddTexture(texture);
    AddLights(scene);
    AddObjects(scene, texture);
    if (!framebuffer.IsComplete() || texture == nullptr || scene.lights.size() != kLightSlotCount) {
      std::fprintf(stderr, "scene_bench: no framebuffer, texture or eight lights\n");
    } else {
      SetUpViewport(*viewport, scene);
      const Bench passes{&scene, viewport};
      benchmark::RegisterBenchmark("BM_SolidPass/640x480/50objects/8lights", BM_SolidPass, passes)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark("BM_ClearOnly/640x480", BM_ClearOnly, passes)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RunSpecifiedBenchmarks();
      status = 0;
    }
  }
  benchmark::Shutdown();
  return status;
}
