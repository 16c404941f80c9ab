/*
 * Collects the parts of a model in vectors and lays them out as one MD2 byte image in Build. The
 * Add and Set calls return the builder for chaining and check nothing, so contradictory files can
 * be made. Build works out counts and offsets from the collected parts, then applies the header
 * overrides last. It changes no state and can be called again after further additions. Ready-made
 * triangle and tetrahedron models at the end use the same calls.
 */
#include "tests/support/MD2Builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <tuple>
#include <utility>

#include "assets/MD2Normals.h"

namespace lvxtest {

namespace {
void Put(std::vector<std::uint8_t>& out, std::size_t at, const void* data, std::size_t size) {
  // The target must already be large enough. Size 0 is skipped because an empty vector may hand
  // over a null pointer.
  if (size > 0) std::memcpy(out.data() + at, data, size);
}
}  // namespace

MD2Builder& MD2Builder::AddSkin(const std::string& name) {
  skins.push_back(name);
  return *this;
}

MD2Builder& MD2Builder::AddFrame(const MD2TestFrame& frame) {
  frames.push_back(frame);
  return *this;
}

MD2Builder& MD2Builder::AddFrames(const std::string& base, int first, int count,
                                  const std::vector<MD2TestVertex>& vertices) {
  for (int i = 0; i < count; ++i) {
    MD2TestFrame frame;
    // With base "run", first 1 and count 3 the names are run1, run2 and run3.
    frame.name = base + std::to_string(first + i);
    frame.vertices = vertices;
    frames.push_back(frame);
  }
  return *this;
}

MD2Builder& MD2Builder::AddCommand(const MD2TestCommand& command) {
  commands.push_back(command);
  return *this;
}

MD2Builder& MD2Builder::AddTexCoord(const MD2TestTexCoord& texCoord) {
  texCoords.push_back(texCoord);
  return *this;
}

MD2Builder& MD2Builder::AddTriangle(const MD2TestTriangle& triangle) {
  triangles.push_back(triangle);
  return *this;
}

// Uses the skin size at the time of the call, so SetSkinSize belongs before it. It goes through
// all commands again each time; a second call adds their triangles twice.
MD2Builder& MD2Builder::AddTrianglesOfCommands() {
  // Appends a new texture coordinate for the corner, never sharing one, and returns the vertex
  // index with the new entry's index. On a 64 wide skin, s = 0.5 becomes 32.
  const auto corner = [&](const MD2TestCommandVertex& v) {
    texCoords.push_back({static_cast<std::int16_t>(std::lround(v.s * skinWidth)),
                         static_cast<std::int16_t>(std::lround(v.t * skinHeight))});
    return std::pair{static_cast<std::uint16_t>(v.index),
                     static_cast<std::uint16_t>(texCoords.size() - 1)};
  };
  for (const MD2TestCommand& command : commands) {
    const auto& v = command.vertices;
    // Written as i + 2 < size so that fewer than three vertices give no triangle; size - 2 would
    // wrap round.
    for (std::size_t i = 0; i + 2 < v.size(); ++i) {
      // A strip of vertices 0 to 3 gives (0, 1, 2) and (2, 1, 3), the swap keeping both windings
      // alike. A fan of the same gives (0, 1, 2) and (0, 2, 3).
      const MD2TestCommandVertex* order[3] = {&v[i], &v[i + 1], &v[i + 2]};
      if (command.fan)
        order[0] = &v[0];
      else if (i % 2 == 1)  // every other strip triangle is turned round
        std::swap(order[0], order[1]);
      MD2TestTriangle triangle;
      for (int c = 0; c < 3; ++c)
        std::tie(triangle.vertices[c], triangle.texCoords[c]) = corner(*order[c]);
      triangles.push_back(triangle);
    }
  }
  return *this;
}

MD2Builder& MD2Builder::SetSkinSize(std::int32_t width, std::int32_t height) {
  skinWidth = width;
  skinHeight = height;
  return *this;
}

MD2Builder& MD2Builder::SetCommandWords(const std::vector<std::int32_t>& words) {
  // An empty list counts as set too: Build then writes no command words at all and ignores the
  // added commands.
  commandWords = words;
  return *this;
}

MD2Builder& MD2Builder::SetField(MD2Field field, std::int32_t value) {
  // Setting a field twice keeps the later value.
  fields[field] = value;
  return *this;
}

std::vector<std::uint8_t> MD2Builder::Build() const {
  std::vector<std::int32_t> words;
  if (commandWords) {
    words = *commandWords;
  } else {
    for (const MD2TestCommand& command : commands) {
      const auto count = static_cast<std::int32_t>(command.vertices.size());
      // The sign tells the kinds apart: positive for a strip, negative for a fan. A closing 0 ends
      // the list, so one three-vertex strip takes 1 + 9 + 1 = 11 words.
      words.push_back(command.fan ? -count : count);
      for (const MD2TestCommandVertex& v : command.vertices) {
        std::int32_t s, t;
        // The float's bits are copied unchanged into the integer word, not converted to a whole
        // number.
        std::memcpy(&s, &v.s, 4);
        std::memcpy(&t, &v.t, 4);
        words.insert(words.end(), {s, t, v.index});
      }
    }
    words.push_back(0);
  }
  // Frames share one size, set by the frame with the most vertices; shorter frames end in zero
  // bytes.
  std::size_t vertexCount = 0;
  for (const MD2TestFrame& frame : frames)
    vertexCount = std::max(vertexCount, frame.vertices.size());
  // 40 bytes are scale (12), translate (12) and name (16). Three vertices make a frame of 52
  // bytes.
  const std::size_t frameSize = 40 + 4 * vertexCount;

  // The header is 17 words of 4 bytes. TriangleModel has no skins, texture coordinates or
  // triangles, so its commands start at 68, its frame at 68 + 44 = 112, and the file ends at 164.
  const std::size_t skinOffset = 68;
  const std::size_t texCoordOffset = skinOffset + 64 * skins.size();
  const std::size_t triangleOffset = texCoordOffset + 4 * texCoords.size();
  const std::size_t commandOffset = triangleOffset + 12 * triangles.size();
  const std::size_t frameOffset = commandOffset + 4 * words.size();
  const std::size_t end = frameOffset + frameSize * frames.size();
  std::vector<std::uint8_t> out(end, 0);

  // The order is that of MD2Field. The frame offset stands before the command offset although the
  // commands come first in the file.
  const std::int32_t header[17] = {0,
                                   8,
                                   skinWidth,
                                   skinHeight,
                                   static_cast<std::int32_t>(frameSize),
                                   static_cast<std::int32_t>(skins.size()),
                                   static_cast<std::int32_t>(vertexCount),
                                   static_cast<std::int32_t>(texCoords.size()),
                                   static_cast<std::int32_t>(triangles.size()),
                                   static_cast<std::int32_t>(words.size()),
                                   static_cast<std::int32_t>(frames.size()),
                                   static_cast<std::int32_t>(skinOffset),
                                   static_cast<std::int32_t>(texCoordOffset),
                                   static_cast<std::int32_t>(triangleOffset),
                                   static_cast<std::int32_t>(frameOffset),
                                   static_cast<std::int32_t>(commandOffset),
                                   static_cast<std::int32_t>(end)};
  Put(out, 0, header, sizeof header);
  // Has to follow the header, whose first word is just a zero placeholder.
  Put(out, 0, "IDP2", 4);
  for (std::size_t i = 0; i < skins.size(); ++i)
    Put(out, skinOffset + 64 * i, skins[i].data(), std::min<std::size_t>(skins[i].size(), 64));
  for (std::size_t i = 0; i < texCoords.size(); ++i) {
    const std::int16_t st[2] = {texCoords[i].s, texCoords[i].t};
    Put(out, texCoordOffset + 4 * i, st, 4);
  }
  for (std::size_t i = 0; i < triangles.size(); ++i) {
    Put(out, triangleOffset + 12 * i, triangles[i].vertices, 6);
    Put(out, triangleOffset + 12 * i + 6, triangles[i].texCoords, 6);
  }
  Put(out, commandOffset, words.data(), 4 * words.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const MD2TestFrame& frame = frames[i];
    const std::size_t at = frameOffset + frameSize * i;
    Put(out, at, frame.scale, 12);
    Put(out, at + 12, frame.translate, 12);
    // Longer names are cut; shorter ones are followed by the zeros out was filled with.
    Put(out, at + 24, frame.name.data(), std::min<std::size_t>(frame.name.size(), 16));
    for (std::size_t k = 0; k < frame.vertices.size(); ++k) {
      const MD2TestVertex& v = frame.vertices[k];
      const std::uint8_t packed[4] = {v.x, v.y, v.z, v.normal};
      Put(out, at + 40 + 4 * k, packed, 4);
    }
  }
  // Comes last so that overrides replace computed values, the identifier included. The layout
  // itself does not move.
  for (const auto& [offset, value] : fields) Put(out, static_cast<std::size_t>(offset), &value, 4);
  return out;
}

MD2Builder TriangleModel() {
  MD2TestFrame frame;
  frame.name = "base";
  frame.vertices = {{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}};
  MD2Builder builder;
  builder.AddFrame(frame).AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}});
  return builder;
}

