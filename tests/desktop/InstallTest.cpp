/*
 * Installs the build into temporary folders with CMake and examines the result from outside: the
 * list of files, the verdicts of desktop-file-validate and xmllint, the answers of gio, and runs
 * of the installed program. Each test makes its own install and hands its settings to child
 * processes through an environment object, so the test process's own variables stay unchanged. A
 * staged install is expected to hold the plain files only, while a direct one also has the
 * databases that gio reads.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "tests/support/FileBuilders.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"

namespace {

namespace fs = std::filesystem;

// The status is the exit code after a normal exit, -1 when waiting for the program did not succeed
// and -2 when it crashed. The negative values cannot be confused with a real exit code, which is 0
// to 255 on Linux.
struct RunResult {
  int status;
  std::string output;
};

RunResult RunProgram(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
  QProcess process;
  process.setProcessEnvironment(environment);
  // Error output is merged in, so a failure message shows what the tool complained about, and a
  // test for empty output covers both channels.
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, arguments);
  if (!process.waitForFinished(120000)) {
    process.kill();
    // Waits for the killed process to end before the QProcess object is destroyed.
    process.waitForFinished();
    return {-1, "timed out"};
  }
  // The exit code means something only after a normal exit, so the exit status is asked first.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2,
          process.readAll().toStdString()};
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Installs the build into prefix, staged below destdir when that is given.
void Install(const std::string& prefix, const std::string& destdir = {}) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // CMake puts DESTDIR in front of the prefix. An inherited value would send a direct install
  // elsewhere, so it is removed first and set only for a staged one: prefix /usr then lands in
  // destdir/usr.
  environment.remove("DESTDIR");
  if (!destdir.empty()) environment.insert("DESTDIR", Q(destdir));
  const RunResult run =
      RunProgram(LVX_CMAKE, {"--install", LVX_BUILD_DIR, "--prefix", Q(prefix)}, environment);
  ASSERT_EQ(run.status, 0) << run.output;
}

// Paths are relative to root and directories are skipped, so an empty folder does not show up in
// the result. The root must exist, or the iterator throws.
std::set<std::string> FilesBelow(const std::string& root) {
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
  return files;
}

// The keys of a desktop-entry file's first group.
std::map<std::string, std::string> EntryKeys(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> keys;
  std::string line;
  bool inGroup = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') {
      // A second group header ends the reading, so a key of the same name in a later group cannot
      // replace one from the first.
      if (inGroup) break;
      inGroup = true;
      continue;
    }
    // Splits at the first equals sign, so a value may contain more of them: "Exec=a b=c" gives the
    // key Exec with the value "a b=c".
    const auto equals = line.find('=');
    if (inGroup && equals != std::string::npos)
      keys[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return keys;
}

// Paths are relative to the prefix. The staged test compares the whole set, so a file added to or
// dropped from the install rules must be changed here too.
const std::set<std::string> kInstalledFiles = {
    "bin/lumivex",
    "lib/" LVX_MULTIARCH "/lumivex/lumivex-gui.so",
    "lib/" LVX_MULTIARCH "/lumivex/liblumivex-base.so",
    "share/applications/lumivex.desktop",
    "share/icons/hicolor/48x48/apps/lumivex.png",
    "share/icons/hicolor/256x256/apps/lumivex.png",
    "share/icons/hicolor/scalable/apps/lumivex.svg",
    "share/mime/packages/lumivex.xml",
    "share/thumbnailers/lumivex.thumbnailer",
    "share/man/man1/lumivex.1.gz",
    "share/doc/lumivex/copyright",
    "share/doc/lumivex/changelog.gz",
};

TEST(InstallTest, AStagedInstallPutsEveryFileBelowThePrefixAndTheFilesValidate) {
  const std::string stage = lvxtest::TempPath("stage");
  Install("/usr", stage);
  // Nothing outside the prefix, and no database built for a package's files.
  std::set<std::string> expected;
  for (const std::string& file : kInstalledFiles) expected.insert("usr/" + file);
  // Equality catches extra files as well as absent ones; a generated mime.cache, for instance,
  // would fail here.
  EXPECT_EQ(FilesBelow(stage), expected);
  const std::string share = stage + "/usr/share/";

  const std::string entry = share + "applications/lumivex.desktop";
  RunResult run = RunProgram("desktop-file-validate", {Q(entry)});
  EXPECT_EQ(run.status, 0) << run.output;
  // The validator can print warnings and still exit with zero, so silence is required as well.
  EXPECT_EQ(run.output, "");
  // A key absent from the file reads as an empty string from the map, so it fails the comparisons
  // below instead of stopping the test.
  auto keys = EntryKeys(entry);
  EXPECT_EQ(keys["Name"], "Lumivex");
  EXPECT_EQ(keys["Exec"], "lumivex %F");
  EXPECT_EQ(keys["Icon"], "lumivex");
  EXPECT_EQ(keys["Categories"], "Graphics;3DGraphics;");
  EXPECT_EQ(keys["MimeType"],
            "model/x-quake2-md2;application/x-quake2-pak;application/x-quake-pk3;");
  EXPECT_FALSE(keys["Comment"].empty());

  for (const std::string& xml :
       {share + "mime/packages/lumivex.xml", share + "icons/hicolor/scalable/apps/lumivex.svg"}) {
    // With --noout the file is only parsed: this shows that the XML is well formed, not that it
    // follows a schema.
    run = RunProgram("xmllint", {"--noout", Q(xml)});
    EXPECT_EQ(run.status, 0) << xml << ": " << run.output;
  }
  for (int size : {48, 256}) {
    const std::string png = share + "icons/hicolor/" + std::to_string(size) + "x" +
                            std::to_string(size) + "/apps/lumivex.png";
    const QImage icon(Q(png));
    // An image that cannot be loaded has size 0 by 0, so this also catches a missing or damaged
    // file.
    EXPECT_EQ(icon.size(), QSize(size, size)) << png;
    EXPECT_TRUE(icon.hasAlphaChannel());
  }

  keys = EntryKeys(share + "thumbnailers/lumivex.thumbnailer");
  EXPECT_EQ(keys["MimeType"], "model/x-quake2-md2;");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // further arguments may follow.
  EXPECT_EQ(keys["Exec"].rfind("lumivex --render %i --out %o --size %sx%s --fit", 0), 0u)
      << keys["Exec"];
}

// The environment of a desktop session that knows only the system and prefix.
QProcessEnvironment SessionWith(const std::string& prefix) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The user's own data and configuration folders are replaced, so personal file associations
  // cannot affect what gio answers.
  environment.insert("XDG_DATA_HOME", Q(lvxtest::TempPath("empty-data-home")));
  environment.insert("XDG_CONFIG_HOME", Q(lvxtest::TempPath("empty-config-home")));
  // Earlier folders take precedence, so the prefix comes before the system's data. Likewise its
  // bin folder leads PATH, while tools such as gio are still found further on.
  environment.insert("XDG_DATA_DIRS", Q(prefix + "/share:/usr/share"));
  environment.insert("PATH", Q(prefix + "/bin:") + environment.value("PATH"));
  return environment;
}

// A user install builds the file-type database in its prefix; with it on the
// data path, GIO (what GTK file managers and the thumbnail factory ask) names
// the archive types by name alone, and the model and pak by content alone,
// ahead of the system's generic PAK and zip types.
TEST(InstallTest, AUserInstallNamesTheFileTypesByGlobAndByMagic) {
  const std::string prefix = lvxtest::TempPath("prefix");
  Install(prefix);
  ASSERT_TRUE(fs::exists(prefix + "/share/mime/mime.cache"));

  const std::string samples = LVX_SAMPLES_DIR;
  const std::string dir = lvxtest::TempPath("typed");
  fs::create_directories(dir);
  // Contents without a name, and names without the contents.
  fs::copy_file(samples + "/rivet.md2", dir + "/rivet-model");
  fs::copy_file(samples + "/rivet.pak", dir + "/rivet-archive");
  // The three files share a short text that matches no model or archive, so only the name can
  // decide. The capitals in TRIS.MD2 check that case is ignored, and notes, without a telling
  // name, must stay plain text.
  for (const char* name : {"TRIS.MD2", "pak0.pak", "notes"})
    lvxtest::WriteWholeFile(dir + "/" + name, {'h', 'i', '\n'});
  lvxtest::WriteWholeFile(dir + "/pak1.PK3", lvxtest::BuildZip({{"models/a/tris.md2", {1, 2}}}));
  // Same contents as pak1.PK3, so the suffix alone separates the two, and an ordinary zip must
  // keep its generic type.
  lvxtest::WriteWholeFile(dir + "/other.zip", lvxtest::BuildZip({{"models/a/tris.md2", {1, 2}}}));
  const std::pair<std::string, std::string> cases[] = {
      {samples + "/rivet.md2", "model/x-quake2-md2"},
      {samples + "/rivet.pak", "application/x-quake2-pak"},
      {dir + "/rivet-model", "model/x-quake2-md2"},
      {dir + "/rivet-archive", "application/x-quake2-pak"},
      {dir + "/TRIS.MD2", "model/x-quake2-md2"},
      {dir + "/pak0.pak", "application/x-quake2-pak"},
      {dir + "/notes", "text/plain"},
      {dir + "/pak1.PK3", "application/x-quake-pk3"},
      {dir + "/other.zip", "application/zip"},
  };
  const QProcessEnvironment environment = SessionWith(prefix);
  for (const auto& [path, type] : cases) {
    const RunResult run =
        RunProgram("gio", {"info", "--attributes=standard::content-type", Q(path)}, environment);
    // The newline in the searched text marks the end of the type, so a longer type with the same
    // beginning does not match.
    EXPECT_NE(run.output.find("standard::content-type: " + type + "\n"), std::string::npos)
        << path << ":\n"
        << run.output;
  }
}

// A user install also refreshes the prefix's desktop database, so "Open with"
// offers the program for each of its types.
TEST(InstallTest, AUserInstallOffersTheProgramForItsThreeTypes) {
  const std::string prefix = lvxtest::TempPath("open-with-prefix");
  Install(prefix);
  ASSERT_TRUE(fs::exists(prefix + "/share/applications/mimeinfo.cache"));
  for (const char* type :
       {"model/x-quake2-md2", "application/x-quake2-pak", "application/x-quake-pk3"}) {
    const RunResult run = RunProgram("gio", {"mime", type}, SessionWith(prefix));
    EXPECT_EQ(run.status, 0) << run.output;
    // The entry must stand directly below the heading, as the first application listed; others may
    // follow it.
    EXPECT_NE(run.output.find("Registered applications:\n\tlumivex.desktop\n"), std::string::npos)
        << type << ":\n"
        << run.output;
  }
}

// Installed into a prefix whose bin/ takes files, the program still logs in
// the user's state folder. The log gets a line when a pk3 leaves an entry out.
TEST(InstallTest, AnInstalledProgramLogsInTheStateFolderNeverBesideItself) {
  const std::string prefix = lvxtest::TempPath("log-prefix");
  Install(prefix);
  // The archive holds one good model, so there is something to open, and one entry whose path
  // climbs out of the archive, which produces the log line looked for below.
  const std::string pk3 = lvxtest::WriteTempFile(
      "log-climbing.pk3", lvxtest::BuildZip({{"models/a/tris.md2",
                                              lvxtest::ReadWholeFile(LVX_SAMPLES_DIR "/rivet.md2")},
                                             {"../up.md2", {1}}}));
  const std::string stateHome = lvxtest::TempPath("log-state");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // Removed so that a log path inherited from the test run cannot decide where the log goes.
  environment.remove("LVX_DEBUG_LOG");
  environment.insert("XDG_STATE_HOME", Q(stateHome));
  environment.insert("LVX_SETTINGS_FILE", Q(lvxtest::TempPath("log.ini")));
  environment.insert("LVX_STARTUP_TIME", "1");  // quits after the first frame
  const RunResult run = RunProgram(Q(prefix + "/bin/lumivex"), {Q(pk3)}, environment);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_FALSE(fs::exists(prefix + "/bin/log.txt"));
  const lvxtest::Bytes log = lvxtest::ReadWholeFile(stateHome + "/lumivex/log.txt");
  EXPECT_NE(std::string(log.begin(), log.end()).find("\"../up.md2\" left out"), std::string::npos);
}

// The file manager's command, as the thumbnailer entry gives it, run on the
// installed program: the sample gives a picture, a broken model none.
TEST(InstallTest, TheThumbnailerCommandDrawsTheSampleAndRefusesABrokenModel) {
  const std::string prefix = lvxtest::TempPath("thumb-prefix");
  Install(prefix);
  const std::string exec = EntryKeys(prefix + "/share/thumbnailers/lumivex.thumbnailer")["Exec"];
  // Splits the command into words before filling in the paths, so a path with blanks stays one
  // argument. Both size marks in a word are replaced, which turns %sx%s into 128x128.
  auto command = [&](const std::string& input, const std::string& output) {
    QStringList words = Q(exec).split(' ', Qt::SkipEmptyParts);
    for (QString& word : words)
      word.replace("%i", Q(input)).replace("%o", Q(output)).replace("%s", "128");
    return words;
  };
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("PATH", Q(prefix + "/bin:") + environment.value("PATH"));
  // Without DISPLAY, the picture has to be drawn with no X server to turn to.
  environment.remove("DISPLAY");
  environment.insert("LVX_SETTINGS_FILE", Q(lvxtest::TempPath("thumb.ini")));
  environment.insert("LVX_DEBUG_LOG", Q(lvxtest::TempPath("thumb-log.txt")));

  const std::string picture = lvxtest::TempPath("thumbnail.png");
  QStringList words = command(std::string(LVX_SAMPLES_DIR) + "/rivet.md2", picture);
  // The first word is the program's name. It is checked and taken off, because the installed
  // program is started by its full path and the rest are its arguments.
  ASSERT_EQ(words.takeFirst(), "lumivex");
  RunResult run = RunProgram(Q(prefix + "/bin/lumivex"), words, environment);
  EXPECT_EQ(run.status, 0) << run.output;
  const QImage thumbnail(Q(picture));
  ASSERT_EQ(thumbnail.size(), QSize(128, 128));
  EXPECT_NE(thumbnail.pixel(64, 64), thumbnail.pixel(0, 0));  // the model, not only background

  // Begins with the MD2 signature but ends after six bytes, well inside the header.
  const std::string broken = lvxtest::WriteTempFile("broken.md2", {'I', 'D', 'P', '2', 8, 0});
  const std::string none = lvxtest::TempPath("none.png");
  words = command(broken, none);
  words.removeFirst();
  run = RunProgram(Q(prefix + "/bin/lumivex"), words, environment);
  // Exactly 1 is an orderly refusal; a crash would give -2 and a hang -1. No output file may be
  // left behind either.
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_FALSE(fs::exists(none));
}

}  // namespace
