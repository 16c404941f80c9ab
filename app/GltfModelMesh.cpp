#include "app/GltfModelMesh.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "app/GltfDocument.h"
#include "scene/OGLMD2.h"

namespace {

using Matrix3 = std::array<std::array<double, 3>, 3>;

Matrix3 Multiply(const Matrix3& a, const Matrix3& b) {
  Matrix3 product{};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      for (int k = 0; k < 3; ++k) product[r][c] += a[r][k] * b[k][c];
  return product;
}

// glRotatef's matrix about one of the axes.
Matrix3 Rotation(float degrees, int axis) {
  const double radians = double{degrees} * 3.14159265358979323846 / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  Matrix3 m{};
  m[axis][axis] = 1.0;
  m[u][u] = c;
  m[u][v] = -s;
  m[v][u] = s;
  m[v][v] = c;
  return m;
}

// What the drawing's modelview applies to a model point: the object's
// translate, rotations about x, y, z and scale, after the ground offset and
// the turn of the model's axes into OpenGL's.
class CModelPlacement {
 public:
  explicit CModelPlacement(const COGLMD2& model) {
    const Matrix3 scale{{{double{model.scale[0]}, 0, 0},
                         {0, double{model.scale[1]}, 0},
                         {0, 0, double{model.scale[2]}}}};
    // (x, y, z) of the model drawn as (y, -z, -x).
    const Matrix3 axes{{{0, 1, 0}, {0, 0, -1}, {-1, 0, 0}}};
    const Matrix3 object =
        Multiply(Multiply(Multiply(Rotation(model.rotation[0], 0), Rotation(model.rotation[1], 1)),
                          Rotation(model.rotation[2], 2)),
                 scale);
    linear = Multiply(object, axes);
    for (int r = 0; r < 3; ++r)
      offset[r] = double{model.position[r]} + object[r][1] * double{model.groundOffset};
    // Normals go through the cofactors (the inverse transpose times the
    // determinant), turned round when the placement mirrors.
    const Matrix3& m = linear;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        cofactors[r][c] = m[(r + 1) % 3][(c + 1) % 3] * m[(r + 2) % 3][(c + 2) % 3] -
                          m[(r + 1) % 3][(c + 2) % 3] * m[(r + 2) % 3][(c + 1) % 3];
    determinant = m[0][0] * cofactors[0][0] + m[0][1] * cofactors[0][1] + m[0][2] * cofactors[0][2];
    if (determinant < 0.0)
      for (auto& row : cofactors)
        for (double& value : row) value = -value;
  }

  void Point(const float in[3], float out[3]) const {
    for (int r = 0; r < 3; ++r)
      out[r] = static_cast<float>(linear[r][0] * in[0] + linear[r][1] * in[1] +
                                  linear[r][2] * in[2] + offset[r]);
  }

  void Normal(const float in[3], float out[3]) const {
    double n[3];
    for (int r = 0; r < 3; ++r)
      n[r] = cofactors[r][0] * in[0] + cofactors[r][1] * in[1] + cofactors[r][2] * in[2];
    const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    // A placement scaled flat leaves some normals no direction: they point up.
    if (!(length > 0.0) || !std::isfinite(length)) {
      out[0] = out[2] = 0.0f;
      out[1] = 1.0f;
      return;
    }
    for (int r = 0; r < 3; ++r) out[r] = static_cast<float>(n[r] / length);
  }

  // The program draws clockwise front faces; a mirroring placement turns them.
  bool KeepsWinding() const { return determinant < 0.0; }

 private:
  Matrix3 linear{};
  double offset[3] = {0.0, 0.0, 0.0};
  Matrix3 cofactors{};
  double determinant = 0.0;
};

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0.0f; }

// One exported vertex per frame vertex and texture coordinate pair.
struct CSplitVertices {
  std::vector<std::int32_t> source;  // the frame vertex of each
  std::vector<float> texCoords;      // two per vertex
  std::vector<std::uint32_t> indices;
};

