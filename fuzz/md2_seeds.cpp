// Seeds for md2_fuzzer: models with several animations, strips and fans,
// skins, models drawn from their triangle list (without commands, or with
// broken ones), normal indices past the table, and an archive holding a model
// with its skin, in a pak and in a pk3.
#include "fuzz/SeedWriter.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ZipBuilder.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  using namespace lvxtest;
  const std::vector<MD2TestVertex> vertices = {
      {0, 0, 0, 0}, {0, 10, 0, 5}, {0, 0, 10, 100}, {5, 5, 5, 161}};
  const std::vector<MD2TestVertex> pastTable = {
      {0, 0, 0, 162}, {0, 10, 0, 5}, {0, 0, 10, 200}, {5, 5, 5, 255}};
  MD2Builder animated;
  animated.AddSkin("models/a/skin.pcx").AddSkin(std::string(64, 's'));
  animated.AddFrames("stand", 1, 3, vertices).AddFrames("run", 1, 2, vertices);
  animated.AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}}});
  animated.AddCommand({true, {{0, 0, 3}, {1, 0, 1}, {0, 1, 2}}});
  animated.AddTrianglesOfCommands();
  const Bytes model = animated.Build();
  MD2Builder listOnly = animated;
  listOnly.SetCommandWords({}).AddFrames("walk", 1, 2, pastTable);
  MD2Builder brokenCommands = animated;
  brokenCommands.SetCommandWords({3, 0, 0, 0, 0, 0, 1, 0, 0, 9, 0});
  const Bytes skin = BuildPCX(2, 2, {1, 2, 3, 4}, DistinctPalette());
  const bool ok =
      lvxfuzz::WriteSeed(argv[1], "animated.md2", model) &&
      lvxfuzz::WriteSeed(argv[1], "triangle.md2", TriangleModel().Build()) &&
      lvxfuzz::WriteSeed(argv[1], "triangle-list.md2", listOnly.Build()) &&
      lvxfuzz::WriteSeed(argv[1], "broken-commands.md2", brokenCommands.Build()) &&
      lvxfuzz::WriteSeed(argv[1], "archive.pak",
                         BuildPak({{"models/a/skin.pcx", skin}, {"models/a/tris.md2", model}})) &&
      lvxfuzz::WriteSeed(
          argv[1], "archive.pk3",
          BuildZip({{"models/a/skin.png", EncodePicture(2, 2, PatternPixel, "png"), false},
                    {"models/a/skin.pcx", skin},
                    {"models/a/tris.md2", model}}));
  return ok ? 0 : 1;
}
