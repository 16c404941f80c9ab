#pragma once
// The bytes of one MD2 model, checked, and what they hold: the header, skin
// names, the GL command list (when it passes the checks), the triangle list's
// corners (when the model is drawn from it) and the key frames, used in place.
// Needs no GL context and no window: the information job reads models with it.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/MD2Format.h"
#include "platform/LoadFailure.h"

class COGLPakFile;
struct PakEntry;

class CMD2File {
 public:
  // Each read returns false, with nothing kept and Failure() naming the
  // reason and the file, when the bytes cannot be had or are not a model
  // that can be shown.
  bool ReadFromPath(const std::string& path);
  bool ReadFromPak(COGLPakFile& pak, const PakEntry& entry);
  // The model of modelSize bytes that starts at base in file.
  bool ReadFromFile(std::FILE* file, std::int64_t base, std::int64_t modelSize);
  // Takes the bytes over, or shares bytes that never change; nothing is
  // copied.
  bool ReadFromMemory(std::vector<std::uint8_t> bytes);
  bool ReadFromMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  void Clear();
  // Set before a read: a model whose bytes equal those of one already held
  // (another copy of it in a scene) keeps one copy of them with it.
  bool shareBytes = false;

  // The bytes held: copies sharing them may share what is worked out from them.
  const std::shared_ptr<const std::uint8_t>& Bytes() const { return bytes; }

  const CLoadFailure& Failure() const { return failure; }
  // The failure's own text, without the file.
  const std::string& Error() const { return failure.text; }
  // True after a refusal because the file or archive could not be had at all,
  // rather than because of what its bytes hold.
  bool SourceFailed() const { return sourceFailed; }
  bool IsLoaded() const { return size > 0; }
  const MD2Header& Header() const { return header; }

  std::int32_t SkinCount() const { return IsLoaded() ? header.skinCount : 0; }
  std::string SkinName(std::int32_t index) const;

  // The command words when they pass the checks, else none.
  const std::int32_t* Commands() const;
  std::int32_t CommandCount() const { return commandCount; }
  // Three corners per triangle, kept only when the model is drawn from its
  // triangle list: when the commands hold no strip or fan, or fail the checks.
  const MD2Corner* TriangleCorners() const { return corners.empty() ? nullptr : corners.data(); }
  std::int32_t TriangleCount() const { return static_cast<std::int32_t>(corners.size() / 3); }
  // The triangles the model is drawn with, in their winding: three corners
  // each, or their frame vertices.
  std::vector<MD2Corner> DrawnCorners() const;
  std::vector<MD2TriangleVertices> DrawnTriangles() const;

  std::int32_t FrameCount() const { return IsLoaded() ? header.frameCount : 0; }
  std::int32_t FrameSize() const { return header.frameSize; }
  std::int32_t VertexCount() const { return header.vertexCount; }
  // The first byte of frame index (0 <= index < FrameCount()); the frames
  // follow one another frameSize bytes apart.
  const std::uint8_t* FrameBytes(std::int64_t index) const {
    return bytes.get() + header.frameOffset + index * header.frameSize;
  }
  CMD2Frame Frame(std::int64_t index) const { return CMD2Frame(FrameBytes(index)); }
  // The frame's name as stored, within the bytes (valid while they are
  // kept); empty for an index outside the frames.
  std::string_view FrameName(std::int64_t index) const;
  // The name without its trailing digits ("stand01" -> "stand"): the
  // animation the frame belongs to.
  std::string_view AnimationName(std::int64_t index) const;

 private:
  bool Refuse(std::string why, bool source = false);
  bool Refuse(CLoadFailure why, bool source);
  // Checks the header and lists of the size bytes at data and keeps them.
  bool Adopt(std::shared_ptr<const std::uint8_t> data, std::int64_t size);

  std::shared_ptr<const std::uint8_t> bytes;
  std::int64_t size = 0;
  MD2Header header{};
  // The words are used in the bytes, or from commandCopy when their offset
  // is not word-aligned.
  std::int32_t commandCount = 0;
  std::vector<std::int32_t> commandCopy;
  std::vector<MD2Corner> corners;
  CLoadFailure failure;
  bool sourceFailed = false;
  // Set when the bytes a header promised could not be read.
  bool readFailed = false;
};
