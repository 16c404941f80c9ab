// Frames per second of the four-viewport layout at 1280 x 960 with 20 animated
// MD2 models, drawn by the real view on a windowless context (EGL surfaceless,
// Qt "offscreen") with Mesa's software renderer. Each frame steps the
// animation and draws; once read back into memory the way the picture export
// does, once into a bound framebuffer object only. The floor draws the same
// primitives from prebuilt vertex arrays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchView.h"
#include "bench/CapturedFrame.h"
#include "platform/Framebuffer.h"
#include "platform/GL.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {

constexpr int kWidth = 1280, kHeight = 960;
constexpr int kModelCount = 20;

// Twenty models in a 5 x 4 lattice on the ground around the origin, each
// playing one of its animations from its own starting frame.
bool LoadModels(COGLView& view, const std::string& path) {
  for (int i = 0; i < kModelCount; ++i) {
    if (!view.LoadModel(path)) return false;
    auto* model = dynamic_cast<COGLMD2*>(view.scene->objects.back());
    if (model == nullptr || model->animations.empty()) return false;
    model->position[0] = static_cast<float>(i % 5) * 1.2f - 2.4f;
    model->position[2] = static_cast<float>(i / 5) * 1.2f - 1.8f;
    model->rotation[1] = static_cast<float>(i * 18);
    model->SetScale(0.02f, 0.02f, 0.02f);
    model->SetAnimation(model->animations[i % model->animations.size()].get());
    model->framePosition = static_cast<float>(i % 4);
    model->animating = true;
  }
  view.SetSelection(nullptr);
  return true;
}

// The frame rate over the timed loop, wall-clock: llvmpipe draws on its own
// threads, so the process's CPU time is no measure of a frame.
template <typename Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  frame();  // the driver compiles its shaders for these states once
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  state.counters["fps"] = static_cast<double>(state.iterations()) / elapsed.count();
}

void BM_FourViewportsRenderToImage(benchmark::State& state, COGLView* view) {
  std::vector<std::uint8_t> bits;
  bool drawn = true;
  MeasureFrames(state, [&] {
    view->scene->AnimateObjects();
    drawn = view->RenderToImage(kWidth, kHeight, bits) && drawn;
  });
  if (!drawn) state.SkipWithError("RenderToImage failed");
}

void BM_FourViewportsDrawFrame(benchmark::State& state, COGLView* view) {
  CFramebuffer framebuffer(kWidth, kHeight);
  if (!framebuffer.IsComplete()) {
    state.SkipWithError("no framebuffer object");
    return;
  }
  view->OnSize(kWidth, kHeight);
  MeasureFrames(state, [&] {
    view->scene->AnimateObjects();
    view->DrawFrame();
    glFinish();
  });
}

// The floor: the same triangles, lines and points as the four-viewport frame
// from prebuilt arrays (bench/CapturedFrame.h). The argument is the vertices
// per draw (0: one draw per kind).
void BM_FourViewportsFloor(benchmark::State& state, COGLView* view) {
  CFramebuffer framebuffer(kWidth, kHeight);
  if (!framebuffer.IsComplete()) {
    state.SkipWithError("no framebuffer object");
    return;
  }
  view->OnSize(kWidth, kHeight);
  view->scene->AnimateObjects();
  const CCapturedFrame frame = CaptureFrame(view);
  const int chunk = static_cast<int>(state.range(0));
  {
    const CFloorGlyph glyph;
    const CFloorState floorState(kWidth, kHeight);
    MeasureFrames(state, [&] {
      DrawFloorFrame(frame, chunk);
      glFinish();
    });
  }
  state.counters["triangles"] = static_cast<double>(frame.TriangleCount());
  state.counters["lines"] = static_cast<double>(frame.LineCount());
  state.counters["points"] = static_cast<double>(frame.PointCount());
  state.counters["glyphs"] = static_cast<double>(frame.GlyphCount());
}

}  // namespace

int main(int argc, char** argv) {
  // Mesa's software renderer, chosen before the first context is made.
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CBenchView bench(argc, argv);
  COGLView* view = bench.View();
  if (view == nullptr) return 1;
  view->viewportCount = 4;
  view->OnSize(kWidth, kHeight);

  // The sample generator's robot, written into the build with its skin.
  const std::string model = LVX_SAMPLES_DIR "/rivet.md2";
  int status = 1;
  if (!LoadModels(*view, model)) {
    std::fprintf(stderr, "view_bench: the models could not be loaded\n");
  } else {
    benchmark::AddCustomContext("model", model);
    benchmark::RegisterBenchmark("BM_FourViewports/1280x960/20models/RenderToImage",
                                 BM_FourViewportsRenderToImage, view)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FourViewports/1280x960/20models/DrawFrame",
                                 BM_FourViewportsDrawFrame, view)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FourViewports/1280x960/20models/Floor", BM_FourViewportsFloor,
                                 view)
        ->Arg(0)
        ->Arg(3000)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    status = 0;
  }
  benchmark::Shutdown();
  return status;
}
