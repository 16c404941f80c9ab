/*
 * Collects a glTF document piece by piece and serialises it. Numeric data goes through AddView
 * into one shared buffer, and an accessor describing that view is added to the JSON arrays; the
 * index returned is how later items refer to it. Root joins the arrays, the single values and the
 * buffer's size into one object, which GlbHead wraps in binary headers and GltfJson prints as
 * text. Both read the state as it stands, so they belong after the last addition.
 */
#include "app/GltfDocument.h"

#include <QJsonDocument>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;

// Written low byte first, 0x46546C67 becomes the bytes 67 6C 54 46, which read "glTF".
constexpr std::uint32_t kGlbMagic = 0x46546C67;  // "glTF"
constexpr std::uint32_t kGlbVersion = 2;
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"

int Components(const char* type) {
  if (std::strcmp(type, "VEC2") == 0) return 2;
  if (std::strcmp(type, "VEC3") == 0) return 3;
  if (std::strcmp(type, "VEC4") == 0) return 4;
  // Other names count as one component, as "SCALAR" needs.
  return 1;
}

void PadTo4(QByteArray& bytes, char with) {
  while (bytes.size() % 4 != 0) bytes.append(with);
}

void AppendWord(QByteArray& bytes, std::uint32_t word) {
  // glb words are little-endian, as is every machine this runs on.
  bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
}
}  // namespace

CGltfDocument::CGltfDocument(bool binary) : binary(binary) {}

int CGltfDocument::Add(const char* array, const QJsonObject& item) {
  // The array comes into being with its first item, so a document without images, say, has no
  // empty "images" entry, which glTF does not allow.
  QJsonArray& items = arrays[array];
  items.append(item);
  return static_cast<int>(items.size() - 1);
}

int CGltfDocument::AddView(const void* data, std::int64_t bytes, int target) {
  // The offset is the size before the data is appended. Padding after the previous view has left
  // it a multiple of four.
  QJsonObject view{{"buffer", 0},
                   {"byteOffset", static_cast<qint64>(buffer.size())},
                   {"byteLength", static_cast<qint64>(bytes)}};
  // Zero stands for data that is neither vertex attributes nor indices, such as a picture; the key
  // is then left out.
  if (target != 0) view.insert("target", target);
  buffer.append(static_cast<const char*>(data), bytes);
  // Every view starts on a four-byte boundary, as float data must.
  PadTo4(buffer, '\0');
  return Add("bufferViews", view);
}

int CGltfDocument::AddFloats(const float* values, std::int64_t count, const char* type,
                             bool vertexData, bool withBounds) {
  const int components = Components(type);
  const std::int64_t total = count * components;
  std::vector<float> low(components), high(components);
  for (std::int64_t i = 0; i < total; ++i) {
    const float v = values[i];
    // Refused before AddView is called, so the buffer and the arrays are unchanged.
    if (!std::isfinite(v)) return -1;
    const int c = static_cast<int>(i % components);
    // The first element sets the bounds and later ones widen them. With "VEC3", value 4 is the
    // second element's y (4 % 3 = 1) and is compared with value 1.
    low[c] = i < components ? v : std::min(low[c], v);
    high[c] = i < components ? v : std::max(high[c], v);
  }
  const int view = AddView(values, total * static_cast<std::int64_t>(sizeof(float)),
                           vertexData ? kArrayBuffer : 0);
  QJsonObject accessor{{"bufferView", view},
                       {"componentType", kFloat},
                       {"count", static_cast<qint64>(count)},
                       {"type", type}};
  if (withBounds) {
    QJsonArray min, max;
    for (int c = 0; c < components; ++c) {
      min.append(double{low[c]});
      max.append(double{high[c]});
    }
    accessor.insert("min", min);
    accessor.insert("max", max);
  }
  return Add("accessors", accessor);
}

