// Writes the bundled sample: Rivet, a small animated robot, as a loose MD2
// model with its PCX skin beside it and as a Quake 2 pak archive holding both.
// The output depends on nothing but this code, so every run gives the same bytes.
//
// Usage: make_samples OUTPUT-FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "tools/SampleFiles.h"

namespace {

constexpr const char* kName = "rivet";

bool WriteFile(const std::string& path, const samples::Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "make_samples: cannot write %s\n", path.c_str());
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_samples OUTPUT-FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  const std::string name = kName;

  const samples::Mesh mesh = samples::BuildRobot();
  std::vector<samples::PosedFrame> frames;
  for (const samples::FramePose& frame : samples::Animations())
    frames.push_back(samples::PoseMesh(mesh, frame));
  // The model loader looks for a loose model's skin by its file name beside
  // the model, and for an archived one by the full name, so one skin name
  // serves both copies.
  const std::string skinEntry = "models/" + name + "/" + name + ".pcx";
  const samples::Bytes model = samples::EncodeMD2(mesh, frames, skinEntry);
  const samples::Bytes skin = samples::EncodePCX(samples::PaintSkin());
  const samples::Bytes pak =
      samples::EncodePak({{"models/" + name + "/tris.md2", model}, {skinEntry, skin}});

  if (!WriteFile(folder + name + ".md2", model) || !WriteFile(folder + name + ".pcx", skin) ||
      !WriteFile(folder + name + ".pak", pak))
    return 1;
  std::printf("%s: %zu vertices, %zu triangles, %zu frames\n", name.c_str(), mesh.vertices.size(),
              samples::CommandTriangles(mesh).size(), frames.size());
  return 0;
}
