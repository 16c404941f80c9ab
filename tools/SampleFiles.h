/*
 * Turns the sample's mesh, its posed frames and the painted skin into finished files held in
 * memory. PoseMesh makes one frame per pose, and EncodeMD2 takes those frames together with the
 * mesh they came from, because triangles and draw commands refer to vertices by their place in
 * that mesh. The encoders build their output with ByteWriter and return plain bytes, so the MD2
 * and PCX results can go straight into EncodePak as entries.
 */
#pragma once
// Byte encoders for the three sample files: the MD2 model, the 8-bit PCX skin
// and the pak archive. Everything is written little-endian byte by byte, so
// the output does not depend on the machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "assets/MD2Normals.h"
#include "tools/SampleMath.h"
#include "tools/SampleRobot.h"
#include "tools/SampleSkin.h"

namespace samples {

using Bytes = std::vector<std::uint8_t>;

struct ByteWriter {
  Bytes bytes;
  void U8(int value) { bytes.push_back(static_cast<std::uint8_t>(value)); }
  void I16(int value) {
    U8(value & 0xFF);
    U8((value >> 8) & 0xFF);
  }
  void I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) U8((bits >> shift) & 0xFF);
  }
  void F32(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    I32(static_cast<std::int32_t>(bits));
  }
  // A NUL-padded text field of exactly size bytes (the text is cut to size - 1).
  void Text(const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) U8(i + 1 < size && i < text.size() ? text[i] : 0);
  }
  void Append(const Bytes& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
  std::int32_t Size() const { return static_cast<std::int32_t>(bytes.size()); }
};

// The index of the table normal closest in direction to n.
inline int NearestNormal(Vec3 n) {
  int best = 0;
  // Two unit vectors have a dot product of at least -1, so the first entry beats this start value.
  // On a tie the lowest index stays.
  double bestDot = -2.0;
  for (int i = 0; i < kMD2NormalCount; ++i) {
    const double dot = n.x * kMD2Normals[i][0] + n.y * kMD2Normals[i][1] + n.z * kMD2Normals[i][2];
    if (dot > bestDot) bestDot = dot, best = i;
  }
  return best;
}

struct PosedFrame {
  std::string name;
  std::vector<Vec3> positions, normals;  // model space, one per mesh vertex
};

// Places the bones once for the pose, then carries each vertex by the bone it hangs on. Results
// are pushed in mesh order, so a vertex number in a command means the same vertex in each frame.
inline PosedFrame PoseMesh(const Mesh& mesh, const FramePose& frame) {
  const std::vector<Placement> bones = PlaceBones(frame.pose);
  PosedFrame posed{frame.name, {}, {}};
  for (const MeshVertex& v : mesh.vertices) {
    posed.positions.push_back(bones[v.bone].Point(v.position));
    posed.normals.push_back(bones[v.bone].Direction(v.normal));
  }
  return posed;
}

// The triangles the commands draw, as command vertices in drawing order.
inline std::vector<std::vector<CommandVertex>> CommandTriangles(const Mesh& mesh) {
  std::vector<std::vector<CommandVertex>> triangles;
  for (const Command& command : mesh.commands) {
    const auto& v = command.vertices;
    // Testing i + 2 < size avoids an unsigned underflow when there are fewer than three vertices.
    // A list of n gives n - 2 triangles: the 18-vertex side strip of an eight-segment cylinder
    // gives 16.
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
      if (command.fan)
        triangles.push_back({v[0], v[i + 1], v[i + 2]});
      else if (i % 2 == 0)
        triangles.push_back({v[i], v[i + 1], v[i + 2]});
      else  // every other strip triangle is flipped to keep the winding
        triangles.push_back({v[i + 1], v[i], v[i + 2]});
    }
  }
  return triangles;
}

