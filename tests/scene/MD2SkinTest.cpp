// Skins in PNG, TGA and JPEG, found by the model's skin names beside a model
// file or in the zip archive the model came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "scene/OGLMD2.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

namespace {

using lvxtest::Bytes;
using Names = std::vector<std::string>;

std::string Folder(const std::string& name) {
  const std::string folder = lvxtest::TempPath(name);
  std::filesystem::create_directories(folder);
  return folder + "/";
}

lvxtest::Rgb Red(int, int) { return {255, 0, 0}; }

using MD2SkinTest = lvxtest::GLTest;

TEST_F(MD2SkinTest, SkinNamesWithoutExtensionOrBesideTheModelFindPngTgaAndJpeg) {
  const std::string folder = Folder("beside");
  lvxtest::WriteWholeFile(folder + "skin.png", lvxtest::EncodePicture(4, 4, Red, "png"));
  lvxtest::WriteWholeFile(folder + "body.tga", lvxtest::BuildTGA(8, 2, Red));
  lvxtest::WriteWholeFile(folder + "face.jpg", lvxtest::EncodePicture(2, 2, Red, "jpg"));
  lvxtest::WriteWholeFile(folder + "face.tga", Bytes(5, 0));  // tried before .jpg: broken
  lvxtest::WriteWholeFile(folder + "tris.md2", lvxtest::TriangleModel()
                                                   .AddSkin(".skin")
                                                   .AddSkin("models/x/body")
                                                   .AddSkin("models/x/face")
                                                   .AddSkin(".gone")
                                                   .Build());
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(model.skinNames, (Names{".skin", "models/x/body", "models/x/face", ".gone"}));
  EXPECT_EQ(model.skinsFound, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(model.skinFiles,
            (Names{folder + "skin.png", folder + "body.tga", folder + "face.tga", ""}));
  ASSERT_EQ(model.skins.size(), 4u);
  EXPECT_NE(model.skins[0]->textureName, 0u);
  EXPECT_EQ(model.skins[1]->image->width, 8);
  EXPECT_EQ(model.texture, model.skins[0].get());
  EXPECT_EQ(lvxtest::MessageTexts(), Names{"Could not load Bitmap."});  // face.tga
}

TEST_F(MD2SkinTest, AModelInAPk3TakesItsSkinsFromThatArchive) {
  const Bytes model = lvxtest::TriangleModel()
                          .AddSkin("models/m/skin.png")
                          .AddSkin(".other")
                          .AddSkin("models/m/nowhere")
                          .Build();
  const std::string path = lvxtest::WriteTempFile(
      "skins.pk3",
      lvxtest::BuildZip({{"models/m/tris.md2", model},
                         {"models/m/skin.png", lvxtest::EncodePicture(4, 2, Red, "png")},
                         {"models/m/other.tga", lvxtest::BuildTGA(2, 2, Red), false}}));
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(path));
  COGLMD2 md2;
  md2.LoadFromPak(&pak, pak.FindEntry("models/m/tris.md2"));
  ASSERT_TRUE(md2.loaded);
  EXPECT_EQ(md2.name, "m");
  EXPECT_EQ(md2.skinsFound, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(md2.skinFiles, (Names{"models/m/skin.png", "models/m/other.tga", ""}));
  // A skin missing from an archive is left out.
  ASSERT_EQ(md2.skins.size(), 2u);
  EXPECT_EQ(md2.skins[0]->image->name, "skin");
  EXPECT_EQ(md2.skins[1]->image->name, "other");  // ".other" names no empty skin
  EXPECT_EQ(md2.skins[0]->image->width, 4);
  EXPECT_NE(md2.skins[0]->textureName, 0u);
  EXPECT_NE(md2.skins[1]->textureName, 0u);
  EXPECT_EQ(md2.texture, md2.skins[0].get());
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  EXPECT_EQ(pak.fileRefs, 0);
  EXPECT_EQ(pak.sharedFile, nullptr);

  // The skin's pixels are what the model draws with.
  GLint width = 0;
  glBindTexture(GL_TEXTURE_2D, md2.skins[0]->textureName);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 4);
  std::vector<std::uint8_t> texels(4 * 2 * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  EXPECT_EQ(std::vector<std::uint8_t>(texels.begin(), texels.begin() + 3),
            (std::vector<std::uint8_t>{255, 0, 0}));
}

TEST_F(MD2SkinTest, Pk3NamesLongerThanAPakEntryHoldFindTheirModelAndItsSkin) {
  // Real archives name files deeper than a pak's 56-byte field reaches.
  const std::string folder = "models/objects/aircraft/crash_inter_starchaser/";
  const std::string modelName = folder + "part1.md2";
  const std::string skinName = folder + "starchaser.png";
  ASSERT_GE(modelName.size(), sizeof(PakEntry::name));
  const std::string path = lvxtest::WriteTempFile(
      "long.pk3",
      lvxtest::BuildZip({{modelName, lvxtest::TriangleModel().AddSkin(".starchaser").Build()},
                         {skinName, lvxtest::EncodePicture(4, 2, Red, "png")},
                         {folder + "starchaser.md2", lvxtest::TriangleModel().Build()}}));
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(path));
  ASSERT_EQ(pak.entryCount, 3);
  PakEntry* entry = pak.FindEntry(modelName);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(pak.EntryName(*entry), modelName);
  EXPECT_EQ(pak.FindEntry(modelName.substr(0, sizeof(PakEntry::name) - 1)), nullptr);
  const CPakTree folders = pak.ModelFolders();
  ASSERT_EQ(folders.TopLevel().size(), 1u);
  std::size_t node = folders.TopLevel()[0];
  for (const char* text : {"objects", "aircraft", "crash_inter_starchaser"}) {
    EXPECT_EQ(folders.At(node).text, text);
    if (!folders.At(node).children.empty()) node = folders.At(node).children[0];
  }
  EXPECT_EQ(folders.At(node).entry, pak.FindEntry(folder + "starchaser.md2"));
  EXPECT_EQ(folders.At(node).FirstModel(), entry);

  COGLMD2 md2;
  md2.LoadFromPak(&pak, entry);
  ASSERT_TRUE(md2.loaded);
  EXPECT_EQ(md2.name, "crash_inter_starchaser");
  EXPECT_EQ(md2.skinsFound, std::vector<bool>{true});
  EXPECT_EQ(md2.skinFiles, Names{skinName});
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

// A model from memory has no folder of its own: its skins are looked for in
// the folder it is given, else nowhere.
TEST_F(MD2SkinTest, AModelFromMemoryLooksForSkinsOnlyInTheFolderItIsGiven) {
  const std::string folder = Folder("memory");
  lvxtest::WriteWholeFile(folder + "skin.png", lvxtest::EncodePicture(4, 4, Red, "png"));
  lvxtest::WriteWholeFile(folder + "broken.pcx", Bytes(5, 0));
  const Bytes bytes = lvxtest::TriangleModel()
                          .AddSkin("models/x/skin.png")
                          .AddSkin("models/x/broken.pcx")
                          .AddSkin("models/x/gone.pcx")
                          .Build();
  COGLMD2 placed;
  placed.folder = folder;
  ASSERT_TRUE(placed.ReadFromMemory(bytes));
  EXPECT_EQ(placed.skinsFound, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(placed.skinFiles, (Names{folder + "skin.png", folder + "broken.pcx", ""}));
  EXPECT_EQ(placed.texture, placed.skins[0].get());
  EXPECT_EQ(lvxtest::MessageTexts(), Names{"Could not load Bitmap."});  // broken.pcx

  lvxtest::ClearMessages();
  COGLMD2 unplaced;
  ASSERT_TRUE(unplaced.ReadFromMemory(bytes));
  EXPECT_EQ(unplaced.skinNames.size(), 3u);
  EXPECT_EQ(unplaced.skinsFound, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(unplaced.skinFiles, (Names{"", "", ""}));
  EXPECT_TRUE(unplaced.skins.empty());
  EXPECT_EQ(unplaced.texture, nullptr);
  EXPECT_EQ(lvxtest::MessageTexts(), Names{"Could not load textures for this model"});

  // A second model read into the same object replaces the first, skins and
  // animations alike, though nothing marked the first one loaded.
  ASSERT_TRUE(placed.ReadFromMemory(lvxtest::TriangleModel().AddSkin("models/x/skin.png").Build()));
  EXPECT_EQ(placed.skinNames, Names{"models/x/skin.png"});
  EXPECT_EQ(placed.skinsFound, std::vector<bool>{true});
  ASSERT_EQ(placed.skins.size(), 1u);
  EXPECT_EQ(placed.texture, placed.skins[0].get());
  EXPECT_EQ(placed.animations.size(), unplaced.animations.size());
}

TEST_F(MD2SkinTest, ManyFailingSkinsShowTheirMessageOnce) {
  const std::string folder = Folder("many");
  lvxtest::MD2Builder builder = lvxtest::TriangleModel();
  for (int i = 0; i < 200; ++i) {
    const std::string name = "bad" + std::to_string(i);
    lvxtest::WriteWholeFile(folder + name + ".png", Bytes(5, 0));
    builder.AddSkin(i % 2 == 0 ? "." + name : ".missing" + std::to_string(i));
  }
  lvxtest::WriteWholeFile(folder + "tris.md2", builder.Build());
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(model.skinNames.size(), 200u);
  EXPECT_EQ(lvxtest::MessageTexts(), Names{"Could not load Bitmap."});
}

}  // namespace