CSplitVertices SplitCorners(const std::vector<MD2Corner>& corners, bool keepWinding) {
  CSplitVertices split;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byVertex;
  const auto vertexOf = [&](const MD2Corner& corner) {
    const float s = FiniteOrZero(corner.s), t = FiniteOrZero(corner.t);
    std::vector<std::uint32_t>& candidates = byVertex[static_cast<std::uint32_t>(corner.vertex)];
    for (std::uint32_t index : candidates)
      if (split.texCoords[2 * index] == s && split.texCoords[2 * index + 1] == t) return index;
    const auto index = static_cast<std::uint32_t>(split.source.size());
    split.source.push_back(corner.vertex);
    // The skin's top row is t = 0, as glTF has it.
    split.texCoords.push_back(s);
    split.texCoords.push_back(t);
    candidates.push_back(index);
    return index;
  };
  split.indices.reserve(corners.size());
  for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
    const std::uint32_t a = vertexOf(corners[i]), b = vertexOf(corners[i + 1]),
                        c = vertexOf(corners[i + 2]);
    split.indices.insert(split.indices.end(), {a, keepWinding ? b : c, keepWinding ? c : b});
  }
  return split;
}

// Which frame of a shape an exported frame shows, and the tag placement that
// carries it into its body's coordinates (none for the body itself).
struct CFrameSource {
  std::int64_t frame = 0;
  std::optional<MD2TagPlacement> carrier;
};
using FrameSources = std::function<CFrameSource(std::int64_t exported)>;

// The placement's axes applied without its origin, for normals.
void Turn(const MD2TagPlacement& carrier, const float in[3], float out[3]) {
  for (int i = 0; i < 3; ++i)
    out[i] = in[0] * carrier.axis[0][i] + in[1] * carrier.axis[1][i] + in[2] * carrier.axis[2][i];
}

// Positions and normals of every exported vertex in one frame, placed.
void PlaceFrame(COGLMD2& model, const CFrameSource& from, const CModelPlacement& placement,
                const std::vector<std::int32_t>& source, std::vector<float>& positions,
                std::vector<float>& normals) {
  const std::uint8_t* bytes = model.frames + from.frame * model.frameSize;
  const CMD2Frame vertices(bytes);
  const std::array<float, 3>* computed = model.computedNormals.ForFrame(from.frame, bytes);
  positions.resize(source.size() * 3);
  normals.resize(source.size() * 3);
  for (std::size_t i = 0; i < source.size(); ++i) {
    const std::int32_t k = source[i];
    float p[3], carried[3], turned[3];
    vertices.Position(k, p);
    const float* n =
        computed != nullptr ? computed[k].data() : kMD2Normals[vertices.NormalIndex(k)];
    if (from.carrier) {
      PlaceOnMD2Tag(*from.carrier, p, carried);
      Turn(*from.carrier, n, turned);
    }
    placement.Point(from.carrier ? carried : p, &positions[3 * i]);
    placement.Normal(from.carrier ? turned : n, &normals[3 * i]);
  }
}

void Subtract(std::vector<float>& values, const std::vector<float>& base) {
  for (std::size_t i = 0; i < values.size(); ++i) values[i] -= base[i];
}

CGltfMeshResult Refuse(std::string why) {
  CGltfMeshResult result;
  result.error = std::move(why);
  return result;
}

