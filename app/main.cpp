#include "app/OGLApp.h"

int main(int argc, char** argv) {
  COGLApp app(argc, argv);
  return app.Run();
}
