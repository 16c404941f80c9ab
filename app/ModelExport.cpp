#include "app/ModelExport.h"

#include <QBuffer>
#include <QFileDevice>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>

#include "app/AtomicFile.h"
#include "app/GltfDocument.h"
#include "app/GltfModelMesh.h"
#include "core/FileExtension.h"
#include "platform/DIBitmapImage.h"
#include "scene/OGLMD2.h"

namespace {

// The skin's picture with its opacity, if it has any.
QImage SkinImage(const COGLImage& picture) {
  const QImage colours = DIBitsToImage(picture.width, picture.height, picture.bits);
  const std::uint8_t* alpha = picture.bitmap.Alpha();
  if (alpha == nullptr || colours.isNull()) return colours;
  QImage image = colours.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    // The opacity's rows are bottom first, like the colours'.
    const std::uint8_t* row =
        alpha + static_cast<std::size_t>(image.height() - 1 - y) * image.width();
    auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      pixels[x] = qRgba(qRed(pixels[x]), qGreen(pixels[x]), qBlue(pixels[x]), row[x]);
  }
  return image;
}

QByteArray SkinPng(const COGLMD2& model, bool& transparent) {
  const COGLTexture2D* skin = model.texture;
  if (skin == nullptr || !skin->image || skin->image->bits == nullptr) return {};
  const COGLImage& picture = *skin->image;
  const QImage image = SkinImage(picture);
  transparent = image.hasAlphaChannel();
  QByteArray png;
  QBuffer buffer(&png);
  if (image.isNull() || !buffer.open(QIODevice::WriteOnly) ||
      !QImageWriter(&buffer, "png").write(image))
    return {};
  return png;
}

// The current skin as a texture, or a plain grey surface.
int AddMaterial(CGltfDocument& document, const COGLMD2& model, const std::string& pngName) {
  QJsonObject pbr{{"metallicFactor", 0.0}, {"roughnessFactor", 1.0}};
  bool transparent = false;
  const QByteArray png = SkinPng(model, transparent);
  if (png.isEmpty()) {
    pbr.insert("baseColorFactor", QJsonArray{0.8, 0.8, 0.8, 1.0});
  } else {
    const int image = document.AddImage(png, pngName);
    const int texture = document.Add("textures", QJsonObject{{"source", image}});
    pbr.insert("baseColorTexture", QJsonObject{{"index", texture}});
  }
  // The program draws both sides of every triangle, and none of the texels
  // under half opacity.
  QJsonObject material{{"name", QString::fromStdString(model.name)},
                       {"pbrMetallicRoughness", pbr},
                       {"doubleSided", true}};
  if (transparent) material.insert("alphaMode", "MASK");
  return document.Add("materials", material);
}

// Steps through the animation's frames at its rate, blending linearly from
// each to the next as the program plays them; the last frame holds for its
// tick before the animation ends.
void AddAnimation(CGltfDocument& document, const COGLMD2Animation& animation,
                  const QJsonArray& nodes, std::int32_t targets) {
  const std::int64_t first = std::clamp<std::int64_t>(animation.firstFrame, 0, targets - 1);
  const std::int64_t count =
      std::clamp<std::int64_t>(animation.frameCount, 1, std::int64_t{targets} - first);
  const float rate = animation.fps > 0.0f ? animation.fps : kExportFramesPerSecond;
  std::vector<float> times;
  std::vector<std::uint32_t> hot;
  for (std::int64_t key = 0; key <= count; ++key) {
    times.push_back(static_cast<float>(key) / rate);
    const std::int64_t frame = first + std::min(key, count - 1);
    hot.push_back(static_cast<std::uint32_t>(key * targets + frame));
  }
  const std::int64_t keys = static_cast<std::int64_t>(times.size());
  const int input = document.AddFloats(times.data(), keys, "SCALAR", false, true);
  const int output =
      document.AddSparseScalars(keys * targets, hot, std::vector<float>(hot.size(), 1.0f));
  const QJsonObject sampler{{"input", input}, {"output", output}, {"interpolation", "LINEAR"}};
  // The body and its parts share the frames, so one sampler drives them all.
  QJsonArray channels;
  for (const QJsonValue& node : nodes)
    channels.append(
        QJsonObject{{"sampler", 0}, {"target", QJsonObject{{"node", node}, {"path", "weights"}}}});
  document.Add("animations", QJsonObject{{"name", QString::fromStdString(animation.name)},
                                         {"samplers", QJsonArray{sampler}},
                                         {"channels", channels}});
}

// The file's name without its extension, in characters that a uri takes
// unescaped.
std::string PlainStem(const QFileInfo& file) {
  std::string stem = file.completeBaseName().toStdString();
  for (char& c : stem) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '-' || c == '_';
    if (!plain) c = '_';
  }
  return stem;
}

