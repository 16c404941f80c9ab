/*
 * Runs the built program as a child process and checks what a caller can observe: exit status,
 * standard output, standard error and the files left behind. The statuses told apart are 0 for
 * success, 1 for a failed job, 2 for a usage error and 3 for a window part that cannot be used.
 * Inputs are built as bytes in temporary files or come from the samples folder. Runs that must
 * stay free of windows are checked through the dynamic loader's output and the libraries the
 * binaries name. One test loads the window module into the test process instead.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/Hub.h"
#include "platform/MessageBox.h"
#include "tests/support/EncodedPictures.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

namespace {

using lvxtest::Display;
using lvxtest::RunProgram;
using lvxtest::RunResult;

// Jobs get Display::None unless a caller says otherwise; the two tests that wait for a first frame
// pass Display::Test.
RunResult Lumivex(const QStringList& arguments,
                  const std::vector<std::pair<QString, QString>>& variables = {},
                  Display display = Display::None) {
  return RunProgram(QStringLiteral(LUMIVEX_BINARY), arguments, variables, display);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// What the dynamic loader must never map for a run without windows: the GUI,
// widget and GL libraries, the window module, Qt's platforms and the drivers.
const char* const kWindowLibraries[] = {
    "libQt6Gui", "libQt6Widgets", "libQt6OpenGL", "libQt6PrintSupport", "libGLX",  "libOpenGL",
    "libEGL",    "libGLU",        "libGL.",       "lumivex-gui",        "libqxcb", "libqoffscreen",
    "swrast_dri"};

// Works on runs started with LD_DEBUG=files. The check for libQt6Core comes first because an empty
// error stream would satisfy the searches below and prove nothing.
void ExpectNoWindowLibraryLoaded(const RunResult& run) {
  // With LD_DEBUG=files the loader names every library it maps on standard error.
  EXPECT_NE(run.err.find("libQt6Core"), std::string::npos) << "no loader output";
  // The names are searched as substrings anywhere in the loader's lines, paths included. The dot
  // in "libGL." keeps that entry to libGL itself, so libGLU and libGLX need entries of their own.
  for (const char* library : kWindowLibraries)
    EXPECT_EQ(run.err.find(library), std::string::npos) << library;
}

// The sonames a binary names for the loader (its NEEDED entries).
std::vector<std::string> NeededLibraries(const QString& binary) {
  // Asks the readelf tool, which must be installed. The exit code check does not stop the
  // function, so callers that look for absent names first assert one that has to be there.
  QProcess readelf;
  readelf.start("readelf", {"--dynamic", binary});
  readelf.waitForFinished(60000);
  EXPECT_EQ(readelf.exitCode(), 0) << binary.toStdString();
  std::vector<std::string> needed;
  // An entry looks like "(NEEDED) Shared library: [libzip.so.5]": the first cut keeps what follows
  // the opening bracket, the second what precedes the closing one, leaving libzip.so.5.
  for (const QString& line : QString::fromLocal8Bit(readelf.readAllStandardOutput()).split('\n'))
    if (line.contains("(NEEDED)"))
      needed.push_back(line.section('[', 1).section(']', 0, 0).toStdString());
  return needed;
}

// rfind with position 0 can match only at the start, so this is a prefix test: "libzip.so."
// accepts libzip.so.5 but not mylibzip.so.5. An empty list gives false.
bool NamesLibrary(const std::vector<std::string>& needed, const std::string& prefix) {
  return std::any_of(needed.begin(), needed.end(),
                     [&](const std::string& library) { return library.rfind(prefix, 0) == 0; });
}

// A model of three frames in two animations with one skin that lies beside it.
std::string ModelWithSkin(const std::string& folder, bool skinPresent) {
  // The model gets a folder of its own because --info reports the folder's name as the model's
  // name. The skin is named models/thing/skin.pcx, a path that is not created here; the program
  // has to find skin.pcx beside the model instead.
  const std::string dir = lvxtest::TempPath(folder);
  std::filesystem::create_directories(dir);
  auto model = lvxtest::TriangleModel();
  model.AddSkin("models/thing/skin.pcx");
  // The builder already holds one frame, base; run1 and run2 follow it. That gives the animations
  // base (first 0, count 1) and run (first 1, count 2), numbers that tests below rely on.
  model.AddFrames("run", 1, 2, {{}, {10, 0, 0, 0}, {0, 10, 0, 0}});
  lvxtest::WriteWholeFile(dir + "/tris.md2", model.Build());
  if (skinPresent) {
    lvxtest::Bytes indices(4 * 4, 7);
    lvxtest::WriteWholeFile(dir + "/skin.pcx",
                            lvxtest::BuildPCX(4, 4, indices, lvxtest::DistinctPalette()));
  }
  return dir + "/tris.md2";
}

// The loader maps what the executable and its base library name before main
// runs, whatever the command line: none of it may be a window, GUI or GL
// library (the build links them so; this confirms it).
TEST(WindowModuleTest, TheExecutableNamesNoWindowGuiOrGLLibrary) {
  const std::vector<std::string> program = NeededLibraries(LUMIVEX_BINARY);
  const std::vector<std::string> base = NeededLibraries(LVX_BASE_LIBRARY);
  // These two must hold before the loop means anything: with an empty list, its checks for absent
  // names would pass.
  ASSERT_TRUE(NamesLibrary(program, "liblumivex-base.so"));
  ASSERT_TRUE(NamesLibrary(base, "libQt6Core.so.6"));
  for (const char* window : kWindowLibraries) {
    EXPECT_FALSE(NamesLibrary(program, window)) << window;
    EXPECT_FALSE(NamesLibrary(base, window)) << window;
  }
}

// pk3 support is a dependency the package metadata can see, not a library
// looked up at run time.
TEST(WindowModuleTest, TheArchiveReaderNamesLibzip) {
  EXPECT_TRUE(NamesLibrary(NeededLibraries(LVX_BASE_LIBRARY), "libzip.so."));
}

// The window module binds the program's state to the one copy in the base
// library that the executable (here the test) uses: the hub and the message
// sink installed before the module runs are the ones its code reaches.
TEST(WindowModuleTest, TheModuleSeesTheHubAndMessageSinkTheProgramInstalls) {
  // The module has to name the base library itself. A second copy of that code inside the module
  // would bring its own hub and message sink, and the checks below would fail.
  ASSERT_TRUE(NamesLibrary(NeededLibraries(LVX_GUI_MODULE_FILE), "liblumivex-base.so"));
  // RTLD_NOW resolves the module's functions at load, so an unresolved one fails here with
  // dlerror's text and not at a later call. RTLD_LOCAL keeps its names out of the global scope.
  void* module = dlopen(LVX_GUI_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(module, nullptr) << dlerror();
  // Looked up through the module's handle, as the module's own calls bind.
  const auto hub = reinterpret_cast<CHub& (*)()>(dlsym(module, "_Z3Hubv"));
  // dlsym needs the mangled C++ name and returns an untyped pointer, so the cast repeats the
  // signature by hand: a string reference and an unsigned, returning int. A change to the
  // function's parameters changes the mangled name, and the lookup then returns null.
  const auto message = reinterpret_cast<int (*)(const std::string&, unsigned)>(
      dlsym(module, "_Z13AfxMessageBoxRKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEEj"));
  ASSERT_NE(hub, nullptr);
  ASSERT_NE(message, nullptr);
  CHub installed;
  // SetHub returns the hub that was in place. It goes back before installed leaves scope, or the
  // shared pointer would refer to a dead object.
  CHub* before = SetHub(&installed);
  EXPECT_EQ(&hub(), &installed);
  SetHub(before);
  lvxtest::ClearMessages();
  message("seen by the program", MB_OK);
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"seen by the program"});
  // hub and message point into the module, so it is closed after their last use.
  dlclose(module);
}

TEST(WindowModuleTest, VersionHelpAndUsageErrorsRunWithoutTheWindowPart) {
  const std::pair<QStringList, int> cases[] = {
      {{"--version"}, 0}, {{"--help"}, 0}, {{"--no-such-option"}, 2}};
  for (const auto& [arguments, status] : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const RunResult run = Lumivex(arguments, {{"LD_DEBUG", "files"}});
    EXPECT_EQ(run.status, status);
    ExpectNoWindowLibraryLoaded(run);
  }
}

// A copy of the executable alone in a folder, without the window module (or
// with the given file in its place) finds no module; what needs none still runs.
TEST(WindowModuleTest, AMissingOrBrokenModuleIsSaidAndEndsTheRunWithThree) {
  const std::string model = ModelWithSkin("alone", true);
  // A case is a folder, the bytes to put where the module belongs, and part of the message
  // expected. The three cases fail at different stages: no file, a file the loader rejects, and a
  // real shared library that loads but is not the window part.
  const struct Case {
    std::string folder;
    std::vector<std::uint8_t> module;  // none when empty
    std::string message;
  } cases[] = {
      {"no-module", {}, "window part lumivex-gui.so is missing"},
      {"text-module", {'n', 'o', '\n'}, "cannot load the window part"},
      {"other-module", lvxtest::ReadWholeFile(LVX_ZIP_LIBRARY_FILE),
       "is not the program's window part"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    const std::string folder = lvxtest::TempPath(c.folder);
    std::filesystem::create_directories(folder);
    const std::string program = folder + "/lumivex";
    // copy_file throws if the target exists, so each case works in a folder of its own.
    std::filesystem::copy_file(LUMIVEX_BINARY, program);
    if (!c.module.empty()) lvxtest::WriteWholeFile(folder + "/lumivex-gui.so", c.module);
    // An empty command line opens the window and --render has to draw, so both depend on the
    // module and must end with 3.
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"--render", Q(model), "--out", Q(folder + "/x.png")}}) {
      const RunResult run = RunProgram(Q(program), arguments);
      EXPECT_EQ(run.status, 3) << run.err;
      EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    // The same copy still answers --version and --info with status 0, so a module that cannot be
    // used must not stop commands that do without it.
    const RunResult version = RunProgram(Q(program), {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "lumivex 1.0.0\n");
    const RunResult info = RunProgram(Q(program), {"--info", Q(model)});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_NE(info.out.find("skin: models/thing/skin.pcx found\n"), std::string::npos);
  }
}

TEST(InfoJobTest, PrintsWhatTheLoadersReadOfAModel) {
  const std::string path = ModelWithSkin("thing", true);
  const RunResult run = Lumivex({"--info", Q(path)});
  EXPECT_EQ(run.status, 0) << run.err;
  // The model's name is its folder's name, read back from the path so that the test holds for
  // whatever folder name TempPath returns.
  const std::string folder = std::filesystem::path(path).parent_path().filename().string();
  // The whole output is compared, so the order of the lines is part of what is checked. An
  // animation line gives first frame and frame count: "run 1 2" is frames 1 and 2, and "<all> 0 3"
  // covers the three.
  EXPECT_EQ(run.out, "file: " + path +
                         "\n"
                         "type: model\n"
                         "name: " +
                         folder +
                         "\n"
                         "frames: 3\n"
                         "glcommands: 1\n"
                         "triangles: 1\n"
                         "animation: base 0 1\n"
                         "animation: run 1 2\n"
                         "animation: <all> 0 3\n"
                         "skin: models/thing/skin.pcx found\n"
                         "skinfile: " +
                         std::filesystem::path(path).parent_path().string() +
                         "/skin.pcx\n"
                         "status: ok\n");
  EXPECT_EQ(run.err, "");
}

TEST(InfoJobTest, LoadsNoWindowPlatformNorGLDriverAndLeavesTheDebugLogAlone) {
  const std::string path = ModelWithSkin("quiet", true);
  // The log starts with known bytes; if the job restarted or appended to it, the comparison at the
  // end would differ.
  const std::string log = lvxtest::WriteTempFile("kept-log.txt", {'o', 'l', 'd'});
  // The dynamic loader names on standard error every library the process loads.
  const RunResult run =
      Lumivex({"--info", Q(path)}, {{"LD_DEBUG", "files"}, {"LVX_DEBUG_LOG", Q(log)}});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("skin: models/thing/skin.pcx found\n"), std::string::npos) << run.out;
  ExpectNoWindowLibraryLoaded(run);
  // The skin is looked up, never drawn, so no GL complaint replaces the log.
  EXPECT_EQ(lvxtest::ReadWholeFile(log), (lvxtest::Bytes{'o', 'l', 'd'}));
}

// A job run beside the window neither restarts nor writes the window's log:
// what it would log goes to standard error.
TEST(InfoJobTest, JobsReportOnStandardErrorAndLeaveTheWindowsLogAlone) {
  const lvxtest::Bytes model = lvxtest::ReadWholeFile(LVX_SAMPLES_DIR "/rivet.md2");
  // The entry "../up.md2" is there to provoke a message: the archive reader leaves it out and says
  // so. That is not a failure, so both jobs still exit with 0.
  const std::string pk3 = lvxtest::WriteTempFile(
      "climbing.pk3", lvxtest::BuildZip({{"models/a/tris.md2", model}, {"../up.md2", model}}));
  const std::string log = lvxtest::WriteTempFile("window-log.txt", {'o', 'l', 'd'});
  const QStringList jobs[] = {{"--info", Q(pk3)},
                              {"--render", Q(pk3), "--entry", "models/a/tris.md2", "--out",
                               Q(lvxtest::TempPath("up.png"))}};
  for (const QStringList& job : jobs) {
    SCOPED_TRACE(job.first().toStdString());
    const RunResult run = Lumivex(job, {{"LVX_DEBUG_LOG", Q(log)}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("lumivex: pk3: entry \"../up.md2\" left out"), std::string::npos)
        << run.err;
    EXPECT_EQ(lvxtest::ReadWholeFile(log), (lvxtest::Bytes{'o', 'l', 'd'}));
  }
}

TEST(InfoJobTest, EntriesAndJsonLoadNoWindowPlatformEither) {
  // The skin is a PNG inside a zip. QImage lives in libQt6Gui, which must not be loaded, so the
  // job has to find the skin without decoding it through Qt's image classes.
  const std::string pk3 = lvxtest::WriteTempFile(
      "quiet.pk3",
      lvxtest::BuildZip(
          {{"models/a/tris.md2", lvxtest::TriangleModel().AddSkin("models/a/skin.png").Build()},
           {"models/a/skin.png", lvxtest::EncodePicture(4, 4, lvxtest::PatternPixel, "png")}}));
  const RunResult run = Lumivex({"--info", "--json", Q(pk3), "--entry", "models/a/tris.md2"},
                                {{"LD_DEBUG", "files"}});
  EXPECT_EQ(run.status, 0) << run.err;
  const QJsonArray printed = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).array();
  ASSERT_EQ(printed.size(), 1) << run.out;
  const QJsonArray skins = printed[0].toObject()["skins"].toArray();
  ASSERT_EQ(skins.size(), 1) << run.out;
  EXPECT_TRUE(skins[0].toObject()["found"].toBool()) << run.out;
  ExpectNoWindowLibraryLoaded(run);
}

TEST(InfoJobTest, SaysWhichSkinsAreMissing) {
  const std::string path = ModelWithSkin("bare", false);
  const RunResult run = Lumivex({"--info", Q(path)});
  // A skin that is not there is a fact about the model, not an error: it is printed and the status
  // stays 0.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("skin: models/thing/skin.pcx missing\n"), std::string::npos) << run.out;
}

// Three forms of one square: commands with a triangle list, the list alone, and the list beside
// damaged commands. The triangle count must be 2 in each, and has to come from the list where the
// commands are empty or unusable.
TEST(InfoJobTest, CountsTheTrianglesOfAModelDrawnFromItsTriangleList) {
  auto quad = lvxtest::MD2Builder();
  quad.AddFrame({"base", {{}, {0, 10, 0, 0}, {0, 0, 10, 0}, {0, 10, 10, 0}}});
  // The strip of four vertices makes two triangles, and AddTrianglesOfCommands derives the
  // triangle list from it while the commands still exist.
  quad.AddCommand({false, {{0, 0, 0}, {1, 0, 1}, {0, 1, 2}, {1, 1, 3}}}).AddTrianglesOfCommands();
  auto brokenCommands = quad;
  // Word 4 opens a strip of four, then come s, t and vertex for each, and 0 ends the commands. The
  // last vertex is 7, past the square's four, so the expected output counts no commands and takes
  // its triangles from the list.
  brokenCommands.SetCommandWords({4, 0, 0, 0, 0, 0, 1, 0, 0, 2, 0, 0, 7, 0});
  const std::string strips = lvxtest::WriteTempFile("strips.md2", quad.Build());
  // SetCommandWords changes quad itself, so strips.md2 has to be built and brokenCommands copied
  // before this line.
  const std::string listOnly = lvxtest::WriteTempFile("list.md2", quad.SetCommandWords({}).Build());
  const std::string broken = lvxtest::WriteTempFile("broken.md2", brokenCommands.Build());
  for (const auto& [path, counts] : std::vector<std::pair<std::string, std::string>>{
           {strips, "glcommands: 1\ntriangles: 2\n"},
           {listOnly, "glcommands: 0\ntriangles: 2\n"},
           {broken, "glcommands: 0\ntriangles: 2\n"}}) {
    const RunResult run = Lumivex({"--info", Q(path)});
    EXPECT_EQ(run.status, 0) << path << run.err;
    EXPECT_NE(run.out.find(counts), std::string::npos) << run.out;
  }
}

TEST(InfoJobTest, PrintsArchiveFoldersAndPictureSizes) {
  const auto model = lvxtest::TriangleModel().Build();
  // Of the four entries, three are models. A folder line is printed for a model under models/,
  // with that prefix and the file name removed: models/b/c/z.md2 gives b/c. maps/a/x.md2 gets a
  // model line but no folder line.
  const std::string pak =
      lvxtest::WriteTempFile("game.pak", lvxtest::BuildPak({{"models/a/x.md2", model},
                                                            {"models/b/c/z.md2", model},
                                                            {"models/a/skin.pcx", {1, 2, 3}},
                                                            {"maps/a/x.md2", model}}));
  const std::string bmp =
      lvxtest::WriteTempFile("shot.bmp", lvxtest::BuildBMP(10, 6, lvxtest::PatternPixel));
  const RunResult run = Lumivex({"--info", Q(pak), Q(bmp)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "file: " + pak +
                         "\n"
                         "type: archive\n"
                         "entries: 4\n"
                         "folder: a models/a/x.md2\n"
                         "folder: b/c models/b/c/z.md2\n"
                         "model: models/a/x.md2\n"
                         "model: models/b/c/z.md2\n"
                         "model: maps/a/x.md2\n"
                         "status: ok\n"
                         "file: " +
                         bmp +
                         "\n"
                         "type: picture\n"
                         "size: 10x6\n"
                         "status: ok\n");
}

TEST(InfoJobTest, ZipArchivesAndSkinsBesideTheModelShowWhereTheyLead) {
  const std::string dir = lvxtest::TempPath("beside");
  std::filesystem::create_directories(dir);
  // Names that begin with a dot are looked up beside the model: .skin is found as skin.png, while
  // .gone has no match and does not fail the job.
  lvxtest::WriteWholeFile(dir + "/tris.md2",
                          lvxtest::TriangleModel().AddSkin(".skin").AddSkin(".gone").Build());
  lvxtest::WriteWholeFile(dir + "/skin.png",
                          lvxtest::EncodePicture(4, 4, lvxtest::PatternPixel, "png"));
  // The archive is given four items, but "models/" is a bare folder, so the output counts 3
  // entries. Its skin.png is three bytes and no real picture, yet the status stays ok because the
  // listing does not depend on it.
  const std::string pk3 = lvxtest::WriteTempFile(
      "game.pk3", lvxtest::BuildZip({{"models/", {}},
                                     {"models/a/tris.md2", lvxtest::TriangleModel().Build()},
                                     {"models/a/skin.png", {1, 2, 3}},
                                     {"models/b/c/z.md2", lvxtest::TriangleModel().Build()}}));
  const RunResult run = Lumivex({"--info", Q(dir + "/tris.md2"), Q(pk3)});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("skin: .skin found\nskinfile: " + dir +
                         "/skin.png\nskin: .gone missing\n"
                         "status: ok\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("file: " + pk3 +
                         "\n"
                         "type: archive\n"
                         "entries: 3\n"
                         "folder: a models/a/tris.md2\n"
                         "folder: b/c models/b/c/z.md2\n"
                         "model: models/a/tris.md2\n"
                         "model: models/b/c/z.md2\n"
                         "status: ok\n"),
            std::string::npos)
      << run.out;
}

TEST(InfoJobTest, ZipEntriesLeftOutAreListedWithWhy) {
  // The second and third names are refused, one for its "..", one for its backslash. They do not
  // count towards the single entry and are listed under skipped instead, and the status remains
  // ok.
  const std::string pk3 = lvxtest::WriteTempFile(
      "skipping.pk3", lvxtest::BuildZip({{"models/a/tris.md2", lvxtest::TriangleModel().Build()},
                                         {"../up.md2", {1}},
                                         {"a\\b.pcx", {2}}}));
  const RunResult text = Lumivex({"--info", Q(pk3)});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out, "file: " + pk3 +
                          "\ntype: archive\nentries: 1\nfolder: a models/a/tris.md2\n"
                          "model: models/a/tris.md2\n"
                          "skipped: ../up.md2 (\"..\" in the path)\n"
                          "skipped: a\\b.pcx (backslash in the name)\nstatus: ok\n");
  const RunResult json = Lumivex({"--info", "--json", Q(pk3)});
  const QJsonArray blocks = QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array();
  ASSERT_EQ(blocks.size(), 1) << json.out;
  const QJsonArray skipped = blocks[0].toObject()["skipped"].toArray();
  EXPECT_EQ(skipped,
            (QJsonArray{QJsonObject{{"name", "../up.md2"}, {"reason", "\"..\" in the path"}},
                        QJsonObject{{"name", "a\\b.pcx"}, {"reason", "backslash in the name"}}}))
      << json.out;
}

TEST(InfoJobTest, EntriesOfPakAndPk3ArchivesPrintTheirBlocks) {
  // One skin is named in full, the other by its dot form. The second has to resolve to
  // models/a/body.tga, so the lookup must add the folder and the extension from the archive's own
  // entries.
  const lvxtest::Bytes model =
      lvxtest::TriangleModel().AddSkin("models/a/skin.png").AddSkin(".body").Build();
  const lvxtest::Bytes png = lvxtest::EncodePicture(4, 2, lvxtest::PatternPixel, "png");
  const lvxtest::Bytes tga = lvxtest::BuildTGA(2, 2, lvxtest::PatternPixel);
  const std::string pak = lvxtest::WriteTempFile(
      "entries.pak",
      lvxtest::BuildPak(
          {{"models/a/tris.md2", model}, {"models/a/skin.png", png}, {"models/a/body.tga", tga}}));
  const std::string pk3 =
      lvxtest::WriteTempFile("entries.pk3", lvxtest::BuildZip({{"models/a/tris.md2", model},
                                                               {"models/a/skin.png", png, false},
                                                               {"models/a/body.tga", tga}}));
  for (const std::string& archive : {pak, pk3}) {
    const RunResult run = Lumivex({"--info", Q(archive), "--entry", "models/a/tris.md2", "--entry",
                                   "models/a/skin.png", "--entry", "models/gone.md2"});
    // One entry is missing: the others are still read, and the job fails.
    EXPECT_EQ(run.status, 1) << archive;
    EXPECT_EQ(run.err,
              "lumivex: " + archive + ": models/gone.md2: the archive has no such entry\n");
    // Each block repeats the file line, so a reader can tell which archive an entry belongs to.
    // The entry that does not exist gets a block too, in the order asked for, with its error and a
    // failed status.
    EXPECT_EQ(run.out, "file: " + archive +
                           "\n"
                           "entry: models/a/tris.md2\n"
                           "type: model\n"
                           "name: a\n"
                           "frames: 1\n"
                           "glcommands: 1\n"
                           "triangles: 1\n"
                           "animation: base 0 1\n"
                           "skin: models/a/skin.png found\n"
                           "skinfile: models/a/skin.png\n"
                           "skin: .body found\n"
                           "skinfile: models/a/body.tga\n"
                           "status: ok\n"
                           "file: " +
                           archive +
                           "\n"
                           "entry: models/a/skin.png\n"
                           "type: picture\n"
                           "size: 4x2\n"
                           "status: ok\n"
                           "file: " +
                           archive +
                           "\n"
                           "entry: models/gone.md2\n"
                           "error: the archive has no such entry\n"
                           "status: failed\n");
  }
  // Ninety-nine bytes of value 1 are not a zip. The archive itself fails to open, yet the block
  // still names the entry, and the same reason appears on both streams.
  const std::string broken = lvxtest::WriteTempFile("entries_not_a_zip.pk3", lvxtest::Bytes(99, 1));
  const RunResult run = Lumivex({"--info", Q(broken), "--entry", "models/a/tris.md2"});
  EXPECT_EQ(run.status, 1);
  const std::string why = "Not a valid pk3 (zip) archive: Not a zip archive";
  EXPECT_EQ(run.err, "lumivex: " + broken + ": " + why + "\n");
  EXPECT_EQ(run.out,
            "file: " + broken + "\nentry: models/a/tris.md2\nerror: " + why + "\nstatus: failed\n");
}

TEST(InfoJobTest, JsonHoldsTheFactsOfTheTextFormInArrays) {
  const std::string model = ModelWithSkin("json", true);
  const std::string pak = lvxtest::WriteTempFile(
      "json.pak", lvxtest::BuildPak({{"models/a/x.md2", lvxtest::TriangleModel().Build()},
                                     {"models/a/skin.pcx", {1, 2, 3}}}));
  const std::string bmp =
      lvxtest::WriteTempFile("json.bmp", lvxtest::BuildBMP(10, 6, lvxtest::PatternPixel));
  const std::string gone = lvxtest::TempPath("json-gone.md2");
  // The fourth file does not exist, so the run ends with 1, but its object must still stand in the
  // array after the three good ones.
  const RunResult run = Lumivex({"--info", "--json", Q(model), Q(pak), Q(bmp), Q(gone)});
  EXPECT_EQ(run.status, 1);
  QJsonParseError error;
  const QJsonDocument printed = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
  const std::filesystem::path folder = std::filesystem::path(model).parent_path();
  const std::string skinFile = folder.string() + "/skin.pcx";
  // The paths are spliced into raw strings. fps is null because no animation list lies beside the
  // model and its frame names carry no rate.
  const std::string expected = R"([
    {"file": ")" + model + R"(", "type": "model", "name": ")" +
                               folder.filename().string() + R"(", "frames": 3,
     "glcommands": 1, "triangles": 1,
     "animations": [{"name": "base", "first": 0, "count": 1, "fps": null},
                    {"name": "run", "first": 1, "count": 2, "fps": null},
                    {"name": "<all>", "first": 0, "count": 3, "fps": null}],
     "skins": [{"name": "models/thing/skin.pcx", "label": "skin", "found": true, "skinfile": ")" +
                               skinFile + R"("}],
     "status": "ok"},
    {"file": ")" + pak + R"(", "type": "archive", "entries": 2,
     "folders": [{"folder": "a", "entry": "models/a/x.md2"}], "models": ["models/a/x.md2"],
     "skipped": [], "status": "ok"},
    {"file": ")" + bmp + R"(", "type": "picture", "size": "10x6", "status": "ok"},
    {"file": ")" + gone + R"(", "error": "Error opening file: No such file or directory",
     "status": "failed"}
  ])";
  // Comparing parsed documents ignores the order of keys and the white space, but keeps the order
  // of the arrays.
  EXPECT_EQ(printed, QJsonDocument::fromJson(QByteArray::fromStdString(expected))) << run.out;

  const RunResult entry = Lumivex({"--info", "--json", Q(pak), "--entry", "models/a/x.md2"});
  EXPECT_EQ(entry.status, 0) << entry.err;
  const QJsonDocument one = QJsonDocument::fromJson(QByteArray::fromStdString(entry.out));
  ASSERT_TRUE(one.isArray()) << entry.out;
  ASSERT_EQ(one.array().size(), 1);
  const QJsonObject object = one.array()[0].toObject();
  EXPECT_EQ(object["entry"].toString(), "models/a/x.md2");
  EXPECT_EQ(object["name"].toString(), "a");
  EXPECT_EQ(object["status"].toString(), "ok");
}

TEST(InfoJobTest, AnimationListBesideTheModelIsPrintedWithItsRates) {
  const std::string model = ModelWithSkin("anm", false);
  // Cuts the four characters ".md2" and adds the new ending: tris.md2 becomes tris.anm.
  const std::string list = model.substr(0, model.size() - 4) + ".anm";
  // The bytes spell "die 2 2 5" and "walk 0 1 12": name, first frame, last frame, frames per
  // second. The output gives a count in place of the last frame, so die becomes 2 1 and walk 0 2.
  lvxtest::WriteWholeFile(list, {'d', 'i', 'e', ' ', '2', ' ', '2', ' ', '5', '\n', 'w',
                                 'a', 'l', 'k', ' ', '0', ' ', '1', ' ', '1', '2'});
  const RunResult text = Lumivex({"--info", Q(model)});
  EXPECT_NE(text.out.find("animation: die 2 1\nanimation: walk 0 2\nanimation: <all> 0 3\n"),
            std::string::npos)
      << text.out;
  const RunResult json = Lumivex({"--info", "--json", Q(model)});
  const QJsonObject printed =
      QJsonDocument::fromJson(QByteArray::fromStdString(json.out)).array()[0].toObject();
  // The list replaces the animations taken from the frame names: base and run are gone, the order
  // is the list's, and <all> is added without a rate.
  const QJsonArray animations = printed["animations"].toArray();
  ASSERT_EQ(animations.size(), 3) << json.out;
  EXPECT_EQ(animations[0]["fps"].toDouble(), 5.0);
  EXPECT_EQ(animations[1]["fps"].toDouble(), 12.0);
  EXPECT_TRUE(animations[2]["fps"].isNull());
}

TEST(InfoJobTest, BrokenAndLyingFilesExitOneWithTheLoadersMessage) {
  auto lyingModel = lvxtest::TriangleModel();
  // The header claims 2147483647 frames, the largest signed 32-bit value, in a file that holds
  // one. The loader must reject the claim instead of reading by it.
  lyingModel.SetField(lvxtest::kMD2FrameCount, 0x7FFFFFFF);
  auto badIndex = lvxtest::TriangleModel();
  // A strip of three whose last vertex is 99. Unlike the square in the triangle count test, this
  // model is given no triangle list here to fall back on, and the bad index makes the whole file
  // invalid.
  badIndex.SetCommandWords({3, 0, 0, 0, 0, 0, 1, 0, 0, 99, 0});
  lvxtest::Bytes truncatedPcx =
      lvxtest::BuildPCX(64, 64, lvxtest::Bytes(64 * 64, 200), lvxtest::DistinctPalette());
  // A PCX header takes 128 bytes, so 172 bytes of picture data remain and the palette at the end
  // of the file is gone.
  truncatedPcx.resize(300);
  // An empty message means that the wording is not pinned: the search for the line then matches at
  // once, and the exit status, "error: " and "status: failed" carry the check.
  struct Case {
    std::string name;
    lvxtest::Bytes bytes;
    std::string message;
  };
  // The pak directory case claims a million 64-byte entries behind a bare header, and the second
  // PCX claims 60000 by 60000 pixels with no data, so both sizes have to be checked against the
  // file.
  const std::vector<Case> cases = {
      {"md2_truncated_header.md2", {'I', 'D', 'P', '2', 8, 0}, "Not a valid MD2 File"},
      {"md2_frame_count_lies.md2", lyingModel.Build(), "Not a valid MD2 File"},
      {"md2_vertex_index_out_of_range.md2", badIndex.Build(), "Not a valid MD2 File"},
      {"pak_bad_magic.pak",
       {'P', 'A', 'C', 'X', 0, 0, 0, 0, 0, 0, 0, 0},
       "Not a valid Quake2 Pak file."},
      {"pak_directory_past_end.pak", lvxtest::PakHeader(12, 64 * 1000000), ""},
      {"zip_not_a_zip.pk3", lvxtest::Bytes(200, 'x'), "Not a valid pk3 (zip) archive"},
      {"pcx_truncated.pcx", truncatedPcx, "Could not load Bitmap."},
      {"pcx_size_lies.pcx", lvxtest::PCXHeader(60000, 60000), "Could not load Bitmap."},
      {"bmp_garbage.bmp", {'B', 'M', 1, 2, 3}, "Could not load Bitmap."},
  };
  for (const Case& c : cases) {
    const std::string path = lvxtest::WriteTempFile(c.name, c.bytes);
    const RunResult run = Lumivex({"--info", Q(path)});
    EXPECT_EQ(run.status, 1) << c.name << ": " << run.err;
    // Each message on a line of its own that names the file; the block says why.
    const std::string line = c.message.empty() ? "" : "\nlumivex: " + path + ": " + c.message;
    // The added line break lets the search match the first line of the error stream too, while
    // still requiring the message to begin a line.
    EXPECT_NE(("\n" + run.err).find(line), std::string::npos) << c.name << ": " << run.err;
    EXPECT_NE(run.out.find("error: " + c.message), std::string::npos) << c.name << run.out;
    EXPECT_NE(run.out.find("status: failed"), std::string::npos) << c.name;
    // The same file must not bring --render down either.
    if (c.name.rfind("md2", 0) == 0) {
      const RunResult render =
          Lumivex({"--render", Q(path), "--out", Q(lvxtest::TempPath("x.bmp"))});
      EXPECT_EQ(render.status, 1) << c.name << ": " << render.err;
      EXPECT_NE(("\n" + render.err).find(line), std::string::npos) << c.name << render.err;
    }
  }
  const std::string gone = lvxtest::TempPath("gone.md2");
  const RunResult missing = Lumivex({"--info", Q(gone)});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "lumivex: " + gone + ": Error opening file: No such file or directory\n");
}

TEST(RenderJobTest, DrawsTheSampleIntoAPictureOfTheRequestedSize) {
  const std::string model = LVX_SAMPLES_DIR "/rivet.md2";
  for (const std::string name : {"out.bmp", "out.png"}) {
    const std::string out = lvxtest::TempPath(name);
    const RunResult run = Lumivex({"--render", Q(model), "--out", Q(out), "--size", "96x64",
                                   "--background", "0,0,255", "--anim", "walk", "--frame", "3"});
    ASSERT_EQ(run.status, 0) << run.err;
    QImage picture(Q(out));
    ASSERT_FALSE(picture.isNull()) << name;
    EXPECT_EQ(picture.width(), 96);
    EXPECT_EQ(picture.height(), 64);
    // The conditional expression below picks one of the two counters and the increment applies to
    // it, so together they add up to 96 * 64 = 6144 pixels. More than 3072 must be background.
    int background = 0, other = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        (picture.pixel(x, y) == qRgb(0, 0, 255) ? background : other)++;
    EXPECT_GT(background, 96 * 64 / 2) << name;  // the background colour asked for
    EXPECT_GT(other, 100) << name;               // and the model on it
  }
}

TEST(RenderJobTest, DrawsAModelInsideAnArchiveWithTheSkinsFromThere) {
  const lvxtest::Bytes model = lvxtest::ReadWholeFile(LVX_SAMPLES_DIR "/rivet.md2");
  const lvxtest::Bytes skin = lvxtest::ReadWholeFile(LVX_SAMPLES_DIR "/rivet.pcx");
  const std::string pk3 = lvxtest::WriteTempFile(
      "rivet.pk3",
      lvxtest::BuildZip({{"models/rivet/tris.md2", model}, {"models/rivet/rivet.pcx", skin}}));
  const std::string bare =
      lvxtest::WriteTempFile("bare.pk3", lvxtest::BuildZip({{"models/rivet/tris.md2", model}}));
  int pictures = 0;
  // The counter gives each picture a name of its own. Converting to one pixel format lets QImage's
  // == compare the pixels, whatever format the file was read back in.
  const auto render = [&pictures](const std::string& file, const std::string& entry) {
    const std::string out = lvxtest::TempPath("entry-" + std::to_string(++pictures) + ".png");
    QStringList arguments = {"--render", Q(file), "--out", Q(out), "--size", "96x72"};
    if (!entry.empty()) arguments << "--entry" << Q(entry);
    const RunResult run = Lumivex(arguments);
    EXPECT_EQ(run.status, 0) << file << ": " << run.err;
    return QImage(Q(out)).convertToFormat(QImage::Format_RGB32);
  };
  // The sample's skin lies beside it: the file and both archives draw the same.
  const QImage fromFile = render(LVX_SAMPLES_DIR "/rivet.md2", "");
  // Checked before the comparisons, since two pictures that failed to load are both null and would
  // count as equal.
  ASSERT_FALSE(fromFile.isNull());
  EXPECT_EQ(render(LVX_SAMPLES_DIR "/rivet.pak", "models/rivet/tris.md2"), fromFile);
  EXPECT_EQ(render(pk3, "models/rivet/tris.md2"), fromFile);
  // Without the skin in the archive the model is still drawn, but differently; this shows that the
  // equal pictures above really used the skin.
  const QImage untextured = render(bare, "models/rivet/tris.md2");
  ASSERT_FALSE(untextured.isNull());
  EXPECT_NE(untextured, fromFile);

  const std::string out = lvxtest::TempPath("entry-missing.png");
  const RunResult missing =
      Lumivex({"--render", Q(pk3), "--entry", "models/rivet/gone.md2", "--out", Q(out)});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err,
            "lumivex: " + pk3 + ": models/rivet/gone.md2: the archive has no such entry\n");
  EXPECT_FALSE(std::filesystem::exists(out));
}

// What the model lacks is a usage error that says what it has; the picture
// is not written.
TEST(RenderJobTest, AnimationsAndFramesTheModelLacksAreUsageErrors) {
  const std::string model = ModelWithSkin("posed", false);
  const std::string out = lvxtest::TempPath("posed.bmp");
  const std::string help = " (see lumivex --help)\n";
  // Without --anim, --frame counts through the model's three frames, 0 to 2. With it the count
  // starts at the animation's first frame: run has two, so --frame 2 is refused though the model
  // has a frame 2. The messages use the model's spelling, "run" for RUN and "base" for Base.
  const std::pair<QStringList, std::string> cases[] = {
      {{"--anim", "fly"},
       "lumivex: " + model + " has no animation \"fly\"; its animations are base, run, <all>"},
      {{"--frame", "3"}, "lumivex: --frame 3 is past the end: the model has frames 0 to 2"},
      {{"--anim", "RUN", "--frame", "2"},
       "lumivex: --frame 2 is past the end: \"run\" has frames 0 to 1"},
      {{"--anim", "Base", "--frame", "1"},
       "lumivex: --frame 1 is past the end: \"base\" has only frame 0"},
  };
  for (const auto& [options, line] : cases) {
    SCOPED_TRACE(line);
    const RunResult run = Lumivex(QStringList{"--render", Q(model), "--out", Q(out)} + options);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, line + help);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
  // Names match without regard to case; the last frame of an animation is drawn.
  const RunResult run =
      Lumivex({"--render", Q(model), "--out", Q(out), "--anim", "rUn", "--frame", "1"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(out));
}

TEST(RenderJobTest, APictureThatCannotBeWrittenFailsAndNamesIt) {
  const std::string model = ModelWithSkin("unwritten", false);
  // Nothing here creates the folder, so the picture has nowhere to go. The command line itself is
  // valid, hence status 1 and no hint at --help.
  const std::string out = lvxtest::TempPath("none") + "/a.bmp";
  const RunResult unwritable = Lumivex({"--render", Q(model), "--out", Q(out)});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "lumivex: " + out + ": could not write the picture\n");
}

// The name's extension chooses the format; the file's first bytes show it.
TEST(RenderJobTest, WritesTheFormatTheNameGives) {
  // The TGA start is built with an explicit length because it begins with zero bytes, at which a
  // plain C string would end. shot.JPEG checks that the case of the extension does not matter.
  const std::pair<std::string, std::string> cases[] = {
      {"shot.png", "\x89PNG"}, {"shot.jpg", "\xFF\xD8\xFF"}, {"shot.JPEG", "\xFF\xD8\xFF"},
      {"shot.bmp", "BM"},      {"shot.webp", "RIFF"},        {"shot.tga", std::string("\0\0\2", 3)},
  };
  for (const auto& [name, magic] : cases) {
    SCOPED_TRACE(name);
    const std::string out = lvxtest::TempPath(name);
    const RunResult run = Lumivex({"--render", LVX_SAMPLES_DIR "/rivet.md2", "--out", Q(out),
                                   "--size", "40x30", "--background", "0,0,255"});
    ASSERT_EQ(run.status, 0) << run.err;
    const lvxtest::Bytes bytes = lvxtest::ReadWholeFile(out);
    ASSERT_GE(bytes.size(), magic.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + magic.size()), magic);
    // Qt reads every one of them back at the size asked for, lossless ones exactly.
    const QImage picture(Q(out));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(40, 30));
    // JPEG and WebP are left out because their compression may shift colours; for the others the
    // corner pixel must be the background exactly.
    if (name != "shot.jpg" && name != "shot.JPEG" && name != "shot.webp") {
      EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 255));
    }
  }
  const std::string gif = lvxtest::TempPath("shot.gif");
  const RunResult run = Lumivex({"--render", LVX_SAMPLES_DIR "/rivet.md2", "--out", Q(gif)});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "lumivex: --out " + gif +
                         ": the picture's name must end in .png, .jpg, .jpeg, .bmp, .tga or .webp"
                         " (see lumivex --help)\n");
  EXPECT_FALSE(std::filesystem::exists(gif));
}

// A bad command line says why in one line and points to --help; an archive
// without --entry says how to find its models.
TEST(RenderJobTest, UsageErrorsGiveOneLineAndExitTwo) {
  const std::string model = ModelWithSkin("usage", false);
  const std::string pak = LVX_SAMPLES_DIR "/rivet.pak";
  // Each text is the part between "lumivex: " and the pointer to --help, which the loop adds. 1.5
  // fits neither background form: it is not whole, and as a decimal it is above 1.
  const std::pair<QStringList, std::string> cases[] = {
      {{"--render", Q(model)}, "--render needs --out PICTURE"},
      {{"--info", Q(model), "--out", "z.png"},
       "--out does not apply to --info; it goes with --render or --export"},
      {{"--render", Q(model), "--out", "z.png", "--background", "1.5,0,0"},
       "--background needs R,G,B as three whole numbers 0..255 (like 255,128,0) or three "
       "decimals 0..1 (like 1.0,0.5,0.0)"},
      {{"--render", Q(pak), "--out", "z.png"},
       pak + " is an archive: name a model in it with --entry PATH; lumivex --info " + pak +
           " lists its models"},
  };
  for (const auto& [arguments, why] : cases) {
    const RunResult run = Lumivex(arguments);
    EXPECT_EQ(run.status, 2) << why;
    EXPECT_EQ(run.err, "lumivex: " + why + " (see lumivex --help)\n");
    EXPECT_EQ(run.out, "");
  }
}

TEST(RenderJobTest, AFailedWriteLeavesAnOldPictureWholeAndNoPartOfANewOne) {
  const std::string model = ModelWithSkin("overwritten", true);
  for (const std::string name : {"old.bmp", "old.png"}) {
    // The count of one file at the end holds in the second round only if TempPath returns a new
    // path on each call, since the first round's files are not removed here.
    const std::string folder = lvxtest::TempPath("full-disk");
    std::filesystem::create_directories(folder);
    const lvxtest::Bytes before(100, 'x');
    const std::string old = folder + "/" + name;
    lvxtest::WriteWholeFile(old, before);
    const std::string fresh = folder + "/new-" + name;
    {
      // Stands in for a full disk: a 64x64 picture needs more than the 64 allowed here. The inner
      // block ends the limit before the test goes on to look at the files.
      const lvxtest::FileSizeLimit full(64);
      for (const std::string& out : {old, fresh}) {
        const RunResult run = Lumivex({"--render", Q(model), "--out", Q(out), "--size", "64x64"});
        EXPECT_EQ(run.status, 1) << out;
        EXPECT_EQ(run.err, "lumivex: " + out + ": could not write the picture\n");
      }
    }
    EXPECT_EQ(lvxtest::ReadWholeFile(old), before) << name;
    // Nothing else is left in the folder: no new picture, no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1) << name;
  }
}

TEST(CommandJobsTest, AFifoNamedLikeAModelOrArchiveIsRefusedAtOnce) {
  for (const std::string name : {"fifo.md2", "fifo.pak", "fifo.pk3"}) {
    const std::string fifo = lvxtest::TempPath(name);
    // Opening a FIFO to read normally blocks until a writer appears, and none does here, so a
    // program that opened it without looking at the file type would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string said = fifo + " is not a regular file";
    const RunResult info = Lumivex({"--info", Q(fifo)});
    EXPECT_EQ(info.status, 1);
    EXPECT_NE(info.err.find(said), std::string::npos) << info.err;
    // The two archive names need --entry: without it the run would end as a usage error with
    // status 2, not with the refusal tested here.
    QStringList render = {"--render", Q(fifo), "--out", Q(lvxtest::TempPath("fifo.png"))};
    if (name != "fifo.md2")
      render << "--entry"
             << "models/a/tris.md2";
    const RunResult drawn = Lumivex(render);
    EXPECT_EQ(drawn.status, 1);
    EXPECT_NE(drawn.err.find(said), std::string::npos) << drawn.err;
  }
}

// The share of the picture's pixels that are not the background colour.
double Coverage(const QImage& picture, QRgb background) {
  int covered = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) covered += picture.pixel(x, y) != background;
  // The cast keeps the division from rounding down to 0. The picture must not be empty, since its
  // area is the divisor.
  return static_cast<double>(covered) / (picture.width() * picture.height());
}

// The rectangle of the pixels that are not the background colour.
QRect Extent(const QImage& picture, QRgb background) {
  // Starts as a null rectangle, which the first united pixel replaces; a picture of nothing but
  // background therefore returns an empty one.
  QRect extent;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixel(x, y) != background) extent |= QRect(x, y, 1, 1);
  return extent;
}

// A triangle model whose vertices, as read, lie between translate and
// translate + 10 * scale; drawn from its triangle list instead of a strip
// when asked.
std::string ScaledTriangle(const std::string& name, float scale, float translate,
                           bool triangleList = false) {
  // Vertex coordinates are bytes, here 0 or 10, placed by scale and translate. With 0.01 and -0.05
  // they run from -0.05 to 0.05; with 100 and 20000, from 20000 to 21000.
  lvxtest::MD2TestFrame frame;
  frame.name = "base";
  frame.vertices = {{0, 0, 0, 0}, {0, 10, 0, 0}, {0, 0, 10, 0}};
  for (int axis = 0; axis < 3; ++axis) {
    frame.scale[axis] = scale;
    frame.translate[axis] = translate;
  }
  lvxtest::MD2Builder model;
  // Wound to face the perspective camera, which culls back faces.
  model.AddFrame(frame).AddCommand({false, {{0, 0, 0}, {0, 1, 2}, {1, 0, 1}}});
  // The order matters: the triangle list is derived from the commands, which are then cleared so
  // that the list is what gets drawn.
  if (triangleList) model.AddTrianglesOfCommands().SetCommandWords({});
  return lvxtest::WriteTempFile(name, model.Build());
}

// The model's extent covers 20% to 90% of the picture, with a margin on every
// side and the box's longer side filling most of its side of the picture.
TEST(RenderJobTest, FitFramesAModelOfAnySizeAndOrigin) {
  struct Case {
    std::string model;
    const char* size;
  };
  const Case cases[] = {
      {LVX_SAMPLES_DIR "/rivet.md2", "128x128"},
      {ScaledTriangle("tiny.md2", 0.01f, -0.05f), "128x128"},  // every vertex within 0.1
      {ScaledTriangle("tiny-list.md2", 0.01f, -0.05f, true), "128x128"},
      {ScaledTriangle("far.md2", 100.0f, 20000.0f), "128x96"},
  };
  const QRgb background = qRgb(255, 0, 255);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model + " " + c.size);
    const std::string out = lvxtest::TempPath("fit.png");
    const RunResult run = Lumivex({"--render", Q(c.model), "--out", Q(out), "--size", c.size,
                                   "--background", "255,0,255", "--fit"});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage picture(Q(out));
    ASSERT_FALSE(picture.isNull());
    const QRect extent = Extent(picture, background);
    // The area of the model's bounding rectangle over that of the picture: 100 by 80 pixels in 128
    // by 128 gives 8000 / 16384, about 0.49.
    const double share = static_cast<double>(extent.width()) * extent.height() /
                         (picture.width() * picture.height());
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.9);
    // The picture shrunk by one pixel on each side must still hold the model, so nothing touches
    // the border or is cut off by it.
    EXPECT_TRUE(picture.rect().adjusted(1, 1, -1, -1).contains(extent)) << "no margin";
    EXPECT_GT(std::max(static_cast<double>(extent.width()) / picture.width(),
                       static_cast<double>(extent.height()) / picture.height()),
              0.75);
    // Counts the pixels really drawn, since a few stray ones at the corners could stretch the
    // rectangle above with hardly any model in it.
    EXPECT_GT(Coverage(picture, background), 0.1);
  }
  // Without --fit the tiny model is all but invisible in the viewport's view.
  const std::string out = lvxtest::TempPath("unfit.png");
  const RunResult run = Lumivex({"--render", Q(ScaledTriangle("tiny2.md2", 0.01f, -0.05f)), "--out",
                                 Q(out), "--size", "128x128", "--background", "255,0,255"});
  ASSERT_EQ(run.status, 0) << run.err;
  // Of 128 * 128 = 16384 pixels, at most 163 may differ from the background.
  EXPECT_LT(Coverage(QImage(Q(out)), qRgb(255, 0, 255)), 0.01);
}

// The mean brightness (0..255) of the pixels that are not the background.
double CoveredBrightness(const QImage& picture, QRgb background) {
  double sum = 0.0;
  int covered = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      if (pixel == background) continue;
      sum += (qRed(pixel) + qGreen(pixel) + qBlue(pixel)) / 3.0;
      ++covered;
    }
  // With no covered pixel the result is 0, which avoids a division by zero and makes a lower bound
  // on the brightness fail.
  return covered == 0 ? 0.0 : sum / covered;
}

// A body 16 units across: the window's light at (0, 1, 3) sits inside it.
TEST(RenderJobTest, FitLightsTheModelFromTheCameraAndLooksFromThreeQuarters) {
  const std::string model =
      lvxtest::WriteTempFile("big.md2", lvxtest::TetrahedronModel(false, 320.0f).Build());
  // On black, a pixel left wholly unlit equals the background and is not covered. A black model
  // thus fails the coverage check, a dim one the brightness check.
  const QRgb background = qRgb(0, 0, 0);
  std::vector<QImage> pictures;
  // The first round gives no --view and so takes the default of --fit; its picture is compared
  // with the front view at the end.
  for (const QStringList& view : {QStringList{}, QStringList{"--view", "front"}}) {
    const std::string out = lvxtest::TempPath("lit.png");
    const RunResult run = Lumivex(QStringList{"--render", Q(model), "--out", Q(out), "--size",
                                              "96x96", "--background", "0,0,0", "--fit"} +
                                  view);
    ASSERT_EQ(run.status, 0) << run.err;
    pictures.emplace_back(Q(out));
    EXPECT_GT(Coverage(pictures.back(), background), 0.1) << view.join(" ").toStdString();
    EXPECT_GT(CoveredBrightness(pictures.back(), background), 60.0) << view.join(" ").toStdString();
  }
  EXPECT_NE(pictures[0], pictures[1]) << "three-quarters is not the front";
}

// The frame can come before the event loop runs, while the files named on the
// command line still open; the quit must not be lost then.
TEST(StartupClockTest, PrintsTheTimeToTheFirstFrameAndQuits) {
  const QString model = LVX_SAMPLES_DIR "/rivet.md2";
  for (const QStringList& files : {QStringList{model}, QStringList{model, model, model}}) {
    SCOPED_TRACE(files.size());
    // LVX_STARTUP_TIME makes the program print its time at the first frame and quit by itself, so
    // a run with a window can end without anyone closing it.
    const RunResult run = Lumivex(files, {{"LVX_STARTUP_TIME", "1"}}, Display::Test);
    ASSERT_EQ(run.status, 0) << run.err;
    // One line, once, with a time in it.
    EXPECT_TRUE(
        std::regex_match(run.out, std::regex("first frame: [0-9]+\\.[0-9] ms after start\n")))
        << run.out;
  }
}

// Qt's image plugins (and the libraries they bring) are loaded when a picture
// needs one, not for the first windows' icons.
TEST(StartupClockTest, TheFirstFrameLoadsNoImagePlugin) {
  const RunResult run = Lumivex({LVX_SAMPLES_DIR "/rivet.md2"},
                                {{"LVX_STARTUP_TIME", "1"}, {"LD_DEBUG", "files"}}, Display::Test);
  ASSERT_EQ(run.status, 0) << run.err;
  // As with the jobs, a library known to be loaded shows that the loader reported at all; after
  // that, the folder name of Qt's image plugins must not occur in its output.
  EXPECT_NE(run.err.find("libQt6Widgets"), std::string::npos) << "no loader output";
  EXPECT_EQ(run.err.find("imageformats/"), std::string::npos);
}

}  // namespace
