#pragma once
// The drawing surface of a view: a QWindow of OpenGL surface type that hands
// its exposure, size and input to a client (the view), which draws through its
// CGLContext. It is shown inside a widget by QWidget::createWindowContainer.
// Mouse input reaches the client as the framework's mouse messages, in client
// pixels (device pixels, y downward), with the button and key flags below.
#include <QWindow>
#include <optional>

#include "platform/Point.h"

class QMouseEvent;
class QKeyEvent;
class QWheelEvent;
class QWidget;

// Flags of a mouse message: the buttons held and the keys down after it.
constexpr unsigned MK_LBUTTON = 0x0001;
constexpr unsigned MK_RBUTTON = 0x0002;
constexpr unsigned MK_SHIFT = 0x0004;
constexpr unsigned MK_CONTROL = 0x0008;
constexpr unsigned MK_MBUTTON = 0x0010;

// The keys a client is told of.
constexpr unsigned VK_DELETE = 0x2E;

enum class MouseMessage {
  LButtonDown,
  LButtonUp,
  LButtonDblClk,
  RButtonDown,
  RButtonUp,
  MButtonDown,
  MButtonUp,
  MouseMove,
};

class IGLSurfaceClient {
 public:
  virtual ~IGLSurfaceClient() = default;
  virtual void OnSurfacePaint() = 0;
  virtual void OnSurfaceResize(int width, int height) = 0;
  virtual void OnSurfaceMouse(MouseMessage message, unsigned flags, CPoint point) {
    (void)message;
    (void)flags;
    (void)point;
  }
  // delta: 120 per notch of the wheel, positive when turned away from the user.
  virtual void OnSurfaceWheel(int delta, unsigned flags, CPoint point) {
    (void)delta;
    (void)flags;
    (void)point;
  }
  // Where a context menu is asked for: after every right-button release (at
  // the release's screen point, once the release has been handled), and from
  // the keyboard (Shift+F10, the menu key) with the point (-1, -1).
  virtual void OnSurfaceContextMenu(CPoint screenPoint) { (void)screenPoint; }
  // A key pressed while the surface has the keyboard; false leaves it to others.
  virtual bool OnSurfaceKeyDown(unsigned key) {
    (void)key;
    return false;
  }
};

class CGLSurfaceWindow : public QWindow {
 public:
  explicit CGLSurfaceWindow(IGLSurfaceClient* client);

  void SetClient(IGLSurfaceClient* newClient) { client = newClient; }
  // The widget that shows this window inside a frame; it owns the window.
  // The context-menu keys that reach the widget rather than the window (the
  // frame has the keyboard focus) are handled as the window's own.
  QWidget* CreateContainer();
  // Asks for one paint at the next chance (coalesced); a paint that comes
  // first, for an exposure, answers it.
  void Invalidate();
  // While held, exposures and updates draw nothing: the window's first
  // picture can wait for content that is on its way. Releasing draws what
  // was asked for meanwhile at once; releasing without a hold does nothing.
  void HoldPaints();
  void ReleasePaints();

  // Mouse capture: every mouse message goes to this window, wherever the
  // pointer is, until ReleaseCapture.
  void SetCapture();
  void ReleaseCapture();
  void SetCursorHidden(bool hidden);
  CPoint ClientToScreen(CPoint client) const;
  // Where the pointer is on the screen while a press on this window is being
  // handled (the client point, in device pixels, maps back to the screen only
  // to the nearest pixel at a fractional scale); otherwise ClientToScreen.
  CPoint PressScreenPoint(CPoint client) const;
  // Puts the pointer at a screen point. False where the platform does not let
  // a program move the pointer (Wayland); it then stays where it is.
  bool SetCursorPos(CPoint screen);
  static bool CanWarpCursor();
  // Off by default where CanWarpCursor is false; tests turn it off to drive
  // drags as such a platform sees them.
  void SetCursorWarpAllowed(bool allowed) { cursorWarpAllowed = allowed; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  CPoint ClientPoint(const QPointF& logical) const;
  void SendMouse(MouseMessage message, QMouseEvent* event);
  void Paint();

  IGLSurfaceClient* client;
  // Invalidated since the last paint.
  bool paintPending = false;
  bool paintsHeld = false;
  bool cursorWarpAllowed = CanWarpCursor();
  std::optional<QPoint> pressScreenPoint;
};
