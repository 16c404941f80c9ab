/*
 * Exports MD2 models to glTF, through the program's command line, through ExportModelFile and
 * through the File menu, then reads the files back and compares them with the source. MovingFrame
 * and MovingModel build small models whose every coordinate follows from a formula, so that the
 * expected positions can be worked out again from the frame and vertex numbers. ExportFile runs
 * the program, reads the result and hands it to ExpectCleanAndReadable, which puts it before a
 * validator and assimp. The later tests cover odd models, refused command lines, failed writes and
 * the menu command.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/ModelExport.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "scene/OGLLight.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GltfFile.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/TestEnvironment.h"
#include "view/CameraFit.h"
#include "view/OGLView.h"

namespace {

namespace fs = std::filesystem;
using lvxtest::GltfFile;
using lvxtest::MD2Builder;
using lvxtest::MD2TestFrame;

const std::string kSample = LVX_SAMPLES_DIR "/rivet.md2";

// Runs the built program with these arguments and gives back its exit status and error text. The
// tests expect 0 for success, 1 for an export that failed and 2 for a command line that was
// refused.
lvxtest::RunResult Lumivex(const QStringList& arguments) {
  return lvxtest::RunProgram(QStringLiteral(LUMIVEX_BINARY), arguments);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The frame a generated model's vertex k has in frame f (scale and
// translation below).
MD2TestFrame MovingFrame(const std::string& name, int f, int vertices, std::uint8_t normal) {
  // Each vertex is stored as bytes, and its position is byte * scale + translate on each axis. For
  // f = 2 and k = 1 the bytes are 12, 7 and 6, which gives x = 12 * 0.5 + 1 = 7, y = 7 + 2 = 9 and
  // z = 6 * 2 + 3.5 = 15.5. The remainders by 7 and 50 keep the bytes in range even for a thousand
  // frames. Three different scales and translations make swapped axes show.
  MD2TestFrame frame;
  frame.name = name;
  frame.scale[0] = 0.5f;
  frame.scale[2] = 2.0f;
  frame.translate[0] = 1.0f;
  frame.translate[1] = 2.0f;
  // The height translation grows with the frame, so an exporter that used the first frame's
  // translation for every frame would be caught.
  frame.translate[2] = 3.0f + 0.25f * static_cast<float>(f);
  for (int k = 0; k < vertices; ++k)
    frame.vertices.push_back({static_cast<std::uint8_t>(10 * k + f % 7),
                              static_cast<std::uint8_t>((3 * f + k) % 50),
                              static_cast<std::uint8_t>(5 + k), normal});
  return frame;
}

// Texture coordinates of the generated models' corners; vertex 0 is drawn a
// second time with other coordinates, so it is exported twice.
struct Corner {
  // Texture coordinates first, then the index of the frame vertex drawn at this corner.
  float s, t;
  std::int32_t vertex;
};
// The four coordinate pairs all differ, so a pair read back from a file identifies its vertex. The
// values are exact binary fractions, which lets the test compare them with ==.
constexpr Corner kStrip[] = {{0.0f, 0.0f, 0}, {0.5f, 0.0f, 1}, {0.0f, 0.5f, 2}, {0.5f, 0.5f, 3}};
// Corners 1 and 3 repeat the strip's coordinates and can share its exported vertices. Only the
// first corner, vertex 0 at (0.875, 0.875), needs a new one.
constexpr Corner kFan[] = {{0.875f, 0.875f, 0}, {0.5f, 0.0f, 1}, {0.5f, 0.5f, 3}};

// Four vertices in a strip of two triangles and a fan of one; the frames are
// named by the names given, numbered from 1 in each run of one name.
MD2Builder MovingModel(const std::vector<std::string>& names, std::uint8_t normal = 0) {
  MD2Builder builder;
  std::map<std::string, int> numbers;
  for (std::size_t f = 0; f < names.size(); ++f) {
    // The count is kept for each name and starts at 1: the names run, run, jump become run1, run2,
    // jump1. The frame number f counts on through all names, because it drives the positions.
    const int number = ++numbers[names[f]];
    builder.AddFrame(
        MovingFrame(names[f] + std::to_string(number), static_cast<int>(f), 4, normal));
  }
  // The flag is false for a strip and true for a fan.
  lvxtest::MD2TestCommand strip{false, {}}, fan{true, {}};
  for (const Corner& c : kStrip) strip.vertices.push_back({c.s, c.t, c.vertex});
  for (const Corner& c : kFan) fan.vertices.push_back({c.s, c.t, c.vertex});
  return builder.AddCommand(strip).AddCommand(fan);
}

// Spells out runs as one name per frame: {"a", 1}, {"b", 2} becomes a, b, b.
std::vector<std::string> Names(const std::vector<std::pair<std::string, int>>& runs) {
  std::vector<std::string> names;
  for (const auto& [name, count] : runs) names.insert(names.end(), count, name);
  return names;
}

// Where the program draws a model point (x, y, z) of a model whose first
// frame stands at height g: the axes turned into OpenGL's, the ground offset,
// the model's half turn about x and its 0.05 scale.
std::array<float, 3> WorldPoint(float x, float y, float z, float g) {
  // Following on from frame 2, vertex 1 of MovingFrame, the model point (7, 9, 15.5) with g = 3 is
  // drawn at (0.05 * 9, 0.05 * 12.5, 0.05 * 7) = (0.45, 0.625, 0.35). The axes are only exchanged
  // and scaled, never tilted or mirrored.
  return {0.05f * y, 0.05f * (z - g), 0.05f * x};
}

std::vector<std::string> TargetNames(const GltfFile& file) {
  std::vector<std::string> names;
  for (const QJsonValue& name :
       file.json["meshes"][0]["extras"].toObject()["targetNames"].toArray())
    names.push_back(name.toString().toStdString());
  return names;
}

// The tests read the first primitive of the first mesh only; ExpectCleanAndReadable checks that
// assimp finds a single mesh.
QJsonObject Primitive(const GltfFile& file) {
  return file.json["meshes"][0]["primitives"][0].toObject();
}

// The result is the index of an accessor, to be passed to Floats, and not the data itself. An
// absent attribute also gives 0, so the number alone does not show that the attribute exists.
int Attribute(const QJsonObject& primitive, const char* name) {
  return primitive["attributes"].toObject()[name].toInt();
}

// The file passes the validator and assimp reads it as one mesh of the
// vertices and triangles it holds.
void ExpectCleanAndReadable(const std::string& path, const GltfFile& file) {
  // An ASSERT leaves only this function, so a caller carries on after a failure here. Without a
  // readable file the counts below would have nothing to be compared with.
  ASSERT_EQ(file.error, "") << path;
  const lvxtest::ToolRun validation = lvxtest::ValidateGltf(path);
  EXPECT_EQ(validation.status, 0) << path << "\n" << validation.output;
  const lvxtest::ToolRun assimp = lvxtest::AssimpInfo(path);
  ASSERT_EQ(assimp.status, 0) << assimp.output;
  const QJsonObject primitive = Primitive(file);
  const int positions = Attribute(primitive, "POSITION");
  EXPECT_EQ(lvxtest::AssimpCount(assimp.output, "Meshes"), 1) << path;
  EXPECT_EQ(lvxtest::AssimpCount(assimp.output, "Vertices"),
            file.json["accessors"][positions]["count"].toInteger())
      << path;
  // The indices form a plain triangle list, three to a face: the generated model's 9 indices must
  // come out as 3 faces.
  EXPECT_EQ(lvxtest::AssimpCount(assimp.output, "Faces"),
            file.json["accessors"][primitive["indices"].toInt()]["count"].toInteger() / 3)
      << path;
  EXPECT_EQ(lvxtest::AssimpCount(assimp.output, "Animations"), file.Count("animations")) << path;
}

// Exports the model file from the command line into a .glb and reads it back.
GltfFile ExportFile(const std::string& model, const std::string& name,
                    const QStringList& more = {}) {
  const std::string out = lvxtest::TempPath(name);
  const lvxtest::RunResult run = Lumivex(QStringList{"--export", Q(model), "--out", Q(out)} + more);
  // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void. A failed
  // run is still recorded, and the reading below then reports on whatever file there is.
  EXPECT_EQ(run.status, 0) << run.err;
  GltfFile file = lvxtest::ReadGltf(out);
  ExpectCleanAndReadable(out, file);
  return file;
}

TEST(ModelExportTest, TheSampleExportsFromTheCommandLineAsGlbAndGltf) {
  const GltfFile glb = ExportFile(kSample, "rivet.glb");
  EXPECT_EQ(glb.Count("meshes"), 1);
  // Every frame has a target of its own, the first one included, so that target N is frame N
  // throughout these tests.
  EXPECT_EQ(Primitive(glb)["targets"].toArray().size(), 19);
  const std::vector<std::string> names = TargetNames(glb);
  ASSERT_EQ(names.size(), 19u);
  EXPECT_EQ(names.front(), "stand01");
  std::vector<std::string> animations;
  for (const QJsonValue& animation : glb.json["animations"].toArray())
    animations.push_back(animation["name"].toString().toStdString());
  // The animations come in the order of their frames, with the one that spans all frames last.
  EXPECT_EQ(animations, (std::vector<std::string>{"stand", "walk", "wave", "<all>"}));
  // The skin is in the file as a PNG, on a matte surface.
  ASSERT_EQ(glb.Count("images"), 1);
  EXPECT_EQ(glb.json["images"][0]["mimeType"].toString(), "image/png");
  const QJsonObject pbr = glb.json["materials"][0]["pbrMetallicRoughness"].toObject();
  EXPECT_EQ(pbr["metallicFactor"].toDouble(), 0.0);
  EXPECT_EQ(pbr["roughnessFactor"].toDouble(), 1.0);
  EXPECT_TRUE(pbr.contains("baseColorTexture"));

  // A .gltf has its buffer and skin beside it, named so that no reader must
  // undo escapes, and the same content.
  const GltfFile gltf = ExportFile(kSample, "rivet text.gltf");
  const std::string bin = gltf.json["buffers"][0]["uri"].toString().toStdString();
  const std::string png = gltf.json["images"][0]["uri"].toString().toStdString();
  // The space of "rivet text" has become an underscore in both names. Only the end is compared,
  // which leaves open what stands before the given name.
  EXPECT_TRUE(bin.ends_with("_rivet_text.bin")) << bin;
  EXPECT_TRUE(png.ends_with("_rivet_text.png")) << png;
  // The address in the file is relative to the folder of the .gltf, so it is resolved against the
  // temporary folder.
  EXPECT_TRUE(fs::is_regular_file(fs::path(lvxtest::TempDir()) / png));
  EXPECT_EQ(gltf.Floats(Attribute(Primitive(gltf), "POSITION")),
            glb.Floats(Attribute(Primitive(glb), "POSITION")));

  // --anim picks animations, whatever their case; an unknown one names those there are.
  const GltfFile two = ExportFile(kSample, "two.glb", {"--anim", "WALK", "--anim", "wave"});
  ASSERT_EQ(two.Count("animations"), 2);
  EXPECT_EQ(two.json["animations"][0]["name"].toString(), "walk");
  const lvxtest::RunResult unknown =
      Lumivex({"--export", Q(kSample), "--out", Q(lvxtest::TempPath("none.glb")), "--anim", "run"});
  // An unknown animation counts as a wrong command line, hence 2 and not 1, and no output file may
  // appear.
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "lumivex: " + kSample +
                             " has no animation \"run\"; its animations are stand, walk, wave, "
                             "<all> (see lumivex --help)\n");
  EXPECT_FALSE(fs::exists(lvxtest::TempPath("none.glb")));
}

TEST(ModelExportTest, AModelInsideAnArchiveExportsWithItsSkinFromThere) {
  const std::string out = lvxtest::TempPath("pak.glb");
  const lvxtest::RunResult run = Lumivex({"--export", LVX_SAMPLES_DIR "/rivet.pak", "--entry",
                                          "models/rivet/tris.md2", "--out", Q(out)});
  ASSERT_EQ(run.status, 0) << run.err;
  const GltfFile file = lvxtest::ReadGltf(out);
  ExpectCleanAndReadable(out, file);
  // The image count is what shows that the skin was found: a model whose skin is missing also
  // exports with status 0, but with no image.
  EXPECT_EQ(file.Count("images"), 1);
}

TEST(ModelExportTest, EachFrameOfAGeneratedModelComesBackWhereTheProgramDrawsIt) {
  const std::vector<std::string> names = Names({{"run", 5}, {"jump", 3}});
  const std::string model = lvxtest::WriteTempFile("moving.md2", MovingModel(names).Build());
  const GltfFile file = ExportFile(model, "moving.glb");
  const QJsonObject primitive = Primitive(file);
  const std::vector<float> base = file.Floats(Attribute(primitive, "POSITION"));
  const std::vector<float> uv = file.Floats(Attribute(primitive, "TEXCOORD_0"));
  const QJsonArray targets = primitive["targets"].toArray();
  // Five frames of run and three of jump give eight targets, with jump starting at target 5.
  ASSERT_EQ(targets.size(), 8);
  EXPECT_EQ(TargetNames(file), (std::vector<std::string>{"run1", "run2", "run3", "run4", "run5",
                                                         "jump1", "jump2", "jump3"}));
  // Four positions, one drawn with two texture coordinates: five vertices.
  ASSERT_EQ(base.size(), 5u * 3);
  // Finds which model vertex an exported vertex came from, by its texture coordinates, so the test
  // does not depend on the order in which vertices are written. Coordinates that no strip corner
  // has can only be the fan's first corner, which is vertex 0.
  const auto sourceOf = [&](std::size_t v) {
    for (const Corner& c : kStrip)
      if (uv[2 * v] == c.s && uv[2 * v + 1] == c.t) return c.vertex;
    return kFan[0].vertex;
  };
  for (int f = 0; f < 8; ++f) {
    // A target holds offsets from the base positions, not positions, so the two are added before
    // comparing. That makes the check hold whichever pose the base has.
    const std::vector<float> delta = file.Floats(targets[f]["POSITION"].toInt());
    // Builds the same bytes the model was made from. The name and the normal index play no part in
    // the positions.
    const MD2TestFrame frame = MovingFrame("", f, 4, 0);
    for (std::size_t v = 0; v < 5; ++v) {
      const lvxtest::MD2TestVertex& p = frame.vertices[sourceOf(v)];
      // Applies the scales 0.5, 1 and 2 and the translations of MovingFrame. The last argument
      // stays 3.0 for every frame, the height translation of frame 0: using each frame's own would
      // cancel the rise from frame to frame.
      const auto expected =
          WorldPoint(p.x * 0.5f + 1.0f, p.y + 2.0f, p.z * 2.0f + frame.translate[2], 3.0f);
      for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(base[3 * v + axis] + delta[3 * v + axis], expected[axis], 1e-5f)
            << "frame " << f << " vertex " << v << " axis " << axis;
    }
  }
  // Triangles wind counter-clockwise seen from the front, as glTF has it: the
  // program draws them clockwise.
  const std::vector<std::uint32_t> indices = file.Indices(primitive["indices"].toInt());
  // The strip of four corners gives two triangles and the fan of three gives one, so 3 * 3
  // indices.
  ASSERT_EQ(indices.size(), 9u);
  const auto at = [&](std::uint32_t v) { return sourceOf(v); };
  // The strip's first triangle is 0, 1, 2 in drawing order. Exchanging its last two corners turns
  // it around.
  EXPECT_EQ((std::vector<int>{at(indices[0]), at(indices[1]), at(indices[2])}),
            (std::vector<int>{0, 2, 1}));

  // Each animation steps through its frames at ten a second, the last held
  // for its tick; weights pick one frame a key.
  ASSERT_EQ(file.Count("animations"), 3);
  struct Expected {
    const char* name;
    int first, count;
  };
  // first is the target of the animation's first frame and count its number of frames; the last
  // entry spans both runs.
  const Expected expected[] = {{"run", 0, 5}, {"jump", 5, 3}, {"<all>", 0, 8}};
  for (int a = 0; a < 3; ++a) {
    const QJsonObject animation = file.json["animations"][a].toObject();
    EXPECT_EQ(animation["name"].toString(), expected[a].name);
    const QJsonObject sampler = animation["samplers"][0].toObject();
    EXPECT_EQ(sampler["interpolation"].toString(), "LINEAR");
    EXPECT_EQ(animation["channels"][0]["target"]["path"].toString(), "weights");
    const std::vector<float> times = file.Floats(sampler["input"].toInt());
    const std::vector<float> weights = file.Floats(sampler["output"].toInt());
    // One key more than there are frames, because the last frame needs an end time to be held
    // until. run has 5 frames and so 6 keys, from 0 to 0.5 seconds.
    ASSERT_EQ(times.size(), static_cast<std::size_t>(expected[a].count + 1)) << a;
    // The output holds one weight for every target at every key, key by key: 6 keys of run make 48
    // numbers, even though run uses only 5 of the 8 targets.
    ASSERT_EQ(weights.size(), times.size() * 8) << a;
    for (std::size_t key = 0; key < times.size(); ++key) {
      EXPECT_FLOAT_EQ(times[key], static_cast<float>(key) / 10.0f);
      // The minimum repeats the last frame for the extra key. For jump, key 3 gives 5 + min(3, 2)
      // = 7, the same target as key 2.
      const int frame = expected[a].first + std::min(static_cast<int>(key), expected[a].count - 1);
      for (int target = 0; target < 8; ++target)
        EXPECT_EQ(weights[key * 8 + target], target == frame ? 1.0f : 0.0f)
            << expected[a].name << " key " << key << " target " << target;
    }
  }
}

TEST(ModelExportTest, ATransparentSkinAndTheRatesOfAnAnimationListCarryOver) {
  const fs::path folder = lvxtest::TempPath("listed");
  fs::create_directory(folder);
  const std::string model = (folder / "body.md2").string();
  // The skin and the animation list are put beside the model under its own base name, body, in a
  // folder of their own.
  ASSERT_TRUE(lvxtest::WriteWholeFile(
      model, MovingModel(Names({{"frame", 6}})).AddSkin("body.png").Build()));
  // The left half of the skin is clear.
  ASSERT_TRUE(lvxtest::WriteWholeFile((folder / "body.png").string(),
                                      lvxtest::EncodeRgbaPicture(
                                          8, 8,
                                          [](int x, int) {
                                            return std::array<std::uint8_t, 4>{
                                                200, 100, 50,
                                                static_cast<std::uint8_t>(x < 4 ? 0 : 255)};
                                          },
                                          "png")));
  // The list holds the line "walk 1 4 5", which replaces the animation that the frame names would
  // give.
  ASSERT_TRUE(lvxtest::WriteWholeFile((folder / "body.anm").string(),
                                      {'w', 'a', 'l', 'k', ' ', '1', ' ', '4', ' ', '5', '\n'}));
  const GltfFile file = ExportFile(model, "listed.glb");
  // The skin's alpha is either 0 or 255 with nothing between, and the material is expected to cut
  // out the clear part, not blend it.
  EXPECT_EQ(file.json["materials"][0]["alphaMode"].toString(), "MASK");
  // A .gltf beside the model under its skin's name would replace the skin.
  const lvxtest::Bytes skinFile = lvxtest::ReadWholeFile((folder / "body.png").string());
  const lvxtest::RunResult over =
      Lumivex({"--export", Q(model), "--out", Q((folder / "body.gltf").string())});
  // The command line itself is well formed, so this is a failed export with status 1. Neither the
  // skin nor a partial .gltf may be affected.
  EXPECT_EQ(over.status, 1);
  EXPECT_NE(over.err.find("would replace the model's skin"), std::string::npos) << over.err;
  EXPECT_EQ(lvxtest::ReadWholeFile((folder / "body.png").string()), skinFile);
  EXPECT_FALSE(fs::exists(folder / "body.gltf"));
  ASSERT_EQ(file.Count("images"), 1);
  // In a .glb the picture lies inside the binary buffer, and its view says where it starts and how
  // long it is.
  const QJsonObject view =
      file.json["bufferViews"][file.json["images"][0]["bufferView"].toInt()].toObject();
  const QImage skin = QImage::fromData(
      file.buffer.mid(view["byteOffset"].toInteger(), view["byteLength"].toInteger()), "PNG");
  // One pixel from each half, x = 1 below the border at 4 and x = 6 above it, so a lost or swapped
  // alpha channel shows.
  EXPECT_EQ(qAlpha(skin.pixel(1, 1)), 0);
  EXPECT_EQ(qAlpha(skin.pixel(6, 6)), 255);

  ASSERT_EQ(file.Count("animations"), 1);
  EXPECT_EQ(file.json["animations"][0]["name"].toString(), "walk");
  const std::vector<float> times =
      file.Floats(file.json["animations"][0]["samplers"][0]["input"].toInt());
  // Four frames at five a second are 0.2 seconds apart, and the held last frame adds the fifth
  // key. At the rate used for animations taken from frame names the step would be 0.1.
  EXPECT_EQ(times, (std::vector<float>{0.0f, 0.2f, 0.4f, 0.6f, 0.8f}));
}

// Frame N of the file (base + target N) against the box the program gives
// the pose of frame N, for every frame of the sample.
TEST(ModelExportTest, TheSampleFramesComeBackAsTheProgramPosesThem) {
  COGLMD2 model;
  ASSERT_TRUE(model.ReadFromMemory(lvxtest::ReadWholeFile(kSample)));
  model.loaded = true;
  const std::string out = lvxtest::TempPath("poses.glb");
  // An empty string means success; otherwise the result is the error text, which this comparison
  // prints.
  ASSERT_EQ(ExportModelFile(model, out, AllAnimations(model)), "");
  const GltfFile file = lvxtest::ReadGltf(out);
  const QJsonObject primitive = Primitive(file);
  const std::vector<float> base = file.Floats(Attribute(primitive, "POSITION"));
  const QJsonArray targets = primitive["targets"].toArray();
  ASSERT_EQ(targets.size(), model.frameCount);
  model.SetAnimation(model.animations.back().get());  // <all>
  for (int f = 0; f < model.frameCount; ++f) {
    // With the same frame at both ends of the blend, the pose is exactly frame f.
    model.currentFrame = model.nextFrame = f;
    float min[3], max[3];
    ASSERT_TRUE(model.GetPoseBounds(min, max));
    // Boxes can be compared this way because the model's placement only exchanges and scales axes.
    // Under a slanted rotation the box around the turned corners would be larger than the one
    // around the turned vertices.
    const auto corners = WorldCorners(model, min, max);
    const std::vector<float> delta = file.Floats(targets[f]["POSITION"].toInt());
    for (int axis = 0; axis < 3; ++axis) {
      // The infinities make the first value replace both limits. low and high come from the file,
      // wantLow and wantHigh from the program's pose.
      float low = INFINITY, high = -INFINITY, wantLow = INFINITY, wantHigh = -INFINITY;
      for (std::size_t v = 0; v < base.size() / 3; ++v) {
        low = std::min(low, base[3 * v + axis] + delta[3 * v + axis]);
        high = std::max(high, base[3 * v + axis] + delta[3 * v + axis]);
      }
      for (const COGLVector& c : corners) {
        const float value = axis == 0 ? c.x : axis == 1 ? c.y : c.z;
        wantLow = std::min(wantLow, value);
        wantHigh = std::max(wantHigh, value);
      }
      EXPECT_NEAR(low, wantLow, 1e-5f) << "frame " << f << " axis " << axis;
      EXPECT_NEAR(high, wantHigh, 1e-5f) << "frame " << f << " axis " << axis;
    }
  }
}

TEST(ModelExportTest, UnusualModelsGiveValidFiles) {
  const std::vector<std::string> thousand = Names({{"idle", 1000}});
  struct Case {
    const char* name;
    // The model is followed by what its export must contain: the number of targets and animations,
    // and whether there is an image.
    MD2Builder model;
    int targets, animations;
    bool textured;
  };
  std::vector<Case> cases;
  // A single run of names gives one animation and no additional one over all frames, which would
  // only repeat it.
  cases.push_back({"no-skin", MovingModel(Names({{"a", 3}})), 3, 1, false});
  // With one frame there is nothing to move between, so there are neither targets nor animations.
  cases.push_back({"one-frame", MovingModel({"still"}), 0, 0, false});
  // Frame names that make an animation of one frame.
  cases.push_back({"one-frame-animation", MovingModel(Names({{"a", 1}, {"b", 2}})), 3, 3, false});
  // Normal indices past the table: the normals are worked out from the faces.
  cases.push_back({"computed-normals", MovingModel(Names({{"a", 2}}), 200), 2, 1, false});
  cases.push_back({"thousand-frames", MovingModel(thousand), 1000, 1, false});
  // gone.pcx is never written. The export must still succeed, without an image.
  cases.push_back(
      {"skin-missing", MovingModel(Names({{"a", 2}})).AddSkin("gone.pcx"), 2, 1, false});
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string model = lvxtest::WriteTempFile(std::string(c.name) + ".md2", c.model.Build());
    const GltfFile file = ExportFile(model, std::string(c.name) + ".glb");
    const QJsonObject primitive = Primitive(file);
    EXPECT_EQ(primitive["targets"].toArray().size(), c.targets);
    EXPECT_EQ(file.Count("animations"), c.animations);
    EXPECT_EQ(file.Count("images"), c.textured ? 1 : 0);
    // Lit by unit normals in every frame.
    const std::vector<float> normals = file.Floats(Attribute(primitive, "NORMAL"));
    // Normals are stored as three floats a vertex. Each must have length 1, whether it comes from
    // the table or is worked out from the faces.
    for (std::size_t v = 0; v < normals.size(); v += 3)
      EXPECT_NEAR(std::hypot(normals[v], normals[v + 1], normals[v + 2]), 1.0f, 1e-5f);
  }
}

TEST(ModelExportTest, FailedExportsSayWhyAndLeaveNoFileBehind) {
  const std::string model =
      lvxtest::WriteTempFile("failing.md2", MovingModel(Names({{"a", 4}})).Build());
  // Command lines that are wrong before anything is read.
  const std::vector<QStringList> usage = {
      {"--export", Q(model)},
      {"--export", Q(model), "--out", "model.obj"},
      {"--export", Q(model), "--out", "model.glb", "--fit"},
      {"--export", Q(model), "--out", "model.glb", "--frame", "2"},
      {"--export", Q(model), Q(model), "--out", "model.glb"},
      {"--export", LVX_SAMPLES_DIR "/rivet.pak", "--entry", "a", "--entry", "b", "--out", "m.glb"},
  };
  for (const QStringList& arguments : usage)
    EXPECT_EQ(Lumivex(arguments).status, 2) << arguments.join(' ').toStdString();

  const std::string missing = lvxtest::TempPath("no-such-folder") + "/model.glb";
  const lvxtest::RunResult run = Lumivex({"--export", Q(model), "--out", Q(missing)});
  EXPECT_EQ(run.status, 1);
  // The leading newline requires the message to start a line of its own after earlier output. The
  // text after the last colon is left open, since the reason comes from the system.
  EXPECT_NE(run.err.find("\nlumivex: " + model + ": Cannot create " + missing + ": "),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(lvxtest::TempPath("no-such-folder")));

  // A disk that fills during the write keeps the old files of a .gltf whole
  // and gets no new ones.
  COGLMD2 object;
  ASSERT_TRUE(object.ReadFromMemory(lvxtest::ReadWholeFile(model)));
  object.loaded = true;
  const std::string folder = lvxtest::TempPath("full");
  fs::create_directory(folder);
  const lvxtest::Bytes old{'o', 'l', 'd'};
  ASSERT_TRUE(lvxtest::WriteWholeFile(folder + "/m.gltf", old));
  ASSERT_TRUE(lvxtest::WriteWholeFile(folder + "/m.bin", old));
  {
    // The limit lives only as long as this block, so it covers the export and not the checks that
    // follow. The export has to exceed it for the write to fail.
    lvxtest::FileSizeLimit limit(1000);
    const std::string error = ExportModelFile(object, folder + "/m.gltf", AllAnimations(object));
    // rfind with position 0 tests for a prefix. Stopping at "m." accepts the message for either
    // file, whichever fails first.
    EXPECT_EQ(error.rfind("Could not write " + folder + "/m.", 0), 0u) << error;
  }
  EXPECT_EQ(lvxtest::ReadWholeFile(folder + "/m.gltf"), old);
  EXPECT_EQ(lvxtest::ReadWholeFile(folder + "/m.bin"), old);
  // Only the two old files may remain, so a temporary file or a skin left in the folder would
  // raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST(ModelExportTest, FileMenuExportsTheSelectedModel) {
  std::unique_ptr<COGLApp> app = lvxtest::StartApp();
  COGLView* view = app->ActiveView();
  ASSERT_NE(view, nullptr);
  CCommandRouter& commands = app->MainFrame()->Commands();
  // The enabled state of an action is brought up to date by UpdateAll, so it is called after each
  // change of selection and before each look at the action.
  commands.UpdateAll();
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_FILE_EXPORT_MODEL)->isEnabled());
  // Loading also has to leave the new model selected, since the command becomes available without
  // a further selection.
  ASSERT_TRUE(view->LoadModel(kSample));
  commands.UpdateAll();
  ASSERT_TRUE(lvxtest::CommandAction(*app, ID_FILE_EXPORT_MODEL)->isEnabled());

  const std::string path = lvxtest::TempPath("menu.glb");
  {
    // Stands in for the user and answers the file dialog with this path. The block ends its life
    // before the second scripted dialog is set up.
    lvxtest::ScriptedFileDialog dialog(path);
    ASSERT_TRUE(commands.Execute(ID_FILE_EXPORT_MODEL));
    ASSERT_EQ(dialog.Asked().size(), 1u);
    EXPECT_FALSE(dialog.Asked()[0].IsOpenDialog());
    EXPECT_EQ(dialog.Asked()[0].Filter(), "glTF Binary (*.glb)|*.glb|glTF (*.gltf)|*.gltf||");
  }
  // No message so far, so the single one counted below must come from the failed export.
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  const GltfFile file = lvxtest::ReadGltf(path);
  ExpectCleanAndReadable(path, file);
  // The menu exports all of the sample's animations, as the command line does without --anim.
  EXPECT_EQ(file.Count("animations"), 4);
  EXPECT_EQ(file.Count("images"), 1);

  // A failure is said in a box.
  lvxtest::ScriptedFileDialog nowhere(lvxtest::TempPath("gone") + "/menu.glb");
  commands.Execute(ID_FILE_EXPORT_MODEL);
  ASSERT_EQ(lvxtest::MessageTexts().size(), 1u);
  EXPECT_EQ(lvxtest::MessageTexts()[0].rfind("Cannot create ", 0), 0u);

  // With a light selected there is no model to export.
  view->SetSelection(view->scene->lights[0]);
  commands.UpdateAll();
  EXPECT_FALSE(lvxtest::CommandAction(*app, ID_FILE_EXPORT_MODEL)->isEnabled());
}

}  // namespace
