// glTF export of a long model: 1007 frames of a closed, 1,740-triangle mesh
// (a ring of 30 strips around 30 x 30 vertices, its seam drawn with two
// texture coordinates) with a 256 x 256 skin, written as .glb and as .gltf
// with its buffer and picture beside it. Counters: the file's size, and the
// size against the frames' positions and normals as 32-bit floats (the
// model's 900 vertices, and the 930 the file holds after splitting the seam).
// Needs no display (EGL surfaceless).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/ModelExport.h"
#include "platform/HeadlessGLContext.h"
#include "platform/MessageBox.h"
#include "scene/OGLMD2.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFrames = 1007, kColumns = 30, kRings = 30;
constexpr int kVertices = kColumns * kRings, kSplitVertices = (kColumns + 1) * kRings;

// A tube that sways and breathes from frame to frame, named in runs of 50.
lvxtest::Bytes LongModel() {
  lvxtest::MD2Builder builder;
  builder.AddSkin("skin.pcx");
  for (int f = 0; f < kFrames; ++f) {
    lvxtest::MD2TestFrame frame;
    frame.name = "move" + std::to_string(f / 50) + "_" + std::to_string(f % 50 + 10);
    for (float& s : frame.scale) s = 0.25f;
    for (int ring = 0; ring < kRings; ++ring)
      for (int column = 0; column < kColumns; ++column) {
        const double angle = 2.0 * 3.14159265358979 * column / kColumns;
        const double radius = 100.0 + 20.0 * std::sin(0.1 * f + 0.3 * ring);
        frame.vertices.push_back({static_cast<std::uint8_t>(127 + radius * std::cos(angle)),
                                  static_cast<std::uint8_t>(127 + radius * std::sin(angle) * 0.5),
                                  static_cast<std::uint8_t>(ring * 8),
                                  static_cast<std::uint8_t>((column * 5) % 162)});
      }
    builder.AddFrame(frame);
  }
  // One strip per pair of rings, all the way round: its last column is the
  // first one's vertices again, at s = 1.
  for (int ring = 0; ring + 1 < kRings; ++ring) {
    lvxtest::MD2TestCommand strip{false, {}};
    for (int column = 0; column <= kColumns; ++column) {
      const float s = static_cast<float>(column) / kColumns;
      const int vertex = column % kColumns;
      strip.vertices.push_back({s, static_cast<float>(ring) / kRings, ring * kColumns + vertex});
      strip.vertices.push_back(
          {s, static_cast<float>(ring + 1) / kRings, (ring + 1) * kColumns + vertex});
    }
    builder.AddCommand(strip);
  }
  return builder.Build();
}

const std::string& ModelPath() {
  static const std::string path = [] {
    const fs::path folder = fs::temp_directory_path() / "lvx_export_bench";
    fs::create_directories(folder);
    lvxtest::WriteWholeFile((folder / "tris.md2").string(), LongModel());
    lvxtest::Bytes indices(256 * 256);
    for (std::size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<std::uint8_t>(i / 97);
    lvxtest::WriteWholeFile((folder / "skin.pcx").string(),
                            lvxtest::BuildPCX(256, 256, indices, lvxtest::DistinctPalette()));
    return (folder / "tris.md2").string();
  }();
  return path;
}

void Export(benchmark::State& state, const char* name) {
  SetMessageSink([](const std::string&, unsigned) { return IDOK; });
  CHeadlessGLContext context;
  if (!context.Create() || !context.MakeCurrent()) {
    state.SkipWithError("no headless GL context");
    return;
  }
  {
    COGLMD2 model;
    model.LoadFromFile(ModelPath());
    if (!model.loaded || model.texture == nullptr) state.SkipWithError("model or skin refused");
    const std::string out = (fs::path(ModelPath()).parent_path() / name).string();
    for (auto _ : state) {
      const std::string error = ExportModelFile(model, out, AllAnimations(model));
      if (!error.empty()) state.SkipWithError(error.c_str());
    }
    std::uintmax_t bytes = fs::file_size(out);
    if (out.ends_with(".gltf"))
      bytes += fs::file_size(fs::path(out).replace_extension(".bin")) +
               fs::file_size(fs::path(out).replace_extension(".png"));
    const double floor = double{kFrames} * kVertices * 6 * 4;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["toFloor"] = static_cast<double>(bytes) / floor;
    state.counters["toSplitFloor"] =
        static_cast<double>(bytes) / (double{kFrames} * kSplitVertices * 6 * 4);
  }
  context.ReleaseCurrent();
}

void BM_ExportGlb(benchmark::State& state) { Export(state, "long.glb"); }
BENCHMARK(BM_ExportGlb)->Unit(benchmark::kMillisecond);

void BM_ExportGltf(benchmark::State& state) { Export(state, "long.gltf"); }
BENCHMARK(BM_ExportGltf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
