// Skins in PNG, TGA and JPEG, found by the model's skin names beside a model
// file or in the zip archive the model came from.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/OGLPakFile.h"
#include "assets/PakTree.h"
#include "assets/SkinTextures.h"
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

// The slash at the end lets tests append a file name directly and compare the result with the
// paths in skinFiles.
std::string Folder(const std::string& name) {
  const std::string folder = lvxtest::TempPath(name);
  std::filesystem::create_directories(folder);
  return folder + "/";
}

lvxtest::Rgb Red(int, int) { return {255, 0, 0}; }

using MD2SkinTest = lvxtest::GLTest;

// Covers the ways from a skin name to a file: a name starting with a dot, a path whose folders
// don't exist here, an extension that has to be tried, a file that is found but can't be decoded,
// and no file at all.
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
  // skinsFound and skinFiles run parallel to skinNames. The broken face.tga shows why both exist:
  // its path is recorded although the skin counts as not found, while .gone has an empty path. The
  // good face.jpg is not tried after the broken file.
  EXPECT_EQ(model.skinsFound, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(model.skinFiles,
            (Names{folder + "skin.png", folder + "body.tga", folder + "face.tga", ""}));
  // No two names share a picture here, and the two failed skins still take a place, so there are
  // four entries for two loaded pictures.
  ASSERT_EQ(model.skins.size(), 4u);
  EXPECT_NE(model.skins[0]->textureName, 0u);
  EXPECT_EQ(model.skins[1]->image->width, 8);
  EXPECT_EQ(model.texture, model.skins[0].get());
  // Only the undecodable file is reported; the missing .gone adds no message as long as other
  // skins load.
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
  // Declared before the model, so the archive is destroyed after it.
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(path));
  COGLMD2 md2;
  md2.LoadFromPak(&pak, pak.FindEntry("models/m/tris.md2"));
  ASSERT_TRUE(md2.loaded);
  // The name comes from the folder that holds the model, not from the file name tris.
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
  // Loading has given back its use of the archive's file: no reference is counted and no shared
  // file stays open.
  EXPECT_EQ(pak.fileRefs, 0);
  EXPECT_EQ(pak.sharedFile, nullptr);

  // The skin's pixels are what the model draws with.
  GLint width = 0;
  glBindTexture(GL_TEXTURE_2D, md2.skins[0]->textureName);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 4);
  // A row takes 4 * 3 = 12 bytes and there are two, 24 in all. Pack alignment 1 rules out padding
  // between rows, so glGetTexImage stays within the buffer even if the width is changed.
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
  // The folder has 47 characters and part1.md2 has 9, so the name is 56 long: it fills the field
  // exactly and leaves no room for a terminating zero. The skin's name, at 61, goes past it.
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
  // The first 55 characters, ending in part1.md, are what a cut-off copy would hold; they must not
  // find the entry.
  EXPECT_EQ(pak.FindEntry(modelName.substr(0, sizeof(PakEntry::name) - 1)), nullptr);
  const CPakTree folders = pak.ModelFolders();
  ASSERT_EQ(folders.TopLevel().size(), 1u);
  // The top level starts below models: its only node already reads objects. The walk goes down
  // through first children and stays put at a node without any, where children[0] would be out of
  // range.
  std::size_t node = folders.TopLevel()[0];
  for (const char* text : {"objects", "aircraft", "crash_inter_starchaser"}) {
    EXPECT_EQ(folders.At(node).text, text);
    if (!folders.At(node).children.empty()) node = folders.At(node).children[0];
  }
  // One node answers for two models: entry is starchaser.md2, the later one in the archive, while
  // FirstModel gives part1.md2, the earlier one.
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
  // Has to be set before the read, because ReadFromMemory looks for the skins itself.
  placed.folder = folder;
  ASSERT_TRUE(placed.ReadFromMemory(bytes));
  EXPECT_EQ(placed.skinsFound, (std::vector<bool>{true, false, false}));
  // Only the last part of each name counts, joined to the given folder. As with model files, a
  // broken picture keeps its path and a missing one has none.
  EXPECT_EQ(placed.skinFiles, (Names{folder + "skin.png", folder + "broken.pcx", ""}));
  EXPECT_EQ(placed.texture, placed.skins[0].get());
  EXPECT_EQ(lvxtest::MessageTexts(), Names{"Could not load Bitmap."});  // broken.pcx

  // Drops the message about broken.pcx so that the check below sees only what the second model
  // reports.
  lvxtest::ClearMessages();
  COGLMD2 unplaced;
  // The read succeeds without a single skin: missing pictures cost a model its texture, not its
  // loading.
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
  // unplaced was read only once, so it gives the right count; had the second read added to the
  // first, placed would hold more animations.
  EXPECT_EQ(placed.animations.size(), unplaced.animations.size());
}

