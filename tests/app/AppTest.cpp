/*
 * Runs the whole application inside the test process and checks what start files, the File menu,
 * the idle loop and the first painted frames do. A test writes its input under a temporary path,
 * starts the application through the fixture, then looks at the active view's scene, the recent
 * list, the recorded messages or the pixels on the screen. A start file has to be written before
 * Start, which has already dealt with it on return. The pixel checks read the real primary screen,
 * so the windows must be exposed there.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <filesystem>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "assets/OGLPakFile.h"
#include "core/CommandIds.h"
#include "core/Hub.h"
#include "platform/CommandRouter.h"
#include "platform/GLSurfaceWindow.h"
#include "platform/Profile.h"
#include "platform/StatusBar.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/MD2Builder.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/ZipBuilder.h"
#include "ui/OGLProperties.h"
#include "ui/object/OGLObjectPageMain.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "view/OGLView.h"

namespace {

// Starts the program's application object inside the test's QApplication.
class AppTest : public ::testing::Test {
 protected:
  // Hold the returned pointer to the end of the test: the application object is destroyed with it,
  // while the tests keep plain pointers to its view and windows.
  std::unique_ptr<COGLApp> Start(std::vector<std::string> files) {
    return lvxtest::StartApp(std::move(files));
  }

  // The folder is a parameter of its own because an opened model is named after it. It may be
  // nested, as create_directories makes each missing level. No skin is written beside the model,
  // so opening it reports that its textures could not be loaded.
  std::string ModelFile(const std::string& name, const std::string& folder) {
    const std::string dir = lvxtest::TempPath(folder);
    std::filesystem::create_directories(dir);
    const std::string path = dir + "/" + name;
    lvxtest::WriteWholeFile(path, lvxtest::TriangleModel().Build());
    return path;
  }
};

// The two models differ in folder and in the case of their file name, so this also checks that
// ".MD2" is taken like ".md2".
TEST_F(AppTest, FilesOnTheCommandLineOpenInOrder) {
  const std::string first = ModelFile("tris.md2", "alpha");
  const std::string second = ModelFile("TRIS.MD2", "beta");
  // notes.txt is never written; only its path is passed, between the two models, to show that it
  // does not stop the one after it.
  auto app = Start({first, lvxtest::TempPath("notes.txt"), second});
  COGLView* view = app->ActiveView();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->scene->objects.size(), 2u);
  // The expected object name: ".../alpha/tris.md2" gives "alpha".
  auto folderOf = [](const std::string& path) {
    return std::filesystem::path(path).parent_path().filename().string();
  };
  EXPECT_EQ(view->scene->objects[0]->name, folderOf(first));
  EXPECT_EQ(view->scene->objects[1]->name, folderOf(second));
  // The last model opened is the selection; the ".txt" did nothing at all.
  EXPECT_EQ(view->selectedItem, view->scene->objects[1]);
  // The list runs newest first, so the file opened last is at the front.
  EXPECT_EQ(app->RecentFiles().Entries().front(), second);
  // The Properties window that the selection opened lies inside the main window.
  const COGLProperties* properties = app->MainFrame()->m_pPropertiesWnd;
  ASSERT_NE(properties, nullptr);
  EXPECT_TRUE(app->MainFrame()->Window()->frameGeometry().contains(properties->frameGeometry()))
      << properties->frameGeometry().x() << "," << properties->frameGeometry().y();
}

// The colours of the screen's pixels under a widget, as the user sees it.
QSet<QRgb> ScreenColours(const QWidget* widget) {
  // Window 0 stands for the whole screen, so the widget's corner has to be given in global
  // coordinates. Anything lying over the widget is in the shot too.
  const QRect area(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  const QImage shot = QGuiApplication::primaryScreen()
                          ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                          .toImage();
  QSet<QRgb> colours;
  // Goes by the size of the shot, which on a scaled display can differ from the widget's. The mask
  // drops the alpha byte, so a colour to look up here must be masked the same way.
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) colours.insert(shot.pixel(x, y) & 0xffffff);
  return colours;
}

TEST_F(AppTest, AModelOpenedAtStartShowsItsPropertiesPaintedOnTheScreen) {
  auto app = Start({ModelFile("tris.md2", "painted")});
  COGLProperties* properties = app->MainFrame()->m_pPropertiesWnd;
  ASSERT_NE(properties, nullptr);
  // The checks below read the screen, which shows nothing of the window before it is exposed.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(properties));
  EXPECT_EQ(properties->GetWindowText(), "Object Properties");
  QWidget* name = properties->objectSheet->generalPage.GetDlgItem(IDC_OBJECT_NAME);
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->isVisible());
  EXPECT_TRUE(QRect(QPoint(0, 0), properties->size())
                  .contains(QRect(name->mapTo(properties, QPoint(0, 0)), name->size())));
  // The edit's field, its frame and the folder's name in it, not one flat
  // colour where the window lies.
  const QRgb base = name->palette().color(QPalette::Base).rgb() & 0xffffff;
  // Exposed does not yet mean painted, so this polls and takes fresh shots each time until the
  // field's colours are there.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return ScreenColours(name).contains(base) && ScreenColours(name).size() > 4; }));
  EXPECT_GT(ScreenColours(properties).size(), 8);
}

TEST_F(AppTest, AnArchiveInCapitalsOpensAndOnlyOnceANewSceneWindow) {
  const auto pak = lvxtest::BuildPak({{"models/robot/tris.md2", lvxtest::TriangleModel().Build()}});
  const std::string path = lvxtest::WriteTempFile("GAME.PAK", pak);
  auto app = Start({path});
  COGLView* view = app->ActiveView();
  ASSERT_NE(view->scene->pakFile, nullptr);
  EXPECT_EQ(view->scene->pakFile->entryCount, 1);
  // Opening an archive only makes its entries available; the model inside is not added to the
  // scene.
  EXPECT_TRUE(view->scene->objects.empty());
  EXPECT_EQ(app->RecentFiles().Entries().front(), path);

  app->OnFileNew();  // the scene window exists already
  EXPECT_EQ(app->ActiveView(), view);
  EXPECT_FALSE(app->OnIdle(0));  // nothing plays: no more passes are wanted
}

TEST_F(AppTest, TheProgramSleepsWhileNothingChangesAndWakesWhileAModelPlays) {
  const std::string dir = lvxtest::TempPath("idle");
  std::filesystem::create_directories(dir);
  // The extra frames give the animation page something to play.
  lvxtest::WriteWholeFile(dir + "/tris.md2",
                          lvxtest::TriangleModel().AddFrames("walk", 1, 8).Build());
  auto app = Start({dir + "/tris.md2"});
  COGLView* view = app->ActiveView();
  ASSERT_EQ(view->scene->objects.size(), 1u);
  auto* model = dynamic_cast<COGLMD2*>(view->scene->objects[0]);
  ASSERT_NE(model, nullptr);
  QTest::qWait(300);  // the passes after start-up's own events
  // Counts the idle passes made during a wait. qWait keeps the event loop running, so the
  // application can idle as it would in normal use.
  const auto passesOver = [&](int milliseconds) {
    const long before = app->IdlePasses();
    QTest::qWait(milliseconds);
    return app->IdlePasses() - before;
  };
  // One stray pass in a full second is tolerated; a loop that never slept would make far more.
  EXPECT_LE(passesOver(1000), 1);

  COGLObjectPropSheet& sheet = *app->MainFrame()->m_pPropertiesWnd->objectSheet;
  ASSERT_TRUE(sheet.SetActivePage(&sheet.animPage));
  QWidget* play = sheet.animPage.GetDlgItem(IDC_ANIM_PLAY);
  ASSERT_TRUE(play != nullptr && play->isEnabled());
  QTest::mouseClick(play, Qt::LeftButton, {}, QPoint(6, play->height() / 2));
  ASSERT_TRUE(model->animating);
  // Paced to the display, about 60 a second.
  EXPECT_GE(passesOver(500), 10);
  // Either part may read 0 at the moment of the check, so the sum is tested: it is above 0 as soon
  // as one of them has moved on.
  EXPECT_GT(model->framePosition + static_cast<float>(model->currentFrame), 0.0f);

  QWidget* stop = sheet.animPage.GetDlgItem(IDC_ANIM_STOP);
  QTest::mouseClick(stop, Qt::LeftButton, {}, QPoint(6, stop->height() / 2));
  ASSERT_FALSE(model->animating);
  // Lets the passes already under way run out before counting starts.
  QTest::qWait(100);
  EXPECT_LE(passesOver(1000), 1);
}

TEST_F(AppTest, AnArchiveWithEntriesLeftOutSaysSoInTheStatusBar) {
  // One entry is good, one climbs out of the archive with ".." and one has an absolute path. That
  // leaves an entry count of 1 and 2 left out.
  const std::string pk3 = lvxtest::WriteTempFile(
      "left-out.pk3", lvxtest::BuildZip({{"models/a/tris.md2", lvxtest::TriangleModel().Build()},
                                         {"../up.md2", {1}},
                                         {"/abs.md2", {2}}}));
  auto app = Start({pk3});
  EXPECT_EQ(app->ActiveView()->scene->pakFile->entryCount, 1);
  EXPECT_EQ(app->MainFrame()->StatusBar().GetPaneText(0), "2 entries were left out; see the log");
  EXPECT_NE(lvxtest::ReadDebugLog().find("\"../up.md2\" left out"), std::string::npos);
}

// A recent file may have become a FIFO, a folder or nothing since: it is
// refused at once, with the file and why.
TEST_F(AppTest, ARecentFileThatIsNoLongerARegularFileIsRefusedAndNamed) {
  const std::string fifo = lvxtest::TempPath("recent.md2");
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here. Code that
  // opened the file before looking at its kind would hang the test.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string fifoPak = lvxtest::TempPath("recent.pak");
  ASSERT_EQ(::mkfifo(fifoPak.c_str(), 0600), 0);
  const std::string folder = lvxtest::TempPath("folder.md2");
  std::filesystem::create_directories(folder);
  const std::string gone = lvxtest::TempPath("gone.pk3");
  const std::pair<std::string, std::string> cases[] = {
      {fifo, fifo + " is not a regular file"},
      {fifoPak, fifoPak + " is not a regular file"},
      {folder, "Error opening file\n" + folder + ": Is a folder"},
      {gone, "Error opening file\n" + gone + ": No such file or directory"},
  };
  auto app = Start({});
  for (const auto& [path, message] : cases) {
    // The path added last becomes the first entry, the one that ID_FILE_MRU_FILE1 opens.
    app->RecentFiles().Add(path);
    // The comparison below is with the complete list of messages, so those of the case before must
    // go.
    lvxtest::ClearMessages();
    // True means that the command was handled, not that the file was opened.
    EXPECT_TRUE(app->MainFrame()->Commands().Execute(ID_FILE_MRU_FILE1)) << path;
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{message});
    EXPECT_TRUE(app->ActiveView()->scene->objects.empty());
    EXPECT_EQ(app->ActiveView()->scene->pakFile, nullptr);
  }
}

TEST_F(AppTest, AFailedModelAddsNothingAndStaysOutOfTheRecentList) {
  // The right identifier with nothing after it: the file passes for an MD2 by its first four bytes
  // but has no complete header.
  const std::string broken = lvxtest::WriteTempFile("broken.md2", {'I', 'D', 'P', '2'});
  auto app = Start({broken});
  EXPECT_TRUE(app->ActiveView()->scene->objects.empty());
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"Not a valid MD2 File\n" + broken});
  for (const auto& entry : app->RecentFiles().Entries()) EXPECT_NE(entry, broken);
}

// Stands between the scene window and its view from the window's first event
// on: notes, for every paint, the models in the scene and the screen under
// the window once it is drawn.
class CScenePaintRecorder : public QObject, public IGLSurfaceClient {
 public:
  struct Paint {
    std::size_t models;
    QImage shot;
  };
  std::vector<Paint> paints;

  // A filter on the application object sees the events of all its objects, so the recorder can
  // catch a window that does not exist yet. It must therefore be constructed before Start.
  CScenePaintRecorder() { qApp->installEventFilter(this); }
  ~CScenePaintRecorder() override {
    // The tests declare the recorder before the application, so it is destroyed after it. The
    // QPointer is null if the surface has gone by then.
    if (surface) surface->SetClient(view);
  }

  void OnSurfacePaint() override {
    // The view draws first; a shot taken before this call would show the previous frame.
    static_cast<IGLSurfaceClient*>(view)->OnSurfacePaint();
    const QWidget* area = view->Widget();
    const QPoint corner = area->mapToGlobal(QPoint(0, 0));
    paints.push_back({view->scene->objects.size(),
                      QGuiApplication::primaryScreen()
                          ->grabWindow(0, corner.x(), corner.y(), area->width(), area->height())
                          .toImage()});
  }
  void OnSurfaceResize(int width, int height) override {
    static_cast<IGLSurfaceClient*>(view)->OnSurfaceResize(width, height);
  }

 protected:
  // Runs for each event until the active view's surface gets its first one, then takes the view's
  // place as the surface's client and removes itself.
  bool eventFilter(QObject* watched, QEvent*) override {
    COGLView* active = Hub().ActiveView();
    if (surface == nullptr && active != nullptr && watched == active->Surface()) {
      // Set before SetClient, because the paint and resize calls that arrive from then on use view
      // without a check.
      view = active;
      surface = active->Surface();
      surface->SetClient(this);
      qApp->removeEventFilter(this);
    }
    // False lets the event go on to its receiver; the filter only watches.
    return false;
  }

 private:
  COGLView* view = nullptr;
  QPointer<CGLSurfaceWindow> surface;
};

TEST_F(AppTest, TheFirstFrameWithAStartFileShowsTheModelAsLaterFramesDo) {
  const std::string dir = lvxtest::TempPath("first-picture");
  std::filesystem::create_directories(dir);
  auto model = lvxtest::TriangleModel();
  // The model names its skin by a path inside the game, while the file is written next to
  // tris.md2. It must be found there, or the check for no messages below fails.
  model.AddSkin("models/thing/skin.pcx");
  lvxtest::WriteWholeFile(dir + "/tris.md2", model.Build());
  lvxtest::WriteWholeFile(dir + "/skin.pcx", lvxtest::BuildPCX(4, 4, lvxtest::Bytes(16, 7),
                                                               lvxtest::DistinctPalette()));
  CScenePaintRecorder recorder;
  auto app = Start({dir + "/tris.md2"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !recorder.paints.empty(); }));
  EXPECT_EQ(recorder.paints.front().models, 1u);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  QTest::qWait(100);
  // Taken before Invalidate, so that the wait ends only on a paint made after this point.
  const std::size_t before = recorder.paints.size();
  app->ActiveView()->Invalidate();
  ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.paints.size() > before; }));
  const QImage& first = recorder.paints.front().shot;
  ASSERT_FALSE(first.isNull());
  // Compares the pictures pixel by pixel: a first frame without the skin, or drawn at another
  // size, would differ.
  EXPECT_TRUE(first == recorder.paints.back().shot);
}

// A file's message comes over the scene drawn as far as it is, not over an
// unpainted window.
TEST_F(AppTest, AMessageFromAStartFileComesOverTheDrawnScene) {
  CScenePaintRecorder recorder;
  auto app = Start({ModelFile("tris.md2", "no-skin")});
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"Could not load textures for this model"});
  ASSERT_FALSE(recorder.paints.empty());
  // The first paint came before the model was in the scene, so the message found a drawn, still
  // empty, window.
  EXPECT_EQ(recorder.paints.front().models, 0u);
}

// The start files' settings write waits until their first frame is drawn.
TEST_F(AppTest, TheRecentFileListReachesTheSettingsAfterTheFirstFrame) {
  const std::string model = ModelFile("tris.md2", "first-frame");
  auto app = Start({model});
  EXPECT_EQ(app->RecentFiles().Entries().front(), model);
  // Start has returned with the path in the list in memory, but the settings do not hold it yet.
  // The wait below runs the event loop, which lets the frame be drawn and the write follow.
  EXPECT_NE(GetProfileString("Recent File List", "File1"), model);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return GetProfileString("Recent File List", "File1") == model; }));
}

TEST_F(AppTest, TheFileMenuOpensListsRecentFilesAndExits) {
  const std::string model = ModelFile("tris.md2", "menu");
  auto app = Start({model});
  QMenu* file = app->MainFrame()->Window()->menuBar()->actions().value(0)->menu();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->title(), "&File");
  // Stands in for the user opening the menu, without a popup that would wait for input.
  emit file->aboutToShow();
  QStringList texts;
  QAction* recent = nullptr;
  for (QAction* action : file->actions()) {
    // Separators and hidden actions are passed over, so the list compared below is what a user
    // would read.
    if (action->isSeparator() || !action->isVisible()) continue;
    texts << action->text();
    if (action->text().startsWith("&1")) recent = action;
  }
  EXPECT_EQ(texts,
            (QStringList{"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...",
                         "Save Image...", "Export Model...", "&Print...\tCtrl+P", "Print Pre&view",
                         "P&rint Setup...", "&1 " + QString::fromStdString(model), "E&xit"}));
  // The recent entry opens the model a second time.
  ASSERT_NE(recent, nullptr);
  // Opening the same file again adds a second object; it does not replace or reselect the first.
  recent->trigger();
  EXPECT_EQ(app->ActiveView()->scene->objects.size(), 2u);
  // Exit closes the main window.
  file->actions().back()->trigger();
  EXPECT_FALSE(app->MainFrame()->Window()->isVisible());
}

TEST_F(AppTest, RecentPathsShowTheirAmpersandsAndLongOnesAreShortenedInTheMiddle) {
  const std::string ampersand = ModelFile("tris.md2", "R&D");
  // Each folder name has 200 characters, within the usual limit of 255 for one name, while the
  // path as a whole is over 400.
  const std::string longPath =
      ModelFile("tris.md2", std::string(200, 'd') + "/" + std::string(200, 'e'));
  // The ampersand path is opened last and so becomes entry 1; the long one moves to entry 2.
  auto app = Start({longPath, ampersand});
  QMenu* file = app->MainFrame()->Window()->menuBar()->actions().value(0)->menu();
  ASSERT_NE(file, nullptr);
  emit file->aboutToShow();
  // The space in the prefix matters: "&1 " cannot match an entry that starts with "&10".
  auto entry = [&](const QString& prefix) -> QAction* {
    for (QAction* action : file->actions())
      if (action->isVisible() && action->text().startsWith(prefix)) return action;
    return nullptr;
  };
  QAction* first = entry("&1 ");
  QAction* second = entry("&2 ");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // In a menu text a single ampersand marks the shortcut letter, so "R&D" has to be written "R&&D"
  // to show as it is. The status tip has no such marks and keeps the path unchanged.
  EXPECT_EQ(first->text(), "&1 " + QString::fromStdString(ampersand).replace("&", "&&"));
  EXPECT_EQ(first->statusTip(), "Open this file: " + QString::fromStdString(ampersand));
  // The long one keeps its start and its file name, loses its middle, and the
  // prompt still names it whole.
  const QString shortened = second->text();
  EXPECT_LT(shortened.size(), 100);
  EXPECT_TRUE(shortened.startsWith("&2 " + QString::fromStdString(longPath).left(8)))
      << shortened.toStdString();
  EXPECT_TRUE(shortened.endsWith("tris.md2")) << shortened.toStdString();
  // The single ellipsis character, not three dots, marks the part cut out.
  EXPECT_TRUE(shortened.contains(QChar(0x2026)));
  EXPECT_EQ(second->statusTip(), "Open this file: " + QString::fromStdString(longPath));
  EXPECT_LT(file->sizeHint().width(), app->MainFrame()->Window()->screen()->geometry().width() / 2);
}

TEST_F(AppTest, FileOpenAsksForAModelOrArchiveAndOpensTheChoice) {
  const std::string model = ModelFile("tris.md2", "dialog");
  auto app = Start({});
  {
    // No value plays the user pressing Cancel. The block ends this script before the next one is
    // set up.
    lvxtest::ScriptedFileDialog cancel(std::nullopt);
    app->OnFileOpen();
    EXPECT_TRUE(app->ActiveView()->scene->objects.empty());
  }
  lvxtest::ScriptedFileDialog choose(model);
  app->OnFileOpen();
  // One entry only: the cancelled dialog belonged to the earlier script.
  ASSERT_EQ(choose.Asked().size(), 1u);
  const CFileDialog& asked = choose.Asked()[0];
  EXPECT_TRUE(asked.IsOpenDialog());
  EXPECT_EQ(asked.Flags(), OFN_HIDEREADONLY);
  EXPECT_EQ(asked.Filter(),
            "All supported files (*.md2; *.pak; *.pk3)|*.md2; *.pak; *.pk3|"
            "Quake2 Model Files (*.md2)|*.md2|Quake2 Pak Files (*.pak)|*.pak|"
            "Zip Pak Files (*.pk3)|*.pk3|All Files (*.*)|*.*||");
  EXPECT_EQ(app->ActiveView()->scene->objects.size(), 1u);

  // A zip-format archive opens as an archive does.
  const std::string pk3 = lvxtest::WriteTempFile(
      "game.pk3", lvxtest::BuildZip({{"models/robot/tris.md2", lvxtest::TriangleModel().Build()}}));
  // Opening the model above, which has no skin, left a message; without this the check for none at
  // the end would fail.
  lvxtest::ClearMessages();
  lvxtest::ScriptedFileDialog choosePk3(pk3);
  app->OnFileOpen();
  ASSERT_NE(app->ActiveView()->scene->pakFile, nullptr);
  EXPECT_EQ(app->ActiveView()->scene->pakFile->path, pk3);
  // The entry is looked up by its full path within the archive, not by its file name alone.
  EXPECT_NE(app->ActiveView()->scene->pakFile->FindEntry("models/robot/tris.md2"), nullptr);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

}  // namespace
