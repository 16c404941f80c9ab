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

#include "scene/OGLMD2.h"
#include "bench/BenchView.h"
#include "platform/Framebuffer.h"
#include "platform/GL.h"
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

// What one frame hands to the rasterizer, captured in feedback mode: window
// coordinates and colours (x, y, z, r, g, b, a per vertex) of its triangles,
// lines and points.
struct CCapturedFrame {
  std::vector<GLfloat> triangles, lines, points;
};

CCapturedFrame CaptureFrame(COGLView* view) {
  constexpr int kVertexFloats = 7;
  CCapturedFrame captured;
  std::vector<GLfloat> buffer(1 << 22);
  GLint used = -1;
  while (used < 0 && buffer.size() <= (std::size_t{1} << 28)) {
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    view->DrawFrame();
    used = glRenderMode(GL_RENDER);  // negative when the buffer overflowed
    if (used < 0) buffer.resize(buffer.size() * 2);
  }
  const auto vertex = [&](GLint at) { return buffer.begin() + at; };
  for (GLint p = 0; p < used;) {
    const auto token = static_cast<GLint>(buffer[p++]);
    if (token == GL_POINT_TOKEN) {
      captured.points.insert(captured.points.end(), vertex(p), vertex(p + kVertexFloats));
      p += kVertexFloats;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      captured.lines.insert(captured.lines.end(), vertex(p), vertex(p + 2 * kVertexFloats));
      p += 2 * kVertexFloats;
    } else if (token == GL_POLYGON_TOKEN) {
      const auto count = static_cast<GLint>(buffer[p++]);
      for (GLint k = 1; k + 1 < count; ++k)  // a fan around the first vertex
        for (const GLint corner : {0, k, k + 1})
          captured.triangles.insert(captured.triangles.end(), vertex(p + corner * kVertexFloats),
                                    vertex(p + (corner + 1) * kVertexFloats));
      p += count * kVertexFloats;
    } else if (token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
               token == GL_COPY_PIXEL_TOKEN) {
      p += kVertexFloats;  // raster positions: text and pictures, not triangles
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      p += 1;
    } else {
      break;
    }
  }
  return captured;
}

// Draws vertices of one kind from the prebuilt array, count at a time (all at
// once for 0).
void DrawCaptured(GLenum kind, const std::vector<GLfloat>& vertices, int perVertex, int chunk) {
  const GLsizei total = static_cast<GLsizei>(vertices.size() / 7);
  if (total == 0) return;
  glVertexPointer(3, GL_FLOAT, 7 * sizeof(GLfloat), vertices.data());
  glColorPointer(4, GL_FLOAT, 7 * sizeof(GLfloat), vertices.data() + 3);
  const GLsizei step = chunk > 0 ? chunk / perVertex * perVertex : total;
  for (GLsizei first = 0; first < total; first += step)
    glDrawArrays(kind, first, std::min(step, total - first));
}

// The floor of a frame: the same triangles, lines and points as the
// four-viewport frame, drawn from prebuilt vertex arrays with glDrawArrays and
// nothing else (no lighting, texturing, transforms, stipple or state changes
// between them), into the same framebuffer size, depth-tested. The argument is
// the vertices per draw (0: one draw per kind).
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
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LINE_STIPPLE);
  glDisable(GL_BLEND);
  glDisable(GL_FOG);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glViewport(0, 0, kWidth, kHeight);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, kWidth, 0, kHeight, 0, -1);  // window depth 0..1 stays 0..1
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  MeasureFrames(state, [&] {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawCaptured(GL_TRIANGLES, frame.triangles, 3, chunk);
    DrawCaptured(GL_LINES, frame.lines, 2, chunk);
    DrawCaptured(GL_POINTS, frame.points, 1, chunk);
    glFinish();
  });
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  state.counters["triangles"] = static_cast<double>(frame.triangles.size() / 21);
  state.counters["lines"] = static_cast<double>(frame.lines.size() / 14);
  state.counters["points"] = static_cast<double>(frame.points.size() / 7);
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
    benchmark::RegisterBenchmark("BM_FourViewports/1280x960/20models/Floor",
                                 BM_FourViewportsFloor, view)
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
