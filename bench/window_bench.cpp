// Frames of the real main window as the user sees them: the program's own
// application object, main frame and scene window, maximised so that the view
// is 1280 x 960 in four viewports, with 1, 10, 50 or 100 copies of the sample
// model playing. Each frame steps the animation and paints the window as a
// paint event does (draw, swap to the X server). The floor paints the same
// primitives from prebuilt arrays into the same window; FrameOverFloor draws
// the two in turn and gives their ratio. Also: the frame with
// model edges sent from their strips and fans as before (LinesFromStrips).
// Also: the heap each extra copy holds in the live window (its resident
// memory is measured on the whole process, in process_bench).
//
// Needs a display, large enough for the window:
//   xvfb-run -a -s '-screen 0 1600x1200x24' ./window_bench
//     --benchmark_enable_random_interleaving=true --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QOpenGLContext>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "bench/CapturedFrame.h"
#include "platform/GL.h"
#include "platform/GLSurfaceWindow.h"
#include "platform/Profile.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "view/OGLView.h"

namespace {

// Lets the window system catch up: events handled for about ms.
void Settle(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < end) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(5);
  }
}

constexpr int kWidth = 1280, kHeight = 960;
const std::string kSample = LVX_SAMPLES_DIR "/rivet.md2";

COGLApp* app = nullptr;

COGLView* View() { return app->ActiveView(); }

// The scene window maximised, the main window sized so that the view's
// client area is kWidth x kHeight.
bool SizeTheWindow() {
  QMainWindow* window = app->MainFrame()->Window();
  window->show();
  if (QMdiSubWindow* child = app->MainFrame()->MdiArea()->subWindowList().value(0))
    child->showMaximized();
  for (int attempt = 0; attempt < 20; ++attempt) {
    Settle(50);
    const int dw = kWidth - View()->clientWidth, dh = kHeight - View()->clientHeight;
    if (dw == 0 && dh == 0) return true;
    window->resize(window->width() + dw, window->height() + dh);
  }
  return false;
}

// Exactly count copies of the sample in the scene, in a lattice on the
// ground, each playing one of its animations from its own frame.
bool KeepModels(int count) {
  COGLScene* scene = View()->scene;
  View()->SetSelection(nullptr);
  while (static_cast<int>(scene->objects.size()) > count) {
    COGLObject* last = scene->objects.back();
    View()->MakeCurrent();
    scene->RemoveObject(last);  // deletes it
    View()->ReleaseCurrent();
  }
  while (static_cast<int>(scene->objects.size()) < count)
    if (!View()->LoadModel(kSample)) return false;
  const int side = 10;
  for (int i = 0; i < count; ++i) {
    auto* model = dynamic_cast<COGLMD2*>(scene->objects[i]);
    if (model == nullptr || model->animations.empty()) return false;
    model->position[0] = static_cast<float>(i % side) * 0.5f - 2.25f;
    model->position[2] = static_cast<float>(i / side) * 0.5f - 2.25f;
    model->rotation[1] = static_cast<float>(i * 18);
    model->SetScale(0.01f, 0.01f, 0.01f);
    model->SetAnimation(model->animations[i % model->animations.size()].get());
    model->framePosition = static_cast<float>(i % 4);
    model->animating = true;
  }
  View()->SetSelection(nullptr);
  return true;
}

void SetEdgesFromArrays(bool on) {
  for (COGLObject* object : View()->scene->objects)
    if (auto* model = dynamic_cast<COGLMD2*>(object)) model->edgesFromArrays = on;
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
  state.counters["models"] = static_cast<double>(View()->scene->objects.size());
}

