// MD2 models: loading a model of 200 frames of 500 vertices from a file, and
// drawing one frame interpolated between two into a 640 x 480 off-screen
// buffer, lit and textured, from GL commands or from the same triangles as a
// triangle list. Needs no display (EGL surfaceless).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "platform/GL.h"
#include "platform/HeadlessGLContext.h"
#include "platform/MessageBox.h"
#include "scene/OGLMD2.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"

namespace {

constexpr int kFrames = 200, kVertices = 500, kStrips = 125, kStripLength = 10;
constexpr int kWidth = 640, kHeight = 480;

// 200 frames in 20 animations, each vertex moving between frames, and 125
// strips of 10 vertices (1,000 triangles) over random vertices; one skin.
// The triangle-list form holds the same triangles and no commands.
lvxtest::Bytes LargeModel(bool triangleList) {
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> byte(0, 255), normal(0, 161), vertex(0, kVertices - 1);
  lvxtest::MD2Builder builder;
  builder.AddSkin("models/bench/skin.pcx");
  for (int f = 0; f < kFrames; ++f) {
    lvxtest::MD2TestFrame frame;
    frame.name = "anim" + std::to_string(f / 10) + "_" + std::to_string(f % 10 + 10);
    for (float& s : frame.scale) s = 0.25f;
    for (int k = 0; k < kVertices; ++k)
      frame.vertices.push_back(
          {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
           static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(normal(random))});
    builder.AddFrame(frame);
  }
  for (int c = 0; c < kStrips; ++c) {
    lvxtest::MD2TestCommand command{c % 2 == 1, {}};
    for (int k = 0; k < kStripLength; ++k)
      command.vertices.push_back({k * 0.1f, c * 0.008f, vertex(random)});
    builder.AddCommand(command);
  }
  if (triangleList) builder.AddTrianglesOfCommands().SetCommandWords({});
  return builder.Build();
}

const std::string& ModelFolder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "lvx_md2_bench";
    std::filesystem::create_directories(path);
    lvxtest::WriteWholeFile((path / "tris.md2").string(), LargeModel(false));
    lvxtest::WriteWholeFile((path / "list.md2").string(), LargeModel(true));
    lvxtest::WriteWholeFile(
        (path / "skin.pcx").string(),
        lvxtest::BuildPCX(4, 4, lvxtest::Bytes(16, 7), lvxtest::DistinctPalette()));
    return path.string() + "/";
  }();
  return folder;
}

// A current context with a 640 x 480 colour and depth buffer bound.
class CBenchTarget {
 public:
  CBenchTarget() {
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
    glViewport(0, 0, kWidth, kHeight);
  }
  ~CBenchTarget() {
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

void QuietMessages() {
  SetMessageSink([](const std::string&, unsigned) { return IDOK; });
}

// From the file: checks, the skin decoded and uploaded, commands, frames,
// animations.
void BM_MD2LoadFromFile(benchmark::State& state) {
  QuietMessages();
  CBenchTarget target;
  const std::string path = ModelFolder() + "tris.md2";
  for (auto _ : state) {
    COGLMD2 model;
    model.LoadFromFile(path);
    if (!model.loaded) state.SkipWithError("model refused");
    benchmark::DoNotOptimize(model.frames);
  }
  state.SetBytesProcessed(state.iterations() *
                          static_cast<std::int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_MD2LoadFromFile)->Unit(benchmark::kMicrosecond);

// One Render of a frame halfway between two, lit and textured, finished. With
// the argument 1 the rasterizer discards the triangles, which leaves the cost
// of decoding, interpolating and handing the vertices to OpenGL.
void DrawInterpolatedFrame(benchmark::State& state, const std::string& fileName) {
  QuietMessages();
  CBenchTarget target;
  if (!target.ready) {
    state.SkipWithError("no headless GL context");
    return;
  }
  COGLMD2 model;
  model.LoadFromFile(ModelFolder() + fileName);
  model.speed = 0.5f;
  model.Animate();  // fraction 0.5 between frames 0 and 1
  model.position[2] = -5.0f;

  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glFrustum(-0.5, 0.5, -0.375, 0.375, 1.0, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  if (state.range(0) == 1) glEnable(GL_RASTERIZER_DISCARD);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    model.Render(RENDER_MATERIAL);
    glFinish();
  }
  glDisable(GL_RASTERIZER_DISCARD);
  state.counters["triangles"] = kStrips * (kStripLength - 2);
}

void BM_MD2DrawInterpolatedFrame(benchmark::State& state) {
  DrawInterpolatedFrame(state, "tris.md2");
}
BENCHMARK(BM_MD2DrawInterpolatedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame from the triangle list: 3,000 corners in one batch.
void BM_MD2DrawTriangleList(benchmark::State& state) { DrawInterpolatedFrame(state, "list.md2"); }
BENCHMARK(BM_MD2DrawTriangleList)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
