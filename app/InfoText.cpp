/*
 * Writes the facts of one file as "key: value" lines to a stream. WriteInfoText prints the lines
 * that open and close a block, and between them a visitor prints those for the kind of facts held.
 * Lists become repeated lines with the same key, in the order the facts hold them.
 */
#include "app/InfoFacts.h"

namespace {
struct CTextWriter {
  std::ostream& out;

  void operator()(std::monostate) const {}
  void operator()(const CModelFacts& model) const {
    out << "type: model\n";
    out << "name: " << model.name << "\n";
    out << "frames: " << model.frames << "\n";
    out << "glcommands: " << model.glcommands << "\n";
    out << "triangles: " << model.triangles << "\n";
    // Name, first frame and frame count, as in "animation: walk 40 6"; the rate appears only in
    // the JSON form.
    for (const auto& animation : model.animations)
      out << "animation: " << animation.name << " " << animation.first << " " << animation.count
          << "\n";
    for (const auto& skin : model.skins) {
      out << "skin: " << skin.name << (skin.found ? " found" : " missing") << "\n";
      if (!skin.file.empty()) out << "skinfile: " << skin.file << "\n";
    }
    for (const auto& tag : model.tags) out << "tag: " << tag << "\n";
    // A part without a tag is written as "weapon", so the line keeps its two values; the JSON form
    // has null there.
    for (const auto& attachment : model.attachments)
      out << "attachment: " << (attachment.tag.empty() ? "weapon" : attachment.tag) << " "
          << attachment.model << "\n";
  }
  void operator()(const CArchiveFacts& archive) const {
    out << "type: archive\n";
    out << "entries: " << archive.entries << "\n";
    for (const auto& folder : archive.folders)
      out << "folder: " << folder.folder << " " << folder.entry << "\n";
    for (const auto& model : archive.models) out << "model: " << model << "\n";
    for (const auto& entry : archive.skipped)
      out << "skipped: " << entry.name << " (" << entry.reason << ")\n";
  }
  void operator()(const CPictureFacts& picture) const {
    out << "type: picture\n";
    out << "size: " << picture.width << "x" << picture.height << "\n";
  }
};
}  // namespace

void WriteInfoText(const CFileFacts& file, std::ostream& out) {
  out << "file: " << file.file << "\n";
  if (!file.entry.empty()) out << "entry: " << file.entry << "\n";
  std::visit(CTextWriter{out}, file.facts);
  // The visitor printed nothing for such a file, so the error follows the file and entry lines
  // directly.
  if (!file.Loaded()) out << "error: " << file.error << "\n";
  out << "status: " << (file.Loaded() ? "ok" : "failed") << "\n";
}