// One frame as the program draws it: an animation step, then the paint.
void BM_WindowFrame(benchmark::State& state, bool edgesFromArrays) {
  if (!KeepModels(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the models could not be loaded");
    return;
  }
  SetEdgesFromArrays(edgesFromArrays);
  MeasureFrames(state, [] {
    View()->scene->AnimateObjects();
    View()->OnDraw();
  });
  SetEdgesFromArrays(true);
}

// The scene's primitives captured once, drawn from prebuilt arrays into the
// view's window as a paint draws a frame: the context made current on the
// window, the frame drawn and swapped, the context released. Made and
// destroyed with the view's context current.
class CWindowFloor {
 public:
  CWindowFloor()
      : frame(CaptureFrame(View())),
        context(QOpenGLContext::currentContext()),
        surface(View()->Surface()) {}
  void Draw() const {
    context->makeCurrent(surface);
    {
      const CFloorState floorState(kWidth, kHeight);
      DrawFloorFrame(frame, 0);
    }
    context->swapBuffers(surface);
    context->doneCurrent();
  }
  void Count(benchmark::State& state) const {
    state.counters["triangles"] = static_cast<double>(frame.TriangleCount());
    state.counters["lines"] = static_cast<double>(frame.LineCount());
    state.counters["dashed_lines"] = static_cast<double>(frame.dashedLines.size() / 14);
    state.counters["glyphs"] = static_cast<double>(frame.GlyphCount());
  }

 private:
  const CCapturedFrame frame;
  QOpenGLContext* const context;
  QWindow* const surface;
  const CFloorGlyph glyph;
};

// Runs measure with the floor of count copies playing; no context is
// current while it measures, as between two paints. False when the models
// could not be loaded.
template <typename Measure>
bool WithFloor(int count, Measure measure) {
  if (!KeepModels(count) || !View()->MakeCurrent()) return false;
  View()->scene->AnimateObjects();
  auto floor = std::make_unique<CWindowFloor>();
  View()->ReleaseCurrent();
  measure(*floor);
  View()->MakeCurrent();  // the glyph's lists go with the context current
  floor.reset();
  View()->ReleaseCurrent();
  return true;
}

// The same primitives from prebuilt arrays, painted into the same window and
// swapped the same way.
void BM_WindowFloor(benchmark::State& state) {
  const bool loaded = WithFloor(static_cast<int>(state.range(0)), [&](const CWindowFloor& floor) {
    MeasureFrames(state, [&] { floor.Draw(); });
    floor.Count(state);
  });
  if (!loaded) state.SkipWithError("the models could not be loaded");
}

// The frame and its floor drawn in turn, each timed on its own, the order
// swapped every iteration: whatever slows the machine for a while slows both
// alike, so their ratio holds steadier than that of two benchmarks' medians.
void BM_WindowFrameOverFloor(benchmark::State& state) {
  const bool loaded = WithFloor(static_cast<int>(state.range(0)), [&](const CWindowFloor& floor) {
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> frameTime{0}, floorTime{0};
    const auto timed = [](std::chrono::duration<double>& total, const auto& draw) {
      const auto start = Clock::now();
      draw();
      total += Clock::now() - start;
    };
    const auto drawFrame = [] {
      View()->scene->AnimateObjects();
      View()->OnDraw();
    };
    const auto drawFloor = [&] { floor.Draw(); };
    drawFrame();  // the driver compiles its shaders for these states once
    drawFloor();
    bool frameFirst = true;
    for (auto _ : state) {
      if (frameFirst) {
        timed(frameTime, drawFrame);
        timed(floorTime, drawFloor);
      } else {
        timed(floorTime, drawFloor);
        timed(frameTime, drawFrame);
      }
      frameFirst = !frameFirst;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = 1000.0 * frameTime.count() / n;
    state.counters["floor_ms"] = 1000.0 * floorTime.count() / n;
    state.counters["ratio"] = frameTime.count() / floorTime.count();
    state.counters["models"] = static_cast<double>(View()->scene->objects.size());
  });
  if (!loaded) state.SkipWithError("the models could not be loaded");
}

// Bytes the process holds from the heap now, over all its threads' arenas,
// large blocks too.
double HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// What 50 more copies of the sample, playing, add to the heap the window
// holds once its frames are done, per copy: drawn, which counts the bins the
// driver keeps of the last frames' primitives, and hidden, what the copies
// hold themselves.
void BM_WindowHeapPerCopy(benchmark::State& state) {
  const auto heldAfterFrames = [](int copies, bool visible) {
    if (!KeepModels(copies)) return -1.0;
    for (COGLObject* object : View()->scene->objects) object->visible = visible;
    for (int frame = 0; frame < 3; ++frame) {
      View()->scene->AnimateObjects();
      View()->OnDraw();
    }
    View()->MakeCurrent();
    glFinish();  // the driver's rasterizer done with the frames
    View()->ReleaseCurrent();
    return HeapInUse();
  };
  for (auto _ : state) {
    const double hiddenOne = heldAfterFrames(1, false), drawnOne = heldAfterFrames(1, true);
    const double drawnMany = heldAfterFrames(51, true), hiddenMany = heldAfterFrames(51, false);
    for (COGLObject* object : View()->scene->objects) object->visible = true;
    if (std::min({hiddenOne, drawnOne, drawnMany, hiddenMany}) < 0) {
      state.SkipWithError("the models could not be loaded");
      return;
    }
    state.counters["KB_per_copy_drawn"] = (drawnMany - drawnOne) / 50.0 / 1024.0;
    state.counters["KB_per_copy_hidden"] = (hiddenMany - hiddenOne) / 50.0 / 1024.0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (std::getenv("DISPLAY") == nullptr) {
    std::fprintf(stderr, "window_bench: needs a display (run under xvfb-run)\n");
    return 1;
  }
  QTemporaryDir settings;
  SetProfileFile(settings.filePath("settings.ini").toStdString());
  setenv("LVX_DEBUG_LOG", settings.filePath("log.txt").toLocal8Bit().constData(), 1);
  COGLApp program(argc, argv);
  app = &program;
  if (!program.InitInstance() || View() == nullptr) return 1;
  View()->viewportCount = 4;
  View()->UpdateLayout();
  if (!SizeTheWindow()) {
    std::fprintf(stderr, "window_bench: the view could not be made %d x %d (screen too small?)\n",
                 kWidth, kHeight);
    return 1;
  }
  benchmark::AddCustomContext("model", kSample);
  benchmark::AddCustomContext(
      "view", std::to_string(View()->clientWidth) + "x" + std::to_string(View()->clientHeight));
  for (const int models : {1, 10, 50, 100}) {
    const std::string suffix = "/1280x960/" + std::to_string(models) + "models";
    benchmark::RegisterBenchmark(("BM_Window/Frame" + suffix).c_str(), BM_WindowFrame, true)
        ->Arg(models)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Window/Floor" + suffix).c_str(), BM_WindowFloor)
        ->Arg(models)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("BM_Window/FrameOverFloor" + suffix).c_str(),
                                 BM_WindowFrameOverFloor)
        ->Arg(models)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    // The line modes' edges from the strips and fans, as before.
    benchmark::RegisterBenchmark(("BM_Window/LinesFromStrips" + suffix).c_str(), BM_WindowFrame,
                                 false)
        ->Arg(models)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  benchmark::RegisterBenchmark("BM_Window/HeapPerCopy/sample", BM_WindowHeapPerCopy)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  View()->MakeCurrent();
  return program.ExitInstance();
}