// The shape's triangles as a mesh of the body's frames, each exported frame
// showing the shape's frame that sources gives, placed as the body is drawn.
CGltfMeshResult AddFramedMesh(CGltfDocument& document, COGLMD2& shape, const COGLMD2& body,
                              const FrameSources& sources, int material) {
  if (!body.loaded || body.frames == nullptr || body.frameCount < 1 || !shape.loaded ||
      shape.frames == nullptr || shape.frameCount < 1)
    return Refuse("There is no model to export.");
  if (body.frameCount > kMaxExportFrames)
    return Refuse("The model has too many frames to export (" + std::to_string(body.frameCount) +
                  "; at most " + std::to_string(kMaxExportFrames) + ").");
  COGLMD2& model = shape;
  const CModelPlacement placement(body);
  const CSplitVertices split = SplitCorners(model.file.DrawnCorners(), placement.KeepsWinding());
  if (split.indices.empty()) return Refuse("The model has no triangles to export.");
  const std::int64_t vertexCount = static_cast<std::int64_t>(split.source.size());
  const std::int32_t targets = body.frameCount > 1 ? body.frameCount : 0;
  // Base and targets: a position and a normal of three floats each.
  if ((std::int64_t{targets} + 1) * vertexCount * 24 > kMaxExportBytes)
    return Refuse("The model is too large to export.");

  // Base and targets, the texture coordinates and the indices, each view
  // padded to four bytes, at most.
  document.Reserve((std::int64_t{targets} + 1) * (vertexCount * 24 + 8) + vertexCount * 8 +
                   static_cast<std::int64_t>(split.indices.size()) * 4 + 16);
  std::vector<float> basePositions, baseNormals;
  PlaceFrame(model, sources(0), placement, split.source, basePositions, baseNormals);
  const int position = document.AddFloats(basePositions.data(), vertexCount, "VEC3", true, true);
  const int normal = document.AddFloats(baseNormals.data(), vertexCount, "VEC3", true, false);
  const int texCoord = document.AddFloats(split.texCoords.data(), vertexCount, "VEC2", true, false);
  const int indices = document.AddIndices(split.indices, static_cast<std::uint32_t>(vertexCount));
  const std::string invalid = "The model's frames hold coordinates that are not numbers.";
  if (position < 0 || normal < 0) return Refuse(invalid);

  QJsonArray targetList, targetNames;
  std::vector<float> positions, normals;
  for (std::int32_t frame = 0; frame < targets; ++frame) {
    PlaceFrame(model, sources(frame), placement, split.source, positions, normals);
    Subtract(positions, basePositions);
    Subtract(normals, baseNormals);
    // Readers need the bounds of target positions too.
    const int p = document.AddFloats(positions.data(), vertexCount, "VEC3", true, true);
    const int n = document.AddFloats(normals.data(), vertexCount, "VEC3", true, false);
    if (p < 0 || n < 0) return Refuse(invalid);
    targetList.append(QJsonObject{{"POSITION", p}, {"NORMAL", n}});
    const std::string_view name = body.file.FrameName(frame);
    targetNames.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  }

  QJsonObject primitive{
      {"attributes",
       QJsonObject{{"POSITION", position}, {"NORMAL", normal}, {"TEXCOORD_0", texCoord}}},
      {"indices", indices},
      {"material", material},
      {"mode", 4}};
  QJsonObject mesh{{"name", QString::fromStdString(model.name)}};
  if (targets > 0) {
    primitive.insert("targets", targetList);
    mesh.insert("extras", QJsonObject{{"targetNames", targetNames}});
  }
  mesh.insert("primitives", QJsonArray{primitive});
  CGltfMeshResult result;
  result.mesh = document.Add("meshes", mesh);
  result.targets = targets;
  return result;
}

}  // namespace

CGltfMeshResult AddModelMesh(CGltfDocument& document, COGLMD2& model, int material) {
  return AddFramedMesh(
      document, model, model,
      [](std::int64_t frame) {
        return CFrameSource{frame, {}};
      },
      material);
}

CGltfMeshResult AddAttachmentMesh(CGltfDocument& document, COGLMD2& body,
                                  const CMD2Attachment& attachment, int material) {
  COGLMD2& child = *attachment.model;
  const bool inStep = child.frameCount == body.frameCount;
  const auto sources = [&](std::int64_t frame) {
    CFrameSource source{inStep ? frame : 0, {}};
    if (attachment.tag >= 0 && body.tags) {
      const MD2TagPlacement& stored =
          body.tags->Placement(attachment.tag, static_cast<std::int32_t>(frame));
      // As drawn: the axes made unit; collapsed ones are kept as they are.
      source.carrier = InterpolateMD2Tag(stored, stored, 0.0f).value_or(stored);
    }
    return source;
  };
  return AddFramedMesh(document, child, body, sources, material);
}
