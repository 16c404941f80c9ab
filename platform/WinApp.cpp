#include "platform/WinApp.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "platform/CommandRouter.h"
#include "platform/MessageBox.h"

class CIdleInputFilter : public QObject {
 public:
  explicit CIdleInputFilter(CWinApp* app) : app(app) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::Wheel:
      case QEvent::Expose:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Drop:
      case QEvent::WindowActivate:
      case QEvent::FocusIn:
        app->RequestIdle();
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  CWinApp* app;
};

CWinApp* CWinApp::instance = nullptr;

CWinApp::CWinApp(int& argc, char** argv) {
  // Tests already run inside a QApplication; the program makes its own.
  if (QCoreApplication::instance() == nullptr)
    application = std::make_unique<QApplication>(argc, argv);
  // A QApplication made above has already taken its own options out of argc and argv, so the copy
  // holds what is left.
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i]);
  idleTimer = std::make_unique<QTimer>();
  idleTimer->setTimerType(Qt::PreciseTimer);
  QObject::connect(idleTimer.get(), &QTimer::timeout, [this] { IdleTick(); });
  inputFilter = std::make_unique<CIdleInputFilter>(this);
  QCoreApplication::instance()->installEventFilter(inputFilter.get());
  SetMessagePresenter(&ShowMessageBoxWindow);
  instance = this;
}

CWinApp::~CWinApp() {
  // A QApplication made outside this object may be gone already.
  if (QCoreApplication::instance() != nullptr)
    QCoreApplication::instance()->removeEventFilter(inputFilter.get());
  idleTimer.reset();
  // The boxes need the application; later messages are printed.
  SetMessagePresenter(nullptr);
  if (instance == this) instance = nullptr;
}

// Menus, tool bars and keys show what the commands' update handlers say now.
bool CWinApp::OnIdle(long) {
  CCommandRouter::UpdateAllRouters();
  return false;
}

int CWinApp::IdleInterval() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double rate = screen ? screen->refreshRate() : 60.0;
  // Written as a negated range so that a NaN rate also gives 16 ms. Within it, 60 Hz gives 17 ms
  // and 144 Hz gives 7.
  if (!(rate >= 20.0 && rate <= 500.0)) return 16;
  return std::max(1, static_cast<int>(std::lround(1000.0 / rate)));
}

// The first pass comes once the events waiting now are handled; further ones,
// while OnIdle asks for them, at the display's pace. Otherwise nothing wakes
// the program until the next event.
void CWinApp::RequestIdle() {
  if (!idleTimer->isActive()) {
    idleCount = 0;
    idleTimer->start(0);
  }
}

void CWinApp::IdleTick() {
  ++idlePasses;
  if (!OnIdle(idleCount++))
    idleTimer->stop();
  else if (idleTimer->interval() == 0)
    idleTimer->start(IdleInterval());
}

// QCoreApplication::quit does nothing outside exec(), so a quit asked for
// before the loop is remembered instead of lost.
void CWinApp::Quit() {
  if (looping)
    QCoreApplication::quit();
  else
    quitBeforeLoop = true;
}

int CWinApp::Run() {
  if (!InitInstance()) return ExitInstance() == 0 ? 1 : ExitInstance();
  int code = 0;
  if (!quitBeforeLoop) {
    // Brings the commands up to date once without waiting for input.
    RequestIdle();
    looping = true;
    code = QCoreApplication::exec();
    looping = false;
  }
  const int exitCode = ExitInstance();
  // A nonzero code from the loop wins; otherwise ExitInstance decides.
  return code != 0 ? code : exitCode;
}
