// MD2 loading from memory, our reader against the Open Asset Import Library's
// MD2 import of the same generated models (the sample robot walking) of 1, 200
// and 1000 frames. Ours shares the bytes (made once, outside the timed part),
// checks them and uses every frame in place, and looks for the skin (which is
// not there: no file is beside a model in memory); the peer copies the bytes
// and decodes one key frame (its default) into a mesh. The ratio of the two
// median times is printed at the end.
#include <assimp/scene.h>
#include <benchmark/benchmark.h>

#include <assimp/Importer.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/PeerRatioReporter.h"
#include "bench/RobotModel.h"
#include "platform/MessageBox.h"
#include "scene/OGLMD2.h"

namespace {

void BM_Ours(benchmark::State& state, std::vector<std::uint8_t> bytes) {
  const auto shared = std::make_shared<const std::vector<std::uint8_t>>(bytes);
  for (auto _ : state) {
    COGLMD2 model;
    if (!model.ReadFromMemory(shared)) {
      state.SkipWithError("our reader refused the model");
      break;
    }
    benchmark::DoNotOptimize(model.frames);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

void BM_Peer(benchmark::State& state, std::vector<std::uint8_t> bytes) {
  Assimp::Importer importer;
  for (auto _ : state) {
    const aiScene* scene = importer.ReadFileFromMemory(bytes.data(), bytes.size(), 0, "md2");
    if (scene == nullptr || scene->mNumMeshes == 0) {
      state.SkipWithError(importer.GetErrorString());
      break;
    }
    benchmark::DoNotOptimize(scene->mMeshes[0]->mVertices);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  // "Could not load textures for this model" would wait for a click.
  SetMessageSink([](const std::string&, unsigned) { return IDOK; });
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const int frames : {1, 200, 1000}) {
    const std::vector<std::uint8_t> model = WalkingRobot(frames, "models/robot/skin.pcx");
    const std::string suffix = std::to_string(frames) + "frames";
    benchmark::RegisterBenchmark(("BM_MD2FromMemory/lumivex/" + suffix).c_str(), BM_Ours, model)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_MD2FromMemory/assimp/" + suffix).c_str(), BM_Peer, model)
        ->Unit(benchmark::kMicrosecond);
  }
  CPeerRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
