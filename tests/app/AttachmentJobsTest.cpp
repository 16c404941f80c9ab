// The command-line jobs on a body with a tag file and a head beside it: --info
// names the tags and what would be attached, --render draws the head unless
// told not to.
#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <filesystem>

#include "tests/support/EncodedPictures.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TagBuilder.h"
#include "tests/support/TestEnvironment.h"

namespace {

using lvxtest::Bytes;

// A square in the model's x = 0 plane, side long, centred on y, from z = base,
// facing +x from both sides, with its one skin.
Bytes Square(int side, float base, const std::string& skin) {
  // MD2 stores a normal as an index into a fixed table, so the entry nearest to +x is looked up
  // and shared by the four corners.
  const std::uint8_t face = lvxtest::NearestMD2Normal(std::array<float, 3>{1, 0, 0}.data());
  const auto s = static_cast<std::uint8_t>(side);
  lvxtest::MD2TestFrame frame{"pose",
                              {{0, 0, 0, face}, {0, s, 0, face}, {0, 0, s, face}, {0, s, s, face}}};
  // The corner bytes run from 0 to side and cannot be negative, so the translation does the
  // centring: for side 40, y goes from -20 to 20.
  frame.translate[1] = -side / 2.0f;
  frame.translate[2] = base;
  lvxtest::MD2Builder builder;
  builder.AddSkin(skin).AddFrame(frame);
  builder.AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}}});
  // The same square again with the corners of each pair swapped, 1 0 3 2 instead of 0 1 2 3. That
  // reverses the winding, so one of the two strips survives back-face culling from whichever side
  // the camera looks.
  builder.AddCommand({false, {{1, 0, 1}, {0, 0, 0}, {1, 1, 3}, {0, 1, 2}}});
  return builder.Build();
}

// PNG is lossless, so the skin keeps the exact colour it was given.
Bytes Solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return lvxtest::EncodePicture(
      8, 8,
      [=](int, int) {
        return lvxtest::Rgb{r, g, b};
      },
      "png");
}

// A red body with a green head on tag_head, 10 units in front of its middle.
std::string SoldierFolder() {
  const std::string folder = lvxtest::TempPath("soldier") + "/";
  std::filesystem::create_directories(folder);
  lvxtest::WriteWholeFile(folder + "body.md2", Square(40, 0, "models/soldier/body.png"));
  // Base -5 centres the head on its own origin, so the tag places it by its middle.
  lvxtest::WriteWholeFile(folder + "head01.md2", Square(10, -5, "models/soldier/head.png"));
  lvxtest::WriteWholeFile(folder + "body.png", Solid(255, 0, 0));
  lvxtest::WriteWholeFile(folder + "head.png", Solid(0, 255, 0));
  // The last three numbers of a placement are its origin. At (10, 0, 20) the head spans z 15 to
  // 25, halfway up a body that spans 0 to 40. tag_rweapon is there to be listed: no weapon model
  // lies in the folder, so nothing is attached to it.
  lvxtest::WriteWholeFile(
      folder + "body.tag",
      lvxtest::BuildTagFile({{"tag_head", {{1, 0, 0, 0, 1, 0, 0, 0, 1, 10, 0, 20}}},
                             {"tag_rweapon", {lvxtest::kIdentityTag}}}));
  return folder;
}

lvxtest::RunResult Lumivex(const QStringList& arguments) {
  return lvxtest::RunProgram(QStringLiteral(LUMIVEX_BINARY), arguments);
}

// Pixels mostly of the one colour.
int CountOf(const QImage& picture, bool green) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      const int mine = green ? qGreen(p) : qRed(p), other = green ? qRed(p) : qGreen(p);
      // Shading changes the brightness of the skins, so channels are compared instead of exact
      // colours. For green, (10, 90, 10) counts: 90 is over 40 and over twice 10, and blue 10 is
      // under 45. Grey (90, 90, 90) does not.
      if (mine > 40 && mine > 2 * other && qBlue(p) < mine / 2) ++count;
    }
  return count;
}

TEST(AttachmentJobsTest, InfoNamesTheTagsAndTheHeadItWouldAttach) {
  const std::string folder = SoldierFolder();
  const lvxtest::RunResult run = Lumivex({"--info", QString::fromStdString(folder + "body.md2")});
  ASSERT_EQ(run.status, 0) << run.err;
  // The tags must come in the order of the tag file, on adjoining lines.
  EXPECT_NE(run.out.find("tag: tag_head\ntag: tag_rweapon\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("attachment: tag_head " + folder + "head01.md2\n"), std::string::npos)
      << run.out;

  const lvxtest::RunResult json =
      Lumivex({"--info", "--json", QString::fromStdString(folder + "body.md2")});
  ASSERT_EQ(json.status, 0) << json.err;
  const QJsonObject body =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array()[0].toObject();
  EXPECT_EQ(body["tags"].toArray(), (QJsonArray{"tag_head", "tag_rweapon"})) << json.out;
  // Comparing the whole array also shows that tag_rweapon yields no attachment.
  EXPECT_EQ(body["attachments"].toArray(),
            (QJsonArray{QJsonObject{{"tag", "tag_head"},
                                    {"model", QString::fromStdString(folder + "head01.md2")}}}))
      << json.out;
}

TEST(AttachmentJobsTest, RenderDrawsTheHeadOnTheBodyUnlessAttachmentsAreLeftOut) {
  const std::string folder = SoldierFolder();
  for (const bool attached : {true, false}) {
    SCOPED_TRACE(attached ? "assembled" : "--no-attachments");
    const std::string out = lvxtest::TempPath("soldier.png");
    QStringList arguments = {"--render", QString::fromStdString(folder + "body.md2"),
                             "--out",    QString::fromStdString(out),
                             "--size",   "96x96",
                             "--fit"};
    // head01.md2 lies beside the body in both rounds, so the option alone decides whether green
    // pixels appear.
    if (!attached) arguments << "--no-attachments";
    const lvxtest::RunResult run = Lumivex(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage picture(QString::fromStdString(out));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(CountOf(picture, false), 200) << "the red body";
    if (attached)
      EXPECT_GT(CountOf(picture, true), 50) << "the green head";
    else
      EXPECT_EQ(CountOf(picture, true), 0);
  }
}

}  // namespace
