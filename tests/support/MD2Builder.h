#pragma once
// Builds small MD2 model files in memory: chosen frames, names, vertices, GL
// commands, triangles and skins, laid out as header, skin names, texture
// coordinates, triangles, commands, frames. Header fields and command words
// can be overwritten afterwards to make lying files.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lvxtest {

// Byte offsets of the header fields.
enum MD2Field : int {
  kMD2Identifier = 0,
  kMD2Version = 4,
  kMD2SkinWidth = 8,
  kMD2SkinHeight = 12,
  kMD2FrameSize = 16,
  kMD2SkinCount = 20,
  kMD2VertexCount = 24,
  kMD2TexCoordCount = 28,
  kMD2TriangleCount = 32,
  kMD2GLCommandCount = 36,
  kMD2FrameCount = 40,
  kMD2SkinOffset = 44,
  kMD2TexCoordOffset = 48,
  kMD2TriangleOffset = 52,
  kMD2FrameOffset = 56,
  kMD2GLCommandOffset = 60,
  kMD2EndOffset = 64,
};

struct MD2TestVertex {
  std::uint8_t x = 0, y = 0, z = 0;
  std::uint8_t normal = 0;
};

struct MD2TestFrame {
  std::string name;  // up to 16 bytes; 16 leave no terminator
  std::vector<MD2TestVertex> vertices;
  float scale[3] = {1.0f, 1.0f, 1.0f};
  float translate[3] = {0.0f, 0.0f, 0.0f};
};

struct MD2TestCommandVertex {
  float s = 0.0f, t = 0.0f;
  std::int32_t index = 0;
};

struct MD2TestCommand {
  bool fan = false;
  std::vector<MD2TestCommandVertex> vertices;
};

// Texture coordinates in skin pixels.
struct MD2TestTexCoord {
  std::int16_t s = 0, t = 0;
};

struct MD2TestTriangle {
  std::uint16_t vertices[3] = {0, 0, 0};
  std::uint16_t texCoords[3] = {0, 0, 0};
};

class MD2Builder {
 public:
  // Skin names up to 64 bytes; 64 leave no terminator.
  MD2Builder& AddSkin(const std::string& name);
  MD2Builder& AddFrame(const MD2TestFrame& frame);
  // Frames named base + first, base + (first + 1), ... with the given vertices.
  MD2Builder& AddFrames(const std::string& base, int first, int count,
                        const std::vector<MD2TestVertex>& vertices = {{}});
  MD2Builder& AddCommand(const MD2TestCommand& command);
  MD2Builder& AddTexCoord(const MD2TestTexCoord& texCoord);
  MD2Builder& AddTriangle(const MD2TestTriangle& triangle);
  // Adds the triangles that the commands added so far draw, each in its
  // strip's or fan's winding, with one texture coordinate per corner: the
  // command's s and t times the skin size, rounded.
  MD2Builder& AddTrianglesOfCommands();
  // The skin size of the header, 64 x 64 unless set.
  MD2Builder& SetSkinSize(std::int32_t width, std::int32_t height);
  // Replaces the command words (count, then s, t, index per vertex, ...);
  // nothing is appended, not even the closing 0.
  MD2Builder& SetCommandWords(const std::vector<std::int32_t>& words);
  // Overwrites a header field after the layout is made.
  MD2Builder& SetField(MD2Field field, std::int32_t value);

  std::vector<std::uint8_t> Build() const;

 private:
  std::vector<std::string> skins;
  std::vector<MD2TestFrame> frames;
  std::vector<MD2TestCommand> commands;
  std::vector<MD2TestTexCoord> texCoords;
  std::vector<MD2TestTriangle> triangles;
  std::int32_t skinWidth = 64, skinHeight = 64;
  std::optional<std::vector<std::int32_t>> commandWords;
  std::map<int, std::int32_t> fields;
};

// A model of one triangle strip over three vertices in a frame named "base",
// drawn facing the viewer: (0, 0, 0), (10, 0, 0), (0, -10, 0).
MD2Builder TriangleModel();

// The same triangle from a triangle list only: no GL commands.
MD2Builder TriangleListModel();

// A closed tetrahedron of corners (0, 0, 0), (40, 0, 0), (0, 40, 0) and
// (0, 0, 40) in one frame "body", its four faces clockwise from outside, each
// vertex's table normal the nearest to the way out of the body from its
// middle, or to the way in. The frame's scale makes it size units across.
MD2Builder TetrahedronModel(bool normalsInward, float size = 40.0f);
extern const float kTetrahedronCorners[4][3];

// The index of the table normal nearest to direction (model axes).
std::uint8_t NearestMD2Normal(const float direction[3]);

// The identifier field holding four characters.
std::int32_t FourCC(const char (&text)[5]);

}  // namespace lvxtest
