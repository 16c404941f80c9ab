#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QUrl>
#include <filesystem>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "assets/OGLPakFile.h"
#include "platform/MessageBox.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/UiDriver.h"
#include "view/OGLView.h"

namespace {

// A model in a folder of its own; with a skin beside it when skinned.
std::string ModelFile(const std::string& folder, bool skinned) {
  // Every model file is called tris.md2, so the folder is what tells them apart in messages.
  const std::string dir = lvxtest::TempPath(folder);
  std::filesystem::create_directories(dir);
  lvxtest::MD2Builder model = lvxtest::TriangleModel();
  if (skinned) {
    // The name stored in the model must match the file written beside it, or the skin would not be
    // found.
    model.AddSkin("skin.pcx");
    lvxtest::WriteWholeFile(dir + "/skin.pcx",
                            lvxtest::BuildPCX(2, 2, {1, 1, 1, 1}, lvxtest::DistinctPalette()));
  }
  const std::string path = dir + "/tris.md2";
  lvxtest::WriteWholeFile(path, model.Build());
  return path;
}

// Whether the program's main window and its scene window are on the screen.
bool ProgramOnScreen() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(window);
    // Hidden windows are listed as well and are passed over; the first visible main window decides
    // the answer.
    if (main == nullptr || !main->isVisible()) continue;
    const auto* scene = main->findChild<QMdiSubWindow*>();
    return scene != nullptr && scene->isVisible();
  }
  return false;
}

// Notes, for every message shown, whether the program was on the screen by then.
class ScreenAtEachMessage {
 public:
  ScreenAtEachMessage() {
    // SetMessageSink hands back the sink it replaces. Calling that one in turn keeps MessageTexts
    // filled and returns the answer the program would have had.
    recorder = SetMessageSink([this](const std::string& text, unsigned type) {
      onScreen.push_back(ProgramOnScreen());
      return recorder(text, type);
    });
  }
  // The lambda holds a pointer to this object, so the former sink must be back before the object
  // is gone.
  ~ScreenAtEachMessage() { SetMessageSink(recorder); }
  std::vector<bool> onScreen;

 private:
  MessageSink recorder;
};

TEST(OpenManyFilesTest, ModelsNamedTogetherOpenIntoTheShownWindowsWithOneMessageAtTheEnd) {
  const std::string bare1 = ModelFile("many/bare1", false);
  const std::string skinned = ModelFile("many/skinned", true);
  const std::string bare2 = ModelFile("many/bare2", false);
  // Declared before the application and so destroyed after it, which covers messages sent while
  // the program ends.
  ScreenAtEachMessage screen;
  auto app = lvxtest::StartApp({bare1, skinned, bare2});
  // A model without textures is still added, so all three count.
  EXPECT_EQ(app->ActiveView()->scene->objects.size(), 3u);
  const std::string missing = "Could not load textures for this model";
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"Opening the files gave these messages:\n\n" + bare1 +
                                     "\n    " + missing + "\n\n" + bare2 + "\n    " + missing});
  // One entry means one message in all, and true means the windows were showing by then.
  EXPECT_EQ(screen.onScreen, std::vector<bool>{true});
  // Each message also went to the log, under its file's name.
  const std::string log = lvxtest::ReadDebugLog();
  EXPECT_NE(log.find(bare1 + ": " + missing), std::string::npos) << log;
  EXPECT_NE(log.find(bare2 + ": " + missing), std::string::npos) << log;
  EXPECT_EQ(log.find(skinned + ": "), std::string::npos) << log;
}

// Folders and other files among them are named in the one message with why
// they were not opened; the model still opens.
TEST(OpenManyFilesTest, FoldersAndOtherFilesNamedTogetherAreSaidNotSkipped) {
  const std::string model = ModelFile("many/skipping", true);
  const std::string folder = lvxtest::TempPath("many/SOMEDIR");
  std::filesystem::create_directories(folder);
  const std::string notes = lvxtest::WriteTempFile("rivet.txt", {'h', 'i'});
  auto app = lvxtest::StartApp({folder, notes, model});
  EXPECT_EQ(app->ActiveView()->scene->objects.size(), 1u);
  const std::string why = "Not a model or archive (.md2, .pak, .pk3), so not opened\n";
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"Opening the files gave these messages:\n\n" + folder +
                                     "\n    " + why + folder + ": Is a folder\n\n" + notes +
                                     "\n    " + why + notes});
  // One such file alone has a box of its own that names it.
  app.reset();
  lvxtest::ClearMessages();
  app = lvxtest::StartApp({notes});
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{why + notes});
}

TEST(OpenManyFilesTest, ASingleFileKeepsItsOwnBoxOverTheShownWindows) {
  const std::string broken = lvxtest::WriteTempFile("single-broken.md2", {'I', 'D', 'P', '2'});
  ScreenAtEachMessage screen;
  auto app = lvxtest::StartApp({broken});
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"Not a valid MD2 File\n" + broken});
  EXPECT_EQ(screen.onScreen, std::vector<bool>{true});
}

TEST(OpenManyFilesTest, FilesDroppedOnEitherWindowOpenThroughTheFileRouting) {
  const std::string model = ModelFile("drop/robot", false);
  const std::string pak = lvxtest::WriteTempFile(
      "drop.pak", lvxtest::BuildPak({{"models/tank/tris.md2", lvxtest::TriangleModel().Build()}}));
  const std::string notes = lvxtest::WriteTempFile("drop-notes.txt", {'h', 'i'});
  auto app = lvxtest::StartApp();
  COGLView* view = app->ActiveView();
  QWidget* mainWindow = app->MainFrame()->Window();
  QWidget* sceneWindow = app->MainFrame()->Window()->findChild<QMdiSubWindow*>();

  // Folders, missing files and other URLs are no files to open.
  const QList<QUrl> noFiles =
      lvxtest::LocalUrls({lvxtest::TempDir(), lvxtest::TempPath("gone.md2")})
      << QUrl(QStringLiteral("https://example.com/tris.md2"));
  EXPECT_FALSE(lvxtest::Drop(mainWindow, noFiles));
  EXPECT_FALSE(lvxtest::Drop(sceneWindow, noFiles));
  EXPECT_TRUE(view->scene->objects.empty());

  lvxtest::ClearMessages();
  EXPECT_TRUE(lvxtest::Drop(mainWindow, lvxtest::LocalUrls({model, pak}) + noFiles));
  ASSERT_EQ(view->scene->objects.size(), 1u);
  ASSERT_NE(view->scene->pakFile, nullptr);
  EXPECT_EQ(view->scene->pakFile->entryCount, 1);
  EXPECT_EQ(app->RecentFiles().Entries().front(), pak);
  // Two files in one drop: the model's message comes gathered.
  ASSERT_EQ(lvxtest::MessageTexts().size(), 1u);
  EXPECT_NE(lvxtest::MessageTexts()[0].find(model), std::string::npos);

  // The routing ignores the text file; the model opens a second time.
  EXPECT_TRUE(lvxtest::Drop(sceneWindow, lvxtest::LocalUrls({notes, model})));
  EXPECT_EQ(view->scene->objects.size(), 2u);

  // A FIFO named like a model is refused at once, with its name.
  const std::string fifo = lvxtest::TempPath("drop-fifo.md2");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  lvxtest::ClearMessages();
  EXPECT_TRUE(lvxtest::Drop(sceneWindow, lvxtest::LocalUrls({fifo})));
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{fifo + " is not a regular file"});
  EXPECT_EQ(view->scene->objects.size(), 2u);
}

}  // namespace
