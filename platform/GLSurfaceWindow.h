#pragma once
// The drawing surface of a view: a QWindow of OpenGL surface type that hands
// its exposure, size and input to a client (the view), which draws through its
// CGLContext. It is shown inside a widget by QWidget::createWindowContainer.
#include <QWindow>

class QMouseEvent;
class QKeyEvent;
class QWheelEvent;

class IGLSurfaceClient {
 public:
  virtual ~IGLSurfaceClient() = default;
  virtual void OnSurfacePaint() = 0;
  virtual void OnSurfaceResize(int width, int height) = 0;
  virtual void OnSurfaceMouse(QMouseEvent* event) { (void)event; }
  virtual void OnSurfaceWheel(QWheelEvent* event) { (void)event; }
  virtual void OnSurfaceKey(QKeyEvent* event) { (void)event; }
};

class CGLSurfaceWindow : public QWindow {
 public:
  explicit CGLSurfaceWindow(IGLSurfaceClient* client);

  void SetClient(IGLSurfaceClient* newClient) { client = newClient; }
  // Asks for one paint at the next chance (coalesced).
  void Invalidate() { requestUpdate(); }

 protected:
  bool event(QEvent* event) override;
  void exposeEvent(QExposeEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  IGLSurfaceClient* client;
};
