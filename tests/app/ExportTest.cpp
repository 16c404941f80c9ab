/*
 * These tests save and print the picture of the scene through the running program's commands and
 * then look at the files, the messages and the state left in the view. The fixture starts the
 * program for each test and gives the view a client area of 640x480; CleanFrame renders the
 * reference that captured pictures are compared with. Dialogs are answered by scripts and message
 * boxes by a preset answer, so both must be in place before the command runs. A test that replaces
 * the print dialog script puts the previous one back.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "app/OGLDoc.h"
#include "app/PictureWriter.h"
#include "core/CommandIds.h"
#include "platform/CommandRouter.h"
#include "platform/MessageBox.h"
#include "platform/PrintInfo.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "tests/support/AppStart.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/TestEnvironment.h"
#include "view/OGLView.h"
#include "view/OGLViewport.h"

namespace {

// A BMP file has 14 bytes of file header and 40 of info header before the pixels of a 24-bit
// picture.
constexpr std::size_t kHeaderBytes = 54;

// The application object is owned here, while view is a borrowed pointer that is valid as long as
// app lives.
class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = lvxtest::StartApp();
    view = app->ActiveView();
    // A fatal failure in SetUp keeps the test body from running, so the tests use view without
    // checking it again.
    ASSERT_NE(view, nullptr);
    SetClientSize(640, 480);
  }

  // Sizes the scene window so that the view's client area is width x height.
  void SetClientSize(int width, int height) {
    QWidget* content = view->Widget();
    QWidget* frame = content->parentWidget();
    while (frame && !qobject_cast<QMdiSubWindow*>(frame)) frame = frame->parentWidget();
    ASSERT_NE(frame, nullptr);
    // The frame is resized by what the content lacks, because its borders and caption are not
    // known here. A 510x430 frame around a 500x400 content becomes 650x510 for a client area of
    // 640x480.
    frame->resize(frame->size() + QSize(width, height) - content->size());
    // The view learns its new size from events, so the wait is on the view's own numbers, which
    // the pictures are made from.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->clientWidth == width && view->clientHeight == height; }));
  }

  // Tests of failing or cancelled commands ignore the result and look at the messages and files
  // instead.
  bool Run(unsigned id) { return app->MainFrame()->Commands().Execute(id); }

  // What the picture must show: the scene alone, one viewport, nothing of the
  // editing aids.
  std::vector<std::uint8_t> CleanFrame() {
    // What is changed below is read first, so that it can be put back. The cast gives null for a
    // viewport of another class, which has no showAxis to turn off.
    COGLViewport* active = view->viewports[view->activeViewport];
    auto* perspective = dynamic_cast<COGLViewport3D*>(active);
    const int count = view->viewportCount;
    const bool grid = active->showGrid;
    const bool axis = perspective && perspective->showAxis;
    COGLObject* selected = view->scene->selected;
    view->viewportCount = 1;
    // The layout has to be computed again after each change of viewportCount, here and at the end;
    // otherwise the active viewport would keep its old share of the window.
    view->UpdateLayout();
    active->showGrid = false;
    if (perspective) perspective->showAxis = false;
    // Written straight into the scene instead of through SetSelection, so the view's selectedItem
    // is not disturbed.
    view->scene->selected = nullptr;
    // The returned value has to go back to RestoreLightMarkers after the rendering, so that the
    // markers return to their earlier state.
    const std::uint32_t markers = view->scene->HideLightMarkers();
    std::vector<std::uint8_t> bits;
    // EXPECT and not ASSERT: a function that returns a value cannot use ASSERT, and the lines that
    // restore the view must run after a failure too.
    EXPECT_TRUE(view->RenderToImage(view->clientWidth, view->clientHeight, bits));
    view->scene->RestoreLightMarkers(markers);
    view->scene->selected = selected;
    active->showGrid = grid;
    if (perspective) perspective->showAxis = axis;
    view->viewportCount = count;
    view->UpdateLayout();
    return bits;
  }

  static std::vector<std::uint8_t> Pixels(const lvxtest::Bytes& file) {
    // Stepping 54 bytes into a shorter file would go past its end; the empty result then differs
    // from the expected picture.
    if (file.size() < kHeaderBytes) return {};
    return {file.begin() + kHeaderBytes, file.end()};
  }

  std::unique_ptr<COGLApp> app;
  COGLView* view = nullptr;
};

TEST_F(ExportTest, SavedPictureIsTheSceneWithoutGridMarkersOrSelection) {
  auto* perspective = dynamic_cast<COGLViewport3D*>(view->viewports[0]);
  ASSERT_NE(perspective, nullptr);
  perspective->showGrid = true;
  perspective->showAxis = true;
  COGLLight* light = view->scene->lights[0];
  view->SetSelection(light);
  // Read back rather than taken to be the light, because the scene's selected object and the
  // view's selectedItem are separate fields; both are checked after the save.
  COGLObject* selectedBefore = view->scene->selected;
  ASSERT_NE(selectedBefore, nullptr);
  // The reference is taken before the command. CleanFrame turns the aids on again, so the save
  // starts with grid, axis, marker and selection showing.
  const std::vector<std::uint8_t> expected = CleanFrame();
  std::vector<std::uint8_t> withAids;
  ASSERT_TRUE(view->RenderToImage(640, 480, withAids));
  ASSERT_NE(withAids, expected);  // the aids do show in the scene

  const std::string path = lvxtest::TempPath("scene.bmp");
  // The scripted dialog answers with the path and records what it was asked, so it must exist
  // before the command runs.
  lvxtest::ScriptedFileDialog dialog(path);
  ASSERT_TRUE(Run(ID_FILE_SAVE_IMAGE));
  ASSERT_EQ(dialog.Asked().size(), 1u);
  EXPECT_FALSE(dialog.Asked()[0].IsOpenDialog());
  EXPECT_EQ(dialog.Asked()[0].DefaultExtension(), "bmp");
  EXPECT_EQ(dialog.Asked()[0].Flags(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(dialog.Asked()[0].Filter(),
            "Image Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|All Files (*.*)|*.*||");

  const lvxtest::Bytes file = lvxtest::ReadWholeFile(path);
  // A row is 640 * 3 = 1920 bytes, a multiple of four, so BMP needs no padding and the file has 54
  // + 921600 bytes. Another width could need padding and break this sum.
  EXPECT_EQ(file.size(), kHeaderBytes + 640 * 3 * 480);
  // No bytes are reordered here, so the file must hold rows and colours in the order in which
  // RenderToImage delivers them.
  EXPECT_EQ(Pixels(file), expected);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
  // Everything is back, and the picture is released after a good save.
  EXPECT_TRUE(perspective->showGrid);
  EXPECT_TRUE(perspective->showAxis);
  EXPECT_TRUE(light->marker->visible);
  EXPECT_EQ(view->scene->selected, selectedBefore);
  EXPECT_EQ(view->selectedItem, light);
  EXPECT_TRUE(view->capturedImage.IsEmpty());
}

TEST_F(ExportTest, AUserHiddenMarkerStaysHidden) {
  COGLLight* light = view->scene->lights[0];
  // A capture that simply turned the markers on afterwards would pass the test above; starting
  // with a hidden one tells the two apart.
  light->marker->visible = false;
  ASSERT_TRUE(view->CaptureImage());
  EXPECT_FALSE(light->marker->visible);
}

TEST_F(ExportTest, FourViewportsSaveTheActiveOneEnlargedAndComeBack) {
  ASSERT_TRUE(Run(ID_VIEW_FOUR_VIEWPORTS));
  // A viewport other than the first is made active, so a capture that fell back to viewport 0
  // would give a different picture.
  view->activeViewport = 2;
  view->viewports[2]->showGrid = false;
  const std::vector<std::uint8_t> expected = CleanFrame();
  ASSERT_TRUE(view->CaptureImage());
  EXPECT_EQ(view->viewportCount, 4);
  EXPECT_EQ(view->activeViewport, 2);
  // The picture has the size of the whole client area and not of the quarter that the viewport
  // takes up on the screen. These are ASSERTs because the pointer arithmetic below relies on the
  // size.
  ASSERT_EQ(view->capturedImage.Width(), 640);
  ASSERT_EQ(view->capturedImage.Height(), 480);
  const std::uint8_t* bits = view->capturedImage.Bits();
  EXPECT_EQ(std::vector<std::uint8_t>(bits, bits + expected.size()), expected);
}

TEST_F(ExportTest, AWindowPartlyOffTheScreenIsCapturedWhole) {
  // Taken while the window is still in its first place; the capture after the move must give the
  // same bytes.
  const std::vector<std::uint8_t> expected = CleanFrame();
  QMainWindow* window = app->MainFrame()->Window();
  window->showNormal();
  window->setGeometry(900, 700, 800, 700);  // most of it past the screen's corner
  QTest::qWait(50);
  ASSERT_TRUE(view->CaptureImage());
  const std::uint8_t* bits = view->capturedImage.Bits();
  // The capture has to hold pixels before a range is built from the pointer.
  ASSERT_NE(bits, nullptr);
  EXPECT_EQ(std::vector<std::uint8_t>(bits, bits + expected.size()), expected);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(ExportTest, FailedSavesSayWhyAndLeaveAnExistingFileAlone) {
  const std::string existing = lvxtest::WriteTempFile("keep.bmp", {'o', 'l', 'd'});
  const std::string folder = lvxtest::TempPath("locked");
  std::filesystem::create_directories(folder);
  const std::string locked = folder + "/keep.bmp";
  lvxtest::WriteWholeFile(locked, {'o', 'l', 'd'});
  // Without write permission on the folder no file can be created or replaced in it, although
  // keep.bmp itself is still writable.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  // Creating a file shows whether the permission bits have an effect, since root is not held back
  // by them.
  const bool asRoot = std::ofstream(folder + "/probe").good();
  struct Case {
    std::string path;
    const char* reason;  // the system's, which comes first
  };
  // The cases fail at different points: a missing folder or /proc refuses to create the file,
  // while Linux's /dev/full can be opened and then fails the write with "No space left on device".
  std::vector<Case> cases = {
      {lvxtest::TempPath("no-such-folder") + "/picture.bmp", "No such file or directory"},
      {lvxtest::TempPath("no-such-folder") + "/picture.png", "No such file or directory"},
      {"/dev/full", "No space left on device"},
      {"/proc/picture.bmp", "No such file or directory"},
  };
  if (!asRoot) cases.push_back({locked, "Permission denied"});  // root writes anywhere
  for (const Case& c : cases) {
    lvxtest::ClearMessages();
    lvxtest::ScriptedFileDialog dialog(c.path);
    Run(ID_FILE_SAVE_IMAGE);
    // Exactly one message is expected, made of the system's reason, a full stop, a line break and
    // the sentence with the path.
    EXPECT_EQ(lvxtest::MessageTexts(),
              std::vector<std::string>{std::string(c.reason) + ".\nThe picture was not saved as " +
                                       c.path + "."})
        << c.path;
  }
  // The permissions come back before the old file is compared, so the folder can be changed and
  // removed again.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  EXPECT_EQ(lvxtest::ReadWholeFile(locked), (lvxtest::Bytes{'o', 'l', 'd'}));

  // A write that fails after the file was opened (no pixels to write) leaves
  // the old file as it was; no system call failed, so there is no reason.
  std::string reason = "unset";
  EXPECT_EQ(WritePictureFile(existing, 1, 1, nullptr, &reason), PictureWrite::WriteFailed);
  // The starting value "unset" shows that the function clears the reason itself when it has none
  // to give.
  EXPECT_EQ(reason, "");
  EXPECT_EQ(lvxtest::ReadWholeFile(existing), (lvxtest::Bytes{'o', 'l', 'd'}));
  // A failed save must not create the missing folder on the way.
  EXPECT_FALSE(std::filesystem::exists(lvxtest::TempPath("no-such-folder")));

  // A cancelled dialog writes nothing and says nothing.
  lvxtest::ClearMessages();
  // An empty optional stands for a dialog closed with Cancel.
  lvxtest::ScriptedFileDialog cancel(std::nullopt);
  Run(ID_FILE_SAVE_IMAGE);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(ExportTest, ANameEndingInPngWritesPng) {
  // The extension in capitals still selects PNG, although the dialog's default extension is bmp.
  const std::string path = lvxtest::TempPath("scene.PNG");
  lvxtest::ScriptedFileDialog dialog(path);
  ASSERT_TRUE(Run(ID_FILE_SAVE_IMAGE));
  // A file that cannot be read gives a null image of size 0x0, so the size check covers a failed
  // load as well.
  QImage image(QString::fromStdString(path), "png");
  EXPECT_EQ(image.size(), QSize(640, 480));
}

TEST_F(ExportTest, PrintingIntoAPdfPutsThePictureOnOnePage) {
  const std::string pdf = lvxtest::TempPath("scene.pdf");
  bool asked = false;
  // The script gets the job's printer in place of the dialog; returning true stands for OK and
  // false for Cancel.
  const PrintDialogScript previous = SetPrintDialogScript([&](QPrinter& printer) {
    asked = true;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  });
  lvxtest::SetMessageAnswer(IDOK);  // print into a file when no printer is installed
  ASSERT_TRUE(Run(ID_FILE_PRINT));
  SetPrintDialogScript(previous);
  EXPECT_TRUE(asked);
  const lvxtest::Bytes bytes = lvxtest::ReadWholeFile(pdf);
  const std::string text(bytes.begin(), bytes.end());
  // Searching backwards from position 0 can match at the start alone, so this tests for a prefix.
  ASSERT_EQ(text.rfind("%PDF", 0), 0u);
  // One page holding one picture of the window's size.
  std::size_t pages = 0;
  // The line break belongs to the pattern: without it the "/Type /Pages" node, which holds the
  // page list, would be counted as a page.
  for (std::size_t at = text.find("/Type /Page\n"); at != std::string::npos;
       at = text.find("/Type /Page\n", at + 1))
    ++pages;
  EXPECT_EQ(pages, 1u);
  EXPECT_NE(text.find("/Width 640"), std::string::npos);
  EXPECT_NE(text.find("/Height 480"), std::string::npos);
  EXPECT_TRUE(view->capturedImage.IsEmpty());  // released when printing ended
}

TEST_F(ExportTest, PrintSetupChoosesThePrinterAndTheChoiceReachesTheNextJob) {
  // The real dialog offers the printers, as a setup, not a print.
  bool offered = false;
  // The dialog call below blocks in its own event loop, so the check is queued first and runs
  // inside that loop, once the dialog is the active modal widget.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    offered = dialog->windowTitle() == "Print Setup" &&
              dialog->findChild<QComboBox*>("printers") != nullptr;
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    offered = offered && buttons && buttons->button(QDialogButtonBox::Ok)->text() == "OK";
    // Rejecting ends the dialog's loop and lets the blocked call return, with false.
    dialog->reject();
  });
  EXPECT_FALSE(RunPrintSetupDialog(app->MainFrame()->Window()));
  EXPECT_TRUE(offered);

  // What the setup chose (a file, landscape A5) is what the next print uses
  // without being asked again.
  const std::string pdf = lvxtest::TempPath("setup.pdf");
  // The page layout outlasts a single CPrintInfo, as the check with a new one below shows, so it
  // is kept here to be put back at the end.
  const QPageLayout before = CPrintInfo().Printer()->pageLayout();
  PrintDialogScript previous = SetPrintDialogScript([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setPageSize(QPageSize(QPageSize::A5));
    return true;
  });
  EXPECT_TRUE(Run(ID_FILE_PRINT_SETUP));
  // This script leaves the printer untouched, so the PDF can come from nothing but the setup. Its
  // predecessor is not stored, because previous already holds the script to restore.
  SetPrintDialogScript([](QPrinter&) { return true; });  // the print dialog: OK as it stands
  lvxtest::SetMessageAnswer(IDOK);
  ASSERT_TRUE(Run(ID_FILE_PRINT));
  const lvxtest::Bytes bytes = lvxtest::ReadWholeFile(pdf);
  ASSERT_EQ(std::string(bytes.begin(), bytes.end()).rfind("%PDF", 0), 0u);
  const CPrintInfo next;
  EXPECT_EQ(next.Printer()->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(next.Printer()->pageLayout().pageSize().id(), QPageSize::A5);
  // Back to the setup the other tests start from.
  SetPrintDialogScript([&](QPrinter& printer) {
    printer.setOutputFileName({});
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPageLayout(before);
    return true;
  });
  // Running the setup once more applies the restoring script to the shared printer; setting the
  // script alone changes nothing.
  Run(ID_FILE_PRINT_SETUP);
  SetPrintDialogScript(previous);
}

TEST_F(ExportTest, ACancelledPrintDialogPrintsNothing) {
  const std::string pdf = lvxtest::TempPath("cancelled.pdf");
  const PrintDialogScript previous = SetPrintDialogScript([&](QPrinter& printer) {
    // The printer is pointed at the file before the script cancels, so a job that went on
    // regardless would leave a file to be found.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return false;
  });
  lvxtest::SetMessageAnswer(IDOK);
  Run(ID_FILE_PRINT);
  SetPrintDialogScript(previous);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

using lvxtest::FileSizeLimit;

TEST_F(ExportTest, ADiskThatFillsUpMidwayLeavesTheOldFileByteForByte) {
  for (const char* name : {"keep.bmp", "keep.png"}) {
    const std::string folder = lvxtest::TempPath("full");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/" + name;
    // The zero and the 0xff byte would show a copy that treats the old content as text.
    const lvxtest::Bytes old = {'o', 'l', 'd', 0, 0xff};
    lvxtest::WriteWholeFile(path, old);
    lvxtest::ClearMessages();
    lvxtest::ScriptedFileDialog dialog(path);
    {
      // The limit of 64 bytes has room for the 54-byte BMP header but not for the pixels. The
      // inner scope ends it before the file is read back and before the next pass writes its own.
      FileSizeLimit limit(64);
      Run(ID_FILE_SAVE_IMAGE);
    }
    EXPECT_EQ(
        lvxtest::MessageTexts(),
        std::vector<std::string>{"File too large.\nThe picture was not saved as " + path + "."})
        << name;
    EXPECT_EQ(lvxtest::ReadWholeFile(path), old) << name;
    // Nor is a half-written temporary file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1)
        << name;
  }
}

TEST_F(ExportTest, WhenThePictureCannotBeMadeNothingIsWrittenOrPrinted) {
  // Just the view's number is changed, not the window, which is enough to make the picture fail.
  view->clientWidth = 0;  // a window with no client area to draw
  const std::string path = lvxtest::TempPath("none.bmp");
  lvxtest::ScriptedFileDialog dialog(path);
  bool printDialogShown = false;
  const PrintDialogScript previous = SetPrintDialogScript([&](QPrinter&) {
    printDialogShown = true;
    return false;
  });
  // Saving, printing and previewing have to stop at the same point with the same single message;
  // for the print commands that is before a dialog or a preview opens.
  for (unsigned id : {ID_FILE_SAVE_IMAGE, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW}) {
    lvxtest::ClearMessages();
    Run(id);
    EXPECT_EQ(lvxtest::MessageTexts(),
              std::vector<std::string>{"The picture of the scene could not be made."})
        << id;
  }
  SetPrintDialogScript(previous);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(printDialogShown);
  EXPECT_EQ(app->MainFrame()->PreviewView(), nullptr);
}

TEST_F(ExportTest, WithoutAPrinterPrintingSaysSoAndACancelPrintsNothing) {
  // With a printer installed the question about a PDF would not be asked, so there is nothing to
  // test.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  bool printDialogShown = false;
  const PrintDialogScript previous = SetPrintDialogScript([&](QPrinter&) {
    printDialogShown = true;
    // Agreeing here would let the job go ahead, so a cancelled question that still led to the
    // dialog would be noticed.
    return true;
  });
  lvxtest::SetMessageAnswer(IDCANCEL);
  Run(ID_FILE_PRINT);
  SetPrintDialogScript(previous);
  ASSERT_EQ(lvxtest::Messages().size(), 1u);
  EXPECT_EQ(lvxtest::Messages()[0].text,
            "No printer is installed. Print the picture into a PDF file instead?");
  EXPECT_FALSE(printDialogShown);
}

TEST_F(ExportTest, APrintJobThatCannotStartSaysSo) {
  // The folder does not exist, so the PDF cannot be opened when the job begins.
  const std::string pdf = lvxtest::TempPath("no-such-folder") + "/scene.pdf";
  const PrintDialogScript previous = SetPrintDialogScript([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    return true;
  });
  lvxtest::SetMessageAnswer(IDOK);  // print into a file when no printer is installed
  Run(ID_FILE_PRINT);
  SetPrintDialogScript(previous);
  // The question about a missing printer may come first, so the last message is the one compared,
  // and there has to be one before back() may be called.
  ASSERT_FALSE(lvxtest::MessageTexts().empty());
  EXPECT_EQ(lvxtest::MessageTexts().back(), "The print job could not be started.");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