int CGltfDocument::AddIndices(const std::vector<std::uint32_t>& indices,
                              std::uint32_t vertexCount) {
  // The highest index is one less than the count: 65535 vertices reach 65534. Index 65535 is not
  // allowed in 16 bits, being the primitive restart value, so 65536 vertices need 32 bits.
  const bool narrow = vertexCount <= 65535;
  int view = 0;
  if (narrow) {
    std::vector<std::uint16_t> shorts(indices.begin(), indices.end());
    // The view's length leaves out the padding: three indices are a view of 6 bytes, though the
    // buffer grows by 8.
    view = AddView(shorts.data(), static_cast<std::int64_t>(shorts.size() * sizeof(std::uint16_t)),
                   kElementArrayBuffer);
  } else {
    view =
        AddView(indices.data(), static_cast<std::int64_t>(indices.size() * sizeof(std::uint32_t)),
                kElementArrayBuffer);
  }
  return Add("accessors", QJsonObject{{"bufferView", view},
                                      {"componentType", narrow ? kUnsignedShort : kUnsignedInt},
                                      {"count", static_cast<qint64>(indices.size())},
                                      {"type", "SCALAR"}});
}

int CGltfDocument::AddSparseScalars(std::int64_t count, const std::vector<std::uint32_t>& indices,
                                    const std::vector<float>& values) {
  const int indexView =
      AddView(indices.data(), static_cast<std::int64_t>(indices.size() * sizeof(std::uint32_t)), 0);
  const int valueView =
      AddView(values.data(), static_cast<std::int64_t>(values.size() * sizeof(float)), 0);
  const QJsonObject sparse{
      {"count", static_cast<qint64>(indices.size())},
      {"indices", QJsonObject{{"bufferView", indexView}, {"componentType", kUnsignedInt}}},
      {"values", QJsonObject{{"bufferView", valueView}}}};
  // With no bufferView of its own the accessor starts as all zeros, and the sparse part replaces
  // the listed elements. A count of 1000 with two entries stores 16 bytes instead of 4000.
  return Add("accessors", QJsonObject{{"componentType", kFloat},
                                      {"count", static_cast<qint64>(count)},
                                      {"type", "SCALAR"},
                                      {"sparse", sparse}});
}

int CGltfDocument::AddImage(const QByteArray& png, const std::string& uri) {
  if (binary) {
    const int view = AddView(png.constData(), png.size(), 0);
    return Add("images", QJsonObject{{"bufferView", view}, {"mimeType", "image/png"}});
  }
  // The buffer is not touched here; the picture waits in imageFiles for the caller to write it
  // under this uri.
  imageFiles.emplace_back(uri, png);
  return Add("images", QJsonObject{{"uri", QString::fromStdString(uri)}});
}

QJsonObject CGltfDocument::Root(const QJsonValue& bufferUri) const {
  QJsonObject root = values;
  for (const auto& [name, items] : arrays) root.insert(QString::fromStdString(name), items);
  root.insert("asset", QJsonObject{{"version", "2.0"}, {"generator", "Lumivex 1.0.0"}});
  if (!buffer.isEmpty()) {
    QJsonObject description{{"byteLength", static_cast<qint64>(buffer.size())}};
    // A null uri is left out, which in a .glb means that the buffer is the binary chunk following
    // the JSON.
    if (!bufferUri.isNull()) description.insert("uri", bufferUri);
    root.insert("buffers", QJsonArray{description});
  }
  return root;
}

QByteArray CGltfDocument::GlbHead() const {
  QByteArray json = QJsonDocument(Root(QJsonValue::Null)).toJson(QJsonDocument::Compact);
  // Spaces keep the padded chunk valid JSON, and the chunk length below counts them.
  PadTo4(json, ' ');
  const bool hasBuffer = !buffer.isEmpty();
  // A 12-byte file header, then 8 bytes of header for each chunk. With 100 bytes of JSON and 40 of
  // buffer this is 12 + 8 + 100 + 8 + 40 = 168. The buffer needs no padding here, since AddView
  // keeps it a multiple of four.
  const std::int64_t length = 12 + 8 + json.size() + (hasBuffer ? 8 + buffer.size() : 0);
  QByteArray head;
  head.reserve(12 + 8 + json.size() + 8);
  AppendWord(head, kGlbMagic);
  AppendWord(head, kGlbVersion);
  AppendWord(head, static_cast<std::uint32_t>(length));
  AppendWord(head, static_cast<std::uint32_t>(json.size()));
  AppendWord(head, kJsonChunk);
  head.append(json);
  if (hasBuffer) {
    AppendWord(head, static_cast<std::uint32_t>(buffer.size()));
    AppendWord(head, kBinChunk);
  }
  return head;
}

QByteArray CGltfDocument::GltfJson(const std::string& bufferUri) const {
  return QJsonDocument(Root(QString::fromStdString(bufferUri))).toJson(QJsonDocument::Indented);
}
