// The peer for start-up to the first frame: about the least a Qt Widgets
// program with OpenGL does before its first frame, a window holding one
// OpenGL widget that draws one triangle. Like lumivex with LVX_STARTUP_TIME,
// it prints the time from main to its first frame on the screen and quits.
#include <GL/gl.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace {

class CTriangleWidget : public QOpenGLWidget {
 protected:
  void paintGL() override {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glColor3f(1.0f, 0.5f, 0.0f);
    glVertex2f(-0.5f, -0.5f);
    glVertex2f(0.5f, -0.5f);
    glVertex2f(0.0f, 0.5f);
    glEnd();
  }
};

}  // namespace

int main(int argc, char** argv) {
  const auto start = std::chrono::steady_clock::now();
  QApplication application(argc, argv);
  CTriangleWidget widget;
  widget.resize(640, 480);
  bool reported = false;
  QObject::connect(&widget, &QOpenGLWidget::frameSwapped, [&] {
    if (reported) return;
    reported = true;
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    std::printf("first frame: %.1f ms after start\n", elapsed.count());
    std::fflush(stdout);
    QTimer::singleShot(0, &application, &QApplication::quit);
  });
  widget.show();
  return application.exec();
}
