#pragma once
// A glTF 2.0 document being put together: the JSON parts, kept as Qt JSON
// values, and the one binary buffer their accessors read. It knows nothing of
// models; a writer adds meshes, materials and animations through it and then
// takes the finished file, a .glb with everything in it, or a .gltf beside
// which its buffer and pictures go as files of their own.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CGltfDocument {
 public:
  // binary: the pictures go into the buffer (a .glb); otherwise each is a
  // file named by AddImage's uri.
  explicit CGltfDocument(bool binary);

  // Float data of count elements of the given type ("SCALAR", "VEC2",
  // "VEC3"), tightly packed. vertexData marks it as a vertex attribute;
  // withBounds stores its per-component min and max. -1 when a value is not
  // finite, which no reader can take.
  int AddFloats(const float* values, std::int64_t count, const char* type, bool vertexData,
                bool withBounds);
  // Triangle corners as indices of vertexCount vertices: 16-bit where they fit.
  int AddIndices(const std::vector<std::uint32_t>& indices, std::uint32_t vertexCount);
  // count scalars, all zero but the ones at the (increasing) indices.
  int AddSparseScalars(std::int64_t count, const std::vector<std::uint32_t>& indices,
                       const std::vector<float>& values);
  // A PNG picture; uri names its file beside a .gltf (a name that needs no
  // escaping, which not every reader undoes).
  int AddImage(const QByteArray& png, const std::string& uri);

  // Appends to one of the document's top-level arrays and returns the index.
  int Add(const char* array, const QJsonObject& item);
  // Sets a top-level value that is not an array ("scene").
  void Set(const char* key, const QJsonValue& value) { values.insert(key, value); }

  // The bytes the buffer holds so far.
  std::int64_t BufferSize() const { return buffer.size(); }
  // Room for bytes more in the buffer, so that it need not grow by copies.
  void Reserve(std::int64_t bytes) { buffer.reserve(buffer.size() + bytes); }
  // The .glb file up to its buffer, which follows it (the header, the JSON
  // chunk and the binary chunk's header); or the .gltf's JSON with its
  // buffer in the file named by bufferUri (a name that needs no escaping).
  QByteArray GlbHead() const;
  QByteArray GltfJson(const std::string& bufferUri) const;
  const QByteArray& Buffer() const { return buffer; }
  // The pictures that go beside a .gltf, with their uris.
  const std::vector<std::pair<std::string, QByteArray>>& ImageFiles() const { return imageFiles; }

 private:
  int AddView(const void* data, std::int64_t bytes, int target);
  QJsonObject Root(const QJsonValue& bufferUri) const;

  bool binary;
  QByteArray buffer;
  std::map<std::string, QJsonArray> arrays;
  QJsonObject values;
  std::vector<std::pair<std::string, QByteArray>> imageFiles;
};