inline Bytes EncodeMD2(const Mesh& mesh, const std::vector<PosedFrame>& frames,
                       const std::string& skinName) {
  // The header is 4 magic bytes and the 16 fields written below: 4 + 16 * 4 = 68.
  constexpr int kHeaderSize = 68, kSkinNameSize = 64, kFrameNameSize = 16;
  const auto vertexCount = static_cast<std::int32_t>(mesh.vertices.size());
  // Six floats and the 16-byte name make 40 bytes, followed by four bytes per vertex: three packed
  // coordinates and a normal index.
  const std::int32_t frameSize = 40 + 4 * vertexCount;

  // Maps a skin pixel pair to its slot in stTable. emplace succeeds only for a pair not seen
  // before, and the table size at that moment is the slot it will take, so map and table stay in
  // step.
  std::map<std::pair<int, int>, int> stIndex;
  std::vector<std::pair<int, int>> stTable;
  for (const Command& command : mesh.commands)
    for (const CommandVertex& v : command.vertices)
      if (stIndex.emplace(std::pair{v.s, v.t}, static_cast<int>(stTable.size())).second)
        stTable.push_back({v.s, v.t});
  const auto triangles = CommandTriangles(mesh);

  ByteWriter commands;
  for (const Command& command : mesh.commands) {
    const auto count = static_cast<std::int32_t>(command.vertices.size());
    // The sign tells a fan from a strip: the cap of an eight-segment cylinder has 10 vertices and
    // is stored as -10.
    commands.I32(command.fan ? -count : count);
    for (const CommandVertex& v : command.vertices) {
      commands.F32(static_cast<float>(v.s) / kSkinSize);
      commands.F32(static_cast<float>(v.t) / kSkinSize);
      commands.I32(v.vertex);
    }
  }
  commands.I32(0);

  const std::int32_t skinOffset = kHeaderSize;
  const std::int32_t stOffset = skinOffset + kSkinNameSize;
  const auto stCount = static_cast<std::int32_t>(stTable.size());
  // Offsets are worked out before anything is written, so the sections below must keep this order
  // and these sizes: 4 bytes per table entry, then 12 per triangle for six 16-bit indices.
  const std::int32_t triangleOffset = stOffset + 4 * stCount;
  const auto triangleCount = static_cast<std::int32_t>(triangles.size());
  const std::int32_t frameOffset = triangleOffset + 12 * triangleCount;
  const auto frameCount = static_cast<std::int32_t>(frames.size());
  const std::int32_t commandOffset = frameOffset + frameSize * frameCount;
  const std::int32_t endOffset = commandOffset + commands.Size();

  ByteWriter out;
  for (char c : {'I', 'D', 'P', '2'}) out.U8(c);
  for (std::int32_t field : {8, kSkinSize, kSkinSize, frameSize, 1, vertexCount, stCount,
                             triangleCount, commands.Size() / 4, frameCount, skinOffset, stOffset,
                             triangleOffset, frameOffset, commandOffset, endOffset})
    out.I32(field);
  out.Text(skinName, kSkinNameSize);
  for (const auto& [s, t] : stTable) out.I16(s), out.I16(t);
  for (const auto& triangle : triangles) {
    for (const CommandVertex& v : triangle) out.I16(v.vertex);
    for (const CommandVertex& v : triangle) out.I16(stIndex.at({v.s, v.t}));
  }
  for (const PosedFrame& frame : frames) {
    Vec3 low = frame.positions.front(), high = low;
    for (const Vec3& p : frame.positions) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // Splits the frame's extent into 255 steps, so byte 0 is low and 255 is high. With low -2 and
    // high 3.1 a step is 0.02, and a coordinate of 1 packs to 150.
    const Vec3 scale = (high - low) * (1.0 / 255.0);
    for (double k : {scale.x, scale.y, scale.z}) out.F32(static_cast<float>(k));
    for (double k : {low.x, low.y, low.z}) out.F32(static_cast<float>(k));
    out.Text(frame.name, kFrameNameSize);
    auto pack = [](double value, double origin, double step) {
      return std::clamp(static_cast<int>(std::lround((value - origin) / step)), 0, 255);
    };
    for (std::size_t k = 0; k < frame.positions.size(); ++k) {
      const Vec3& p = frame.positions[k];
      out.U8(pack(p.x, low.x, scale.x));
      out.U8(pack(p.y, low.y, scale.y));
      out.U8(pack(p.z, low.z, scale.z));
      out.U8(NearestNormal(frame.normals[k]));
    }
  }
  out.Append(commands.bytes);
  return out.bytes;
}

// An 8-bit, single-plane PCX: runs of at most 63 within each row, then the
// marker byte 0x0C and the 256-colour palette.
inline Bytes EncodePCX(const Canvas& canvas) {
  ByteWriter out;
  out.U8(10);  // manufacturer
  out.U8(5);   // version
  out.U8(1);   // run-length encoded
  out.U8(8);   // bits per pixel
  for (int field : {0, 0, canvas.width - 1, canvas.height - 1, 72, 72}) out.I16(field);
  for (int i = 0; i < 48; ++i) out.U8(0);  // the 16-colour palette is unused
  out.U8(0);
  out.U8(1);              // planes
  out.I16(canvas.width);  // bytes per line
  out.I16(1);             // colour palette
  while (out.bytes.size() < 128) out.U8(0);
  for (int y = 0; y < canvas.height; ++y) {
    const std::uint8_t* row = &canvas.pixels[static_cast<std::size_t>(y) * canvas.width];
    for (int x = 0; x < canvas.width;) {
      int run = 1;
      while (x + run < canvas.width && run < 63 && row[x + run] == row[x]) ++run;
      // A byte with both top bits set reads as a run count, so a lone pixel of that kind needs a
      // count of 1: colour 229 becomes C1 E5. The count has six bits, hence the limit of 63.
      if (run > 1 || (row[x] & 0xC0) == 0xC0) out.U8(0xC0 | run);
      out.U8(row[x]);
      x += run;
    }
  }
  out.U8(0x0C);
  for (const auto& colour : canvas.palette)
    for (std::uint8_t channel : colour) out.U8(channel);
  return out.bytes;
}

// A pak archive: the header, the entries' data in order, then the directory.
inline Bytes EncodePak(const std::vector<std::pair<std::string, Bytes>>& entries) {
  ByteWriter data;
  ByteWriter directory;
  const std::int32_t headerSize = 12;
  for (const auto& [name, bytes] : entries) {
    directory.Text(name, 56);
    // Must come before the data is appended: the offset is the 12-byte header plus the entries
    // already stored.
    directory.I32(headerSize + data.Size());
    directory.I32(static_cast<std::int32_t>(bytes.size()));
    data.Append(bytes);
  }
  ByteWriter out;
  for (char c : {'P', 'A', 'C', 'K'}) out.U8(c);
  // The directory starts right after the data. Its length is given in bytes at 64 per entry, so
  // two entries give 128.
  out.I32(headerSize + data.Size());
  out.I32(directory.Size());
  out.Append(data.bytes);
  out.Append(directory.bytes);
  return out.bytes;
}

}  // namespace samples
