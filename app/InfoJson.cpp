/*
 * Turns a list of file facts into one indented JSON array with an object per file. InfoJson starts
 * each object with the file's path, lets a visitor add the keys that suit the kind of facts held,
 * and closes with the status. The visitor writes through a reference into that same object. Qt
 * keeps the keys of an object sorted, so the order of the assignments does not set the order in
 * the output.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/InfoFacts.h"

namespace {
QString Text(const std::string& text) { return QString::fromStdString(text); }

struct CJsonWriter {
  QJsonObject& object;

  // A file that could not be read gets no type; InfoJson gives it an error instead.
  void operator()(std::monostate) const {}
  void operator()(const CModelFacts& model) const {
    object["type"] = "model";
    object["name"] = Text(model.name);
    // The counts are long, which QJsonValue has no constructor for, so without the cast the
    // conversion would be ambiguous.
    object["frames"] = static_cast<qint64>(model.frames);
    object["glcommands"] = static_cast<qint64>(model.glcommands);
    object["triangles"] = static_cast<qint64>(model.triangles);
    QJsonArray animations;
    // A rate of 0 means the model gives none and becomes null; a rate of 10 is written as the
    // number 10.
    for (const auto& animation : model.animations)
      animations.append(QJsonObject{
          {"name", Text(animation.name)},
          {"first", static_cast<qint64>(animation.first)},
          {"count", static_cast<qint64>(animation.count)},
          {"fps", animation.fps > 0.0f ? QJsonValue(double{animation.fps}) : QJsonValue()}});
    object["animations"] = animations;
    QJsonArray skins;
    for (const auto& skin : model.skins) {
      QJsonObject entry{
          {"name", Text(skin.name)}, {"label", Text(skin.label)}, {"found", skin.found}};
      if (!skin.file.empty()) entry["skinfile"] = Text(skin.file);
      skins.append(entry);
    }
    object["skins"] = skins;
    // Only bodies with a tag file or parts to attach carry these, as only
    // found skins carry a skinfile.
    QJsonArray tags;
    for (const auto& tag : model.tags) tags.append(Text(tag));
    if (!tags.isEmpty()) object["tags"] = tags;
    QJsonArray attachments;
    // An empty tag, for a part drawn with the body's own placement, becomes null.
    for (const auto& attachment : model.attachments)
      attachments.append(
          QJsonObject{{"tag", attachment.tag.empty() ? QJsonValue() : Text(attachment.tag)},
                      {"model", Text(attachment.model)}});
    if (!attachments.isEmpty()) object["attachments"] = attachments;
  }
  void operator()(const CArchiveFacts& archive) const {
    object["type"] = "archive";
    object["entries"] = static_cast<qint64>(archive.entries);
    // Unlike a model's tags and attachments, these arrays are written even when empty.
    QJsonArray folders;
    for (const auto& folder : archive.folders)
      folders.append(QJsonObject{{"folder", Text(folder.folder)}, {"entry", Text(folder.entry)}});
    object["folders"] = folders;
    QJsonArray models;
    for (const auto& model : archive.models) models.append(Text(model));
    object["models"] = models;
    QJsonArray skipped;
    for (const auto& entry : archive.skipped)
      skipped.append(QJsonObject{{"name", Text(entry.name)}, {"reason", Text(entry.reason)}});
    object["skipped"] = skipped;
  }
  void operator()(const CPictureFacts& picture) const {
    object["type"] = "picture";
    object["size"] = QString("%1x%2").arg(picture.width).arg(picture.height);
  }
};
}  // namespace

std::string InfoJson(const std::vector<CFileFacts>& files) {
  QJsonArray array;
  for (const CFileFacts& file : files) {
    QJsonObject object{{"file", Text(file.file)}};
    if (!file.entry.empty()) object["entry"] = Text(file.entry);
    std::visit(CJsonWriter{object}, file.facts);
    if (!file.Loaded()) object["error"] = Text(file.error);
    object["status"] = file.Loaded() ? "ok" : "failed";
    array.append(object);
  }
  return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}
