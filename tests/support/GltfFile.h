#pragma once
// Reads back what the glTF export wrote, independently of the writer: the
// JSON and the binary buffer of a .glb (checking its chunk layout) or of a
// .gltf with its buffer file, the data of its accessors (sparse ones too),
// and the verdicts of the Khronos validator and of assimp on the file.
#include <QByteArray>
#include <QJsonObject>
#include <cstdint>
#include <string>
#include <vector>

namespace lvxtest {

struct GltfFile {
  QJsonObject json;
  QByteArray buffer;
  std::string error;  // empty when the file was read

  // The accessor's values as floats (indices converted), count * components.
  std::vector<float> Floats(int accessor) const;
  std::vector<std::uint32_t> Indices(int accessor) const;
  int Count(const char* array) const;
};

GltfFile ReadGltf(const std::string& path);

struct ToolRun {
  int status = -1;
  std::string output;
};

// The Khronos validator's report of the file; status 0 when it found no
// error and no warning.
ToolRun ValidateGltf(const std::string& path);
// `assimp info` of the file.
ToolRun AssimpInfo(const std::string& path);
// A number assimp info prints after "LABEL:" (-1 when it is not there).
long AssimpCount(const std::string& output, const std::string& label);

}  // namespace lvxtest