TEST_F(MD2SkinTest, ManyFailingSkinsShowTheirMessageOnce) {
  const std::string folder = Folder("many");
  lvxtest::MD2Builder builder = lvxtest::TriangleModel();
  // Even names point to broken files and odd ones to nothing. Of the 32 names kept, 16 therefore
  // fail to decode, each from a file of its own, and would give 16 equal messages if repeats were
  // shown.
  for (int i = 0; i < 200; ++i) {
    const std::string name = "bad" + std::to_string(i);
    lvxtest::WriteWholeFile(folder + name + ".png", Bytes(5, 0));
    builder.AddSkin(i % 2 == 0 ? "." + name : ".missing" + std::to_string(i));
  }
  lvxtest::WriteWholeFile(folder + "tris.md2", builder.Build());
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(model.skinNames.size(), std::size_t{COGLMD2::kMaxSkinNames});
  EXPECT_EQ(lvxtest::MessageTexts(), Names{"Could not load Bitmap."});
}

TEST_F(MD2SkinTest, HundredsOfNamesOfOnePictureDecodeItOnceAndKeepThirtyTwoNames) {
  const std::string folder = Folder("one-picture");
  lvxtest::WriteWholeFile(folder + "skin.png", lvxtest::EncodePicture(1024, 1024, Red, "png"));
  lvxtest::MD2Builder builder = lvxtest::TriangleModel();
  // All four spellings lead to skin.png, even the one ending in .pcx, since no such file exists
  // and other extensions are tried. The 32 names kept hold each spelling eight times.
  const char* const spellings[] = {"skin.png", "models/x/skin.pcx", ".skin", "models/y/skin"};
  for (int i = 0; i < 400; ++i) builder.AddSkin(spellings[i % 4]);
  lvxtest::WriteWholeFile(folder + "tris.md2", builder.Build());
  // Counted beforehand, so the check measures what this model adds and doesn't depend on textures
  // shared elsewhere.
  const std::size_t sharedBefore = CSkinTextures::SharedCount();
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  EXPECT_EQ(model.skinNames.size(), 32u);
  EXPECT_EQ(model.skinsFound, std::vector<bool>(32, true));
  EXPECT_EQ(model.skinFiles, Names(32, folder + "skin.png"));
  // Names that lead to the same picture share one entry, so skins can be shorter than skinNames
  // and an index into one need not fit the other.
  ASSERT_EQ(model.skins.size(), 1u);
  EXPECT_EQ(CSkinTextures::SharedCount(), sharedBefore + 1);
  // The 368 names left out are noted in the debug log only; the user sees no message.
  EXPECT_NE(lvxtest::ReadDebugLog().find("400 skins; only the first 32 are kept"),
            std::string::npos);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(MD2SkinTest, CopiesOfAModelShareItsBytesAndOneTextureFreedWithTheLastOne) {
  const std::string folder = Folder("copies");
  lvxtest::WriteWholeFile(folder + "skin.png", lvxtest::EncodePicture(8, 8, Red, "png"));
  lvxtest::WriteWholeFile(folder + "tris.md2",
                          lvxtest::TriangleModel().AddSkin("skin.png").Build());
  // Held by pointer so that each model can be destroyed at a chosen moment while the texture is
  // watched.
  auto first = std::make_unique<COGLMD2>();
  auto second = std::make_unique<COGLMD2>();
  first->LoadFromFile(folder + "tris.md2");
  // The extra ./ spells the same path differently, and sharing has to work all the same.
  second->LoadFromFile(folder + "./tris.md2");
  ASSERT_EQ(first->skins.size(), 1u);
  ASSERT_EQ(second->skins.size(), 1u);
  EXPECT_EQ(first->skins[0], second->skins[0]);
  EXPECT_EQ(first->frames, second->frames);  // and one copy of the model's bytes
  // Kept in a variable because no model is left to ask for it after the second reset.
  const GLuint name = first->skins[0]->textureName;
  ASSERT_NE(name, 0u);
  first.reset();
  EXPECT_TRUE(glIsTexture(name));
  second.reset();
  EXPECT_FALSE(glIsTexture(name));

  // Other bytes at the same place are another picture.
  COGLMD2 before;
  // This model has to stay alive while the next one loads. Its 8 x 8 picture is then still in use,
  // and a lookup by path alone would hand it out again instead of reading the new 4 x 4 file.
  before.LoadFromFile(folder + "tris.md2");
  lvxtest::WriteWholeFile(folder + "skin.png", lvxtest::EncodePicture(4, 4, Red, "png"));
  COGLMD2 after;
  after.LoadFromFile(folder + "tris.md2");
  ASSERT_EQ(after.skins.size(), 1u);
  EXPECT_NE(after.skins[0], before.skins[0]);
  EXPECT_EQ(after.skins[0]->image->width, 4);
}

TEST_F(MD2SkinTest, ModelsInOneArchiveShareTheSkinEntry) {
  const Bytes model = lvxtest::TriangleModel().AddSkin("models/m/skin.png").Build();
  const std::string path = lvxtest::WriteTempFile(
      "shared.pk3",
      lvxtest::BuildZip({{"models/m/tris.md2", model},
                         {"models/m/skin.png", lvxtest::EncodePicture(4, 2, Red, "png")}}));
  COGLPakFile pak;
  ASSERT_TRUE(pak.Open(path));
  COGLMD2 first, second;
  first.LoadFromPak(&pak, pak.FindEntry("models/m/tris.md2"));
  second.LoadFromPak(&pak, pak.FindEntry("models/m/tris.md2"));
  ASSERT_EQ(first.skins.size(), 1u);
  ASSERT_EQ(second.skins.size(), 1u);
  // Two loads of the same entry yield the same texture object, so sharing works for archives as it
  // does for files.
  EXPECT_EQ(first.skins[0], second.skins[0]);
  EXPECT_EQ(first.skins[0]->image->name, "skin");
}

// A PCX of one colour whose runs of 63 fill a picture of the given size.
Bytes SolidPCX(int width, int height, std::uint8_t red) {
  // Rounds up to whole runs. 64 x 64 is 4096 pixels: 65 runs cover 4095, so (4096 + 62) / 63 = 66
  // are written and the last one overshoots. The 64-bit product can't overflow for large sizes.
  const std::int64_t runs = (std::int64_t{width} * height + 62) / 63;
  Bytes data;
  // In PCX a byte with its top two bits set holds a run length in the other six, so 0xFF means 63;
  // the 0 after it is the palette index to repeat.
  for (std::int64_t i = 0; i < runs; ++i) data.insert(data.end(), {0xFF, 0});
  lvxtest::PcxPalette palette{};
  // Sets the red of colour 0, the only index used. A different red gives each file different
  // bytes, so the pictures can't be taken for one another.
  palette[0] = red;
  return lvxtest::BuildRawPCX(width, height, data, palette);
}

TEST_F(MD2SkinTest, SkinsPastTheMemoryBudgetAreNotLoadedWithOneMessage) {
  const std::string folder = Folder("budget");
  // 8192 x 6000 pictures decode to 147 MB each: the second would pass 256 MB.
  lvxtest::WriteWholeFile(folder + "a.pcx", SolidPCX(8192, 6000, 10));
  lvxtest::WriteWholeFile(folder + "b.pcx", SolidPCX(8192, 6000, 20));
  lvxtest::WriteWholeFile(folder + "c.pcx", SolidPCX(8192, 6000, 30));
  lvxtest::WriteWholeFile(folder + "small.pcx", SolidPCX(64, 64, 40));
  lvxtest::WriteWholeFile(folder + "tris.md2", lvxtest::TriangleModel()
                                                   .AddSkin("a")
                                                   .AddSkin("b")
                                                   .AddSkin("a")
                                                   .AddSkin("c")
                                                   .AddSkin("small")
                                                   .Build());
  COGLMD2 model;
  model.LoadFromFile(folder + "tris.md2");
  ASSERT_TRUE(model.loaded);
  // The first a takes 8192 * 6000 * 3 = 147,456,000 bytes. b and c would each bring the sum to
  // about 295 million and are refused; the second a reuses the loaded picture and costs nothing.
  // small needs only 12,288 bytes and still loads, so a refusal doesn't end the search.
  EXPECT_EQ(model.skinsFound, (std::vector<bool>{true, false, true, false, true}));
  ASSERT_EQ(model.skins.size(), 2u);
  EXPECT_EQ(model.skins[1]->image->width, 64);
  // The count covers b and c, gathered into one message after all names have been tried.
  EXPECT_EQ(lvxtest::MessageTexts(),
            Names{"2 skins were not loaded: the model's skins would take more than 256 MB of "
                  "memory."});
}

}  // namespace