// A part by its model file's name ("head01"), which a uri takes unescaped.
std::string PartName(const CMD2Attachment& attachment) {
  return PlainStem(QFileInfo(QString::fromStdString(attachment.model->Source())));
}

// True when path is the file one of the model's skins was read from.
bool IsSkinFile(const COGLMD2& model, const std::string& path) {
  const QString target = QFileInfo(QString::fromStdString(path)).canonicalFilePath();
  if (model.pakFile != nullptr || target.isEmpty()) return false;
  for (const std::string& skin : model.skinFiles)
    if (!skin.empty() && QFileInfo(QString::fromStdString(skin)).canonicalFilePath() == target)
      return true;
  return false;
}

std::string WriteReason(FileWrite result, const std::string& path, const std::string& reason) {
  const std::string why = reason.empty() ? std::string() : ": " + reason;
  if (result == FileWrite::OpenFailed) return "Cannot create " + path + why;
  return "Could not write " + path + why;
}

}  // namespace

bool IsModelExportName(const std::string& path) {
  const std::string extension = LowerExtension(path);
  return extension == ".glb" || extension == ".gltf";
}

std::vector<const COGLMD2Animation*> AllAnimations(const COGLMD2& model) {
  std::vector<const COGLMD2Animation*> all;
  for (const auto& animation : model.animations) all.push_back(animation.get());
  return all;
}

std::string ExportModelFile(COGLMD2& model, const std::string& path,
                            const std::vector<const COGLMD2Animation*>& animations) {
  if (!IsModelExportName(path)) return "A model is exported to a .glb or .gltf file: " + path;
  const bool binary = LowerExtension(path) == ".glb";
  const QFileInfo target(QString::fromStdString(path));
  const std::string folder = target.path().toStdString();
  const std::string stem = PlainStem(target);

  CGltfDocument document(binary);
  const int material = AddMaterial(document, model, stem + ".png");
  const CGltfMeshResult mesh = AddModelMesh(document, model, material);
  if (mesh.mesh < 0) return mesh.error;
  QJsonArray nodes{document.Add(
      "nodes", QJsonObject{{"name", QString::fromStdString(model.name)}, {"mesh", mesh.mesh}})};
  // Each part shown with the body is a mesh of its own, placed frame by frame.
  for (std::size_t i = 0; i < model.attachments.size(); ++i) {
    const CMD2Attachment& attachment = *model.attachments[i];
    if (!attachment.shown) continue;
    const std::string part = PartName(attachment);
    const int partMaterial = AddMaterial(document, *attachment.model, stem + "-" + part + ".png");
    const CGltfMeshResult partMesh = AddAttachmentMesh(document, model, attachment, partMaterial);
    if (partMesh.mesh < 0) return partMesh.error;
    nodes.append(document.Add(
        "nodes", QJsonObject{{"name", QString::fromStdString(part)}, {"mesh", partMesh.mesh}}));
  }
  document.Set("scene", document.Add("scenes", QJsonObject{{"nodes", nodes}}));
  if (mesh.targets > 0)
    for (const COGLMD2Animation* animation : animations)
      if (animation != nullptr && animation->frameCount > 0)
        AddAnimation(document, *animation, nodes, mesh.targets);

  std::vector<AtomicFilePart> parts;
  QByteArray json;
  const auto bytes = [](const QByteArray& data) {
    return
        [&data](QFileDevice& file) { return WriteAllBytes(file, data.constData(), data.size()); };
  };
  if (binary) {
    // The buffer is written from where it is, never copied behind its head.
    json = document.GlbHead();
    const QByteArray& buffer = document.Buffer();
    parts.push_back({path, [&](QFileDevice& file) {
                       return WriteAllBytes(file, json.constData(), json.size()) &&
                              WriteAllBytes(file, buffer.constData(), buffer.size());
                     }});
  } else {
    const std::string bin = stem + ".bin";
    parts.push_back({folder + "/" + bin, bytes(document.Buffer())});
    for (const auto& [name, png] : document.ImageFiles()) {
      // The picture written is the skin as drawn, perhaps resized: it must
      // not take the place of the file it came from.
      const std::string picture = folder + "/" + name;
      const bool partSkin = std::any_of(
          model.attachments.begin(), model.attachments.end(),
          [&](const auto& attachment) { return IsSkinFile(*attachment->model, picture); });
      if (IsSkinFile(model, picture) || partSkin)
        return "Exporting to " + path + " would replace the model's skin " + picture +
               "; choose another name.";
      parts.push_back({picture, bytes(png)});
    }
    json = document.GltfJson(bin);
    parts.push_back({path, bytes(json)});
  }
  std::string reason, failedPath;
  const FileWrite result = WriteFilesAtomically(parts, &reason, &failedPath);
  return result == FileWrite::Written ? std::string() : WriteReason(result, failedPath, reason);
}