MD2Builder TriangleListModel() {
  // The triangles come from the strip, with texture coordinates (0, 0), (64, 0) and (0, 64); the
  // empty word list then hides the strip from Build.
  return TriangleModel().AddTrianglesOfCommands().SetCommandWords({});
}

const float kTetrahedronCorners[4][3] = {{0, 0, 0}, {40, 0, 0}, {0, 40, 0}, {0, 0, 40}};

MD2Builder TetrahedronModel(bool normalsInward, float size) {
  MD2TestFrame frame;
  frame.name = "body";
  // Corners are stored as bytes up to 40 and the scale does the sizing: size 20 gives 0.5, and 40
  // becomes 20.
  for (float& s : frame.scale) s = size / 40.0f;
  for (const auto& corner : kTetrahedronCorners) {
    float out[3];
    for (int axis = 0; axis < 3; ++axis)
      out[axis] = (corner[axis] - 10.0f) * (normalsInward ? -1.0f : 1.0f);
    frame.vertices.push_back({static_cast<std::uint8_t>(corner[0]),
                              static_cast<std::uint8_t>(corner[1]),
                              static_cast<std::uint8_t>(corner[2]), NearestMD2Normal(out)});
  }
  MD2Builder builder;
  builder.AddFrame(frame);
  // Corner order sets the winding: the cross product of a face's first two edges points into the
  // body, which makes it clockwise from outside.
  for (const auto& face : {std::array<int, 3>{0, 1, 2}, {0, 3, 1}, {0, 2, 3}, {1, 3, 2}})
    builder.AddCommand({true, {{0, 0, face[0]}, {1, 0, face[1]}, {0, 1, face[2]}}});
  return builder;
}

// Takes the largest dot product. The length of direction does not matter, as it scales all
// products alike; ties keep the lower index, and a zero direction gives 0.
std::uint8_t NearestMD2Normal(const float direction[3]) {
  int best = 0;
  float bestDot = -HUGE_VALF;
  for (int i = 0; i < kMD2NormalCount; ++i) {
    const float dot = kMD2Normals[i][0] * direction[0] + kMD2Normals[i][1] * direction[1] +
                      kMD2Normals[i][2] * direction[2];
    if (dot > bestDot) {
      bestDot = dot;
      best = i;
    }
  }
  return static_cast<std::uint8_t>(best);
}

// The array type admits four characters and a terminator. Copying the bytes keeps their order, so
// SetField writes them to the file as they read.
std::int32_t FourCC(const char (&text)[5]) {
  std::int32_t value;
  std::memcpy(&value, text, 4);
  return value;
}

}  // namespace lvxtest
