/*
 * Loads a glTF file into a JSON object and one byte buffer, then decodes accessors from them on
 * demand. ReadGltf has to succeed first: on failure it returns an object with just the error text
 * set. Accessor reads go from accessor to buffer view to bytes, and bytes out of range read as
 * zero. Separate helpers run outside tools on the file and pass back exit status and output.
 */
#include "tests/support/GltfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QUrl>
#include <cstring>

namespace lvxtest {

namespace {

// Gives 0 when four bytes are not there, so a cut-off header fails the identifier check in
// ReadGltf instead of reading past the end.
std::uint32_t Word(const QByteArray& bytes, qsizetype at) {
  std::uint32_t word = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&word, bytes.constData() + at, 4);
  return word;
}

int Components(const QString& type) {
  if (type == "VEC2") return 2;
  if (type == "VEC3") return 3;
  if (type == "VEC4") return 4;
  return 1;
}

// The bytes of a buffer view, empty when it lies outside the buffer.
QByteArray ViewBytes(const GltfFile& file, int index) {
  const QJsonObject view = file.json["bufferViews"].toArray()[index].toObject();
  // A missing byteOffset reads as 0, which is also its default in glTF.
  const qint64 offset = view["byteOffset"].toInteger(), length = view["byteLength"].toInteger();
  if (offset < 0 || length < 0 || offset + length > file.buffer.size()) return {};
  return file.buffer.mid(offset, length);
}

// One component at index i of the view's data.
double Component(const QByteArray& bytes, int componentType, qint64 i) {
  switch (componentType) {
    case 5123: {
      std::uint16_t v = 0;
      if ((i + 1) * 2 <= bytes.size()) std::memcpy(&v, bytes.constData() + i * 2, 2);
      return v;
    }
    case 5125:
      return Word(bytes, i * 4);
    default: {
      float v = 0;
      if ((i + 1) * 4 <= bytes.size()) std::memcpy(&v, bytes.constData() + i * 4, 4);
      return v;
    }
  }
}

ToolRun Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  // Error output is merged in, so the caller's text has both streams.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  // Waits two minutes at most. A program that cannot be started ends here too, with status -1; a
  // crash gives -2 below.
  if (!process.waitForFinished(120000)) {
    process.kill();
    process.waitForFinished();
    return {-1, "timed out"};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          process.readAll().toStdString()};
}

}  // namespace

std::vector<float> GltfFile::Floats(int index) const {
  const QJsonObject accessor = json["accessors"].toArray()[index].toObject();
  const qint64 count = accessor["count"].toInteger();
  const int components = Components(accessor["type"].toString());
  const int type = accessor["componentType"].toInt();
  // Starts from zeros because a sparse accessor may have no buffer view, and then its unlisted
  // elements are zero.
  std::vector<float> values(static_cast<std::size_t>(count * components), 0.0f);
  if (accessor.contains("bufferView")) {
    // Values are taken tightly packed from the first byte of the view.
    const QByteArray bytes = ViewBytes(*this, accessor["bufferView"].toInt());
    for (qint64 i = 0; i < count * components; ++i)
      values[i] = static_cast<float>(Component(bytes, type, i));
  }
  const QJsonObject sparse = accessor["sparse"].toObject();
  if (!sparse.isEmpty()) {
    const QJsonObject indices = sparse["indices"].toObject();
    const QByteArray at = ViewBytes(*this, indices["bufferView"].toInt());
    const QByteArray replaced = ViewBytes(*this, sparse["values"].toObject()["bufferView"].toInt());
    for (qint64 i = 0; i < sparse["count"].toInteger(); ++i) {
      // Sparse entry i replaces a whole element. For a VEC3 with i = 1 and index 5, components 3
      // to 5 of the replacements go to values 15 to 17. An index past count is skipped.
      const auto element = static_cast<qint64>(Component(at, indices["componentType"].toInt(), i));
      for (int c = 0; c < components && element < count; ++c)
        values[element * components + c] =
            static_cast<float>(Component(replaced, type, i * components + c));
    }
  }
  return values;
}

std::vector<std::uint32_t> GltfFile::Indices(int accessor) const {
  // Indices pass through float, which is exact up to 16777216.
  const std::vector<float> values = Floats(accessor);
  return {values.begin(), values.end()};
}

int GltfFile::Count(const char* array) const {
  return static_cast<int>(json[array].toArray().size());
}

GltfFile ReadGltf(const std::string& path) {
  GltfFile file;
  QFile input(QString::fromStdString(path));
  if (!input.open(QIODevice::ReadOnly)) return {{}, {}, "cannot open " + path};
  const QByteArray bytes = input.readAll();
  QByteArray json;
  if (path.ends_with(".glb")) {
    // Header, then a JSON chunk padded with spaces and a BIN chunk padded
    // with zeros, each a multiple of four bytes long.
    if (Word(bytes, 0) != 0x46546C67 || Word(bytes, 4) != 2 || Word(bytes, 8) != bytes.size())
      return {{}, {}, "bad glb header"};
    const std::uint32_t jsonLength = Word(bytes, 12);
    if (jsonLength % 4 != 0 || Word(bytes, 16) != 0x4E4F534A) return {{}, {}, "bad JSON chunk"};
    json = bytes.mid(20, jsonLength);
    // 20 is the 12-byte file header plus the 8-byte head of the JSON chunk. A file that ends here
    // has no BIN chunk, and the buffer stays empty.
    const qsizetype bin = 20 + jsonLength;
    if (bin < bytes.size()) {
      // The BIN chunk has to end exactly at the end of the file, so nothing may follow it.
      const std::uint32_t binLength = Word(bytes, bin);
      if (binLength % 4 != 0 || Word(bytes, bin + 4) != 0x004E4942 ||
          bin + 8 + static_cast<qsizetype>(binLength) != bytes.size())
        return {{}, {}, "bad BIN chunk"};
      file.buffer = bytes.mid(bin + 8, binLength);
    }
  } else {
    json = bytes;
  }
  QJsonParseError error;
  file.json = QJsonDocument::fromJson(json, &error).object();
  if (error.error != QJsonParseError::NoError) return {{}, {}, error.errorString().toStdString()};
  // A buffer inside a .glb has no uri, and the bytes of the BIN chunk are kept.
  const QString uri = file.json["buffers"].toArray()[0].toObject()["uri"].toString();
  if (!uri.isEmpty()) {
    // The uri is relative to the model's folder and percent-encoded: "a%20b.bin" opens "a b.bin".
    QFile buffer(QFileInfo(QString::fromStdString(path))
                     .dir()
                     .filePath(QUrl::fromPercentEncoding(uri.toUtf8())));
    if (!buffer.open(QIODevice::ReadOnly))
      return {{}, {}, "cannot open the buffer " + uri.toStdString()};
    file.buffer = buffer.readAll();
  }
  return file;
}

ToolRun ValidateGltf(const std::string& path) {
  return Run("node", {LVX_GLTF_VALIDATE, LVX_NODE_MODULES, QString::fromStdString(path)});
}

ToolRun AssimpInfo(const std::string& path) {
  return Run("assimp", {"info", QString::fromStdString(path)});
}

long AssimpCount(const std::string& output, const std::string& label) {
  // The newline ties the label to the start of a line, so it does not match inside a longer one.
  // The 2 added below steps over that newline and the colon.
  const std::size_t at = output.find("\n" + label + ":");
  if (at == std::string::npos) return -1;
  return std::strtol(output.c_str() + at + label.size() + 2, nullptr, 10);
}

}  // namespace lvxtest
