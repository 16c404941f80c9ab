// Exporting a body with its head: the head a mesh of its own whose frames are
// carried by the tag, driven by the body's animations.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <filesystem>

#include "tests/support/GltfFile.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TagBuilder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using lvxtest::Bytes;

// One triangle over the model's unit axes in frames run1..run3.
Bytes UnitTriangleModel() {
  lvxtest::MD2Builder builder;
  builder.AddFrames("run", 1, 3, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}});
  builder.AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}}});
  return builder.Build();
}

std::string BodyWithHead() {
  const std::string folder = lvxtest::TempPath("exported") + "/";
  std::filesystem::create_directories(folder);
  lvxtest::WriteWholeFile(folder + "body.md2", UnitTriangleModel());
  lvxtest::WriteWholeFile(folder + "head01.md2", UnitTriangleModel());
  const lvxtest::TagPlacement raised = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 20};
  const lvxtest::TagPlacement turnedAt10 = {0, 1, 0, -1, 0, 0, 0, 0, 1, 10, 0, 0};
  lvxtest::WriteWholeFile(folder + "body.tag",
                          lvxtest::BuildTagFile({{"tag_head", {raised, turnedAt10, raised}}}));
  return folder + "body.md2";
}

lvxtest::GltfFile Export(const std::string& model, const QStringList& more = {}) {
  const std::string out = lvxtest::TempPath("assembled.glb");
  const lvxtest::RunResult run = lvxtest::RunProgram(
      QStringLiteral(LUMIVEX_BINARY),
      QStringList{"--export", QString::fromStdString(model), "--out", QString::fromStdString(out)} +
          more);
  EXPECT_EQ(run.status, 0) << run.err;
  const lvxtest::ToolRun validation = lvxtest::ValidateGltf(out);
  EXPECT_EQ(validation.status, 0) << validation.output;
  return lvxtest::ReadGltf(out);
}

TEST(AttachmentExportTest, TheHeadIsAMeshOfItsOwnCarriedByTheTagFrameByFrame) {
  const lvxtest::GltfFile file = Export(BodyWithHead());
  ASSERT_EQ(file.error, "");
  ASSERT_EQ(file.Count("meshes"), 2);
  EXPECT_EQ(file.json["scenes"][0]["nodes"].toArray().size(), 2);
  EXPECT_EQ(file.json["nodes"][1]["name"].toString(), "head01");
  for (const QJsonValue animation : file.json["animations"].toArray())
    EXPECT_EQ(animation["channels"].toArray().size(), 2) << "the body and the head";

  const QJsonObject primitive = file.json["meshes"][1]["primitives"][0].toObject();
  const std::vector<float> base = file.Floats(primitive["attributes"]["POSITION"].toInt());
  const std::vector<float> delta = file.Floats(primitive["targets"][1]["POSITION"].toInt());
  ASSERT_EQ(base.size(), 9u);
  ASSERT_EQ(delta.size(), 9u);
  // Tag frame 1 turns a quarter about z at (10, 0, 0): the head's corners go
  // to (10, 1, 0), (9, 0, 0) and (10, 0, 1), drawn at 0.05 with the model's
  // axes turned (model (x, y, z) at (y, z, x) * 0.05).
  const float expected[9] = {0.05f, 0, 0.5f, 0, 0, 0.45f, 0, 0.05f, 0.5f};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(base[i] + delta[i], expected[i], 1e-5f) << i;
}

TEST(AttachmentExportTest, WithoutAttachmentsOnlyTheBodyIsWritten) {
  const lvxtest::GltfFile file = Export(BodyWithHead(), {"--no-attachments"});
  ASSERT_EQ(file.error, "");
  EXPECT_EQ(file.Count("meshes"), 1);
}

}  // namespace
