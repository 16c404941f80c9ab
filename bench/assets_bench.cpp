// Pak archive Open and BuildTree on a generated archive of 20,000 entries, and
// the decoding of a 256 x 256 PCX skin read from an archive entry. Widgets run
// on Qt's offscreen platform, so no display is needed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/OGLImage.h"
#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "platform/MessageBox.h"
#include "platform/TreeCtrl.h"
#include "tests/support/FileBuilders.h"

namespace {

// Named after this process, as other runs of the benchmark may share the folder.
std::string BenchFile(const std::string& name, const lvxtest::Bytes& bytes) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            (std::to_string(QCoreApplication::applicationPid()) + "_" + name))
                               .string();
  lvxtest::WriteWholeFile(path, bytes);
  return path;
}

// 20,000 entries shaped like a game archive: 40 model groups of 100 model
// folders, each with two models and two skins, and 4,000 sounds.
const std::string& LargePak() {
  static const std::string path = [] {
    std::vector<lvxtest::PakItem> items;
    for (int group = 0; group < 40; ++group) {
      for (int model = 0; model < 100; ++model) {
        const std::string folder =
            "models/group" + std::to_string(group) + "/model" + std::to_string(model) + "/";
        items.push_back({folder + "tris.md2", {}});
        items.push_back({folder + "skin.pcx", {}});
        items.push_back({folder + "skin2.pcx", {}});
        items.push_back({folder + "weapon.md2", {}});
      }
    }
    for (int i = 0; items.size() < 20000; ++i) {
      items.push_back({"sound/effect" + std::to_string(i) + ".wav", {}});
    }
    return BenchFile("lvx_bench_20000.pak", lvxtest::BuildPak(items));
  }();
  return path;
}

// A skin-like 256 x 256 picture: short runs of a few shades among single pixels.
lvxtest::Bytes SkinIndices() {
  lvxtest::Bytes indices(256 * 256);
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < indices.size();) {
    seed = seed * 1103515245u + 12345u;
    const std::size_t run = 1 + (seed >> 16) % 6;
    const std::uint8_t value = static_cast<std::uint8_t>((seed >> 8) & 0xFF);
    for (std::size_t k = 0; k < run && i < indices.size(); ++k) indices[i++] = value;
  }
  return indices;
}

void BM_PakOpen(benchmark::State& state) {
  for (auto _ : state) {
    COGLPakFile archive;
    benchmark::DoNotOptimize(archive.Open(LargePak()));
  }
}
BENCHMARK(BM_PakOpen)->Unit(benchmark::kMillisecond);

// The floor: the header and directory bytes read, nothing checked or kept.
void BM_PakDirectoryBytes(benchmark::State& state) {
  std::vector<char> directory;
  for (auto _ : state) {
    std::FILE* file = std::fopen(LargePak().c_str(), "rb");
    std::int32_t header[3];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) state.SkipWithError("short");
    directory.resize(static_cast<std::size_t>(header[2]));
    std::fseek(file, header[1], SEEK_SET);
    benchmark::DoNotOptimize(std::fread(directory.data(), 1, directory.size(), file));
    std::fclose(file);
  }
}
BENCHMARK(BM_PakDirectoryBytes)->Unit(benchmark::kMillisecond);

// The folders as a plain tree, as --info lists them.
void BM_PakOpenAndModelFolders(benchmark::State& state) {
  for (auto _ : state) {
    COGLPakFile archive;
    if (!archive.Open(LargePak())) state.SkipWithError("the archive cannot be opened");
    const CPakTree folders = archive.ModelFolders();
    state.counters["folders"] = static_cast<double>(folders.NodeCount());
  }
}
BENCHMARK(BM_PakOpenAndModelFolders)->Unit(benchmark::kMillisecond);

// Open and the whole tree into a tree widget; emptying the tree of the last
// round, as the "Pak File" page does first, is timed apart.
void BM_PakOpenAndBuildTree(benchmark::State& state) {
  CTreeCtrl tree;
  for (auto _ : state) {
    state.PauseTiming();
    tree.DeleteAllItems();
    state.ResumeTiming();
    COGLPakFile archive;
    if (!archive.Open(LargePak())) state.SkipWithError("the archive cannot be opened");
    archive.BuildTree(&tree);
  }
  state.counters["items"] = tree.topLevelItemCount();
}
BENCHMARK(BM_PakOpenAndBuildTree)->Unit(benchmark::kMillisecond);

void BM_PakTreeDeleteAllItems(benchmark::State& state) {
  CTreeCtrl tree;
  COGLPakFile archive;
  archive.Open(LargePak());
  for (auto _ : state) {
    state.PauseTiming();
    archive.BuildTree(&tree);
    state.ResumeTiming();
    tree.DeleteAllItems();
  }
}
BENCHMARK(BM_PakTreeDeleteAllItems)->Unit(benchmark::kMillisecond);

void BM_PcxSkinFromPak(benchmark::State& state) {
  const lvxtest::Bytes pcx = lvxtest::BuildPCX(256, 256, SkinIndices(), lvxtest::DistinctPalette());
  const std::string path = BenchFile("lvx_bench_skin.pak", lvxtest::BuildPak({{"skin.pcx", pcx}}));
  std::FILE* file = std::fopen(path.c_str(), "rb");
  for (auto _ : state) {
    COGLImage image;
    benchmark::DoNotOptimize(image.LoadFromPak(file, 12, static_cast<long>(pcx.size()), true));
  }
  std::fclose(file);
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * pcx.size()));
}
BENCHMARK(BM_PcxSkinFromPak)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  SetMessageSink([](const std::string&, unsigned) { return IDOK; });
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove(LargePak());
  return 0;
}
