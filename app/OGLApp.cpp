#include "app/OGLApp.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "app/AppHub.h"
#include "app/ChildFrame.h"
#include "app/MainFrame.h"
#include "app/MenuBar.h"
#include "app/OGLDoc.h"
#include "app/res/CommandTable.h"
#include "app/res/Menus.h"
#include "core/DebugLog.h"
#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/CommandRouter.h"
#include "platform/FileDrop.h"
#include "platform/GLSurfaceWindow.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/ResourceIconStyle.h"
#include "view/OGLView.h"

namespace {
constexpr char kTooFewColours[] =
    "You must run this program with more than 256 colors.  Please change the display setting "
    "and try again.";
constexpr char kOpenGLFailed[] =
    "OpenGL could not be started, so the scene cannot be drawn.\n\nTry the software renderer: "
    "start the program with LIBGL_ALWAYS_SOFTWARE=1 in its environment, or set ForceSWRender=1 "
    "in the [Settings] section of ~/.config/Corvantis/OGL.ini. Otherwise install or update the "
    "graphics driver.";
// How long a refusal box stays where the display cannot paint it.
constexpr int kUnpaintableBoxMilliseconds = 5000;
// How long the scene window's first picture waits for the files named at
// start before it shows the scene as far as it is.
constexpr int kStartPaintHoldMilliseconds = 300;

// A start-up refusal goes to standard error as well, for a terminal or a
// session log; where the box cannot paint, it closes by itself, so the
// program ends rather than waits for a click on nothing.
void RefuseStart(const std::string& text, bool boxCanPaint = true) {
  PrintMessage(text, MB_OK);
  auto refusing = std::make_shared<bool>(true);
  if (!boxCanPaint)
    QTimer::singleShot(kUnpaintableBoxMilliseconds, qApp, [refusing] {
      if (*refusing)
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
  AfxMessageBox(text, MB_OK | MB_ICONSTOP);
  *refusing = false;
}
}  // namespace

COGLApp::COGLApp(int& argc, char** argv, std::vector<std::string> files)
    : CWinApp(argc, argv), startFiles(std::move(files)) {
  QCoreApplication::setOrganizationName(QStringLiteral("Corvantis"));
  QCoreApplication::setApplicationName(QStringLiteral("OGL"));
  // The desktop's menu entry and icon belong to these windows, and windows
  // opened outside a desktop session still show the program's own icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("lumivex"));
  // The style chosen (or the desktop's), loading no image plugin for the
  // first windows' icons.
  if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
    QApplication::setStyle(new CResourceIconStyle(chosen));
  QIcon icon;
  icon.addPixmap(ReadPngPixmap(QStringLiteral(":/icons/48x48/lumivex.png")));
  icon.addPixmap(ReadPngPixmap(QStringLiteral(":/icons/256x256/lumivex.png")));
  QApplication::setWindowIcon(icon);
}

COGLApp::~COGLApp() {
  // No command or update pass may reach the view once its resources are gone:
  // the windows still signal while they are destroyed.
  if (mainFrame) mainFrame->Commands().SetRoute({});
  // The frame releases the view's GL resources before the windows go.
  childFrame.reset();
  SetHub(nullptr);
  mainFrame.reset();
  view.reset();
  document.reset();
}

bool COGLApp::InitInstance() {
  SetProfileNoteWriter(&WriteDebugLog);
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr && screen->depth() <= 8) {
    // Widgets cannot paint on such a display either.
    RefuseStart(kTooFewColours, false);
    return false;
  }
  recentFiles.ReadList();
  mainFrame = std::make_unique<CMainFrame>();
  mainFrame->Commands().Load(CommandTable());
  if (!mainFrame->OnCreate()) return false;
  AddMenus(mainFrame->Window()->menuBar(), MainMenuPopups(), mainFrame->Commands());
  OnFileNew();
  if (!sceneWindowCreated) return false;
  // Commands go to the scene view first, then its document, its frame, the
  // main frame and the application.
  mainFrame->Commands().SetRoute([this] {
    return std::vector<CCmdTarget*>{view.get(), document.get(), childFrame.get(), mainFrame.get(),
                                    this};
  });
  // Files dropped on either window open like files named on the command line.
  const auto openDropped = [this](const std::vector<std::string>& paths) {
    OpenDocumentFiles(paths);
  };
  AcceptFileDrops(mainFrame->Window(), openDropped);
  AcceptFileDrops(childFrame->Window(), openDropped);
  // The scene's first picture is the first start file's, not the empty scene
  // just before it; a slow file shows the scene as far as it is.
  HoldScenePaints();
  QTimer::singleShot(kStartPaintHoldMilliseconds, childFrame->Window(),
                     [this] { ReleaseScenePaints(); });
  // The window takes its size first: a model opened shows the Properties
  // window, which is placed inside the main window's corner; and no message
  // comes before the program is on the screen.
  mainFrame->ShowMaximized();
  // Absolute paths, so models are named after their folder and the recent-file
  // list holds paths that work from anywhere.
  std::vector<std::string> files;
  for (const std::string& file : startFiles)
    files.push_back(std::filesystem::absolute(file).string());
  recentFiles.HoldWrites();
  OpenDocumentFiles(files);
  hub->StartFilesOpened();
  // A frame follows even when no file changed the scene.
  view->Invalidate();
  ReleaseScenePaints();
  return true;
}

void COGLApp::HoldScenePaints() {
  if (CGLSurfaceWindow* surface = view ? view->Surface() : nullptr) surface->HoldPaints();
}

void COGLApp::ReleaseScenePaints() {
  if (CGLSurfaceWindow* surface = view ? view->Surface() : nullptr) surface->ReleasePaints();
}

void COGLApp::OnFileNew() {
  if (sceneWindowCreated) return;
  auto newDocument = std::make_unique<COGLDoc>();
  auto newView = std::make_unique<COGLView>();
  hub = std::make_unique<CAppHub>(newView.get(), mainFrame.get(), &recentFiles);
  SetHub(hub.get());
  auto frame = std::make_unique<CChildFrame>();
  const bool drawing = newView->OnCreate();
  if (!drawing || !frame->Create(mainFrame.get(), newView.get())) {
    SetHub(nullptr);
    // The view fails only where OpenGL does: say so, and what to try.
    if (!drawing) RefuseStart(kOpenGLFailed);
    RefuseStart("Failed to create empty document.");
    return;
  }
  newDocument->AddView(newView.get());
  newView->SetDocument(newDocument.get());
  frame->SetWindowText("Scene");
  document = std::move(newDocument);
  view = std::move(newView);
  childFrame = std::move(frame);
  view->OnInitialUpdate();
  sceneWindowCreated = true;
}

COGLDoc* COGLApp::OpenDocumentFile(const std::string& path) {
  if (!view) return nullptr;
  view->OpenFile(path);
  return document.get();
}

void COGLApp::OpenDocumentFiles(const std::vector<std::string>& paths) {
  if (paths.empty()) return;
  CMessageBatch messages(paths.size(), [this](const std::string& file, const std::string& text) {
    // A box shows over the scene drawn.
    ReleaseScenePaints();
    WriteDebugLog(file + ": " + text + "\n");
  });
  for (const std::string& path : paths) {
    // The windows repaint between files; each loader runs its progress bar.
    if (&path != &paths.front()) ReleaseScenePaints();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    messages.SetSource(path);
    OpenDocumentFile(path);
  }
  messages.ShowGathered();
}

// Asks for further passes only while a model plays, so a still scene costs
// nothing until the next event.
bool COGLApp::OnIdle(long count) {
  const bool more = CWinApp::OnIdle(count);
  if (!view) return more;
  const bool playing = view->DoIdleWork();
  mainFrame->UpdateStatusPanes(view.get());
  // Tools, picks, Clear, Add and Delete all change what it shows, not only drags.
  if (mainFrame->PreviewView() == nullptr) view->UpdateStatusReadout();
  return more || playing;
}

int COGLApp::ExitInstance() {
  recentFiles.WriteList();
  return 0;
}
