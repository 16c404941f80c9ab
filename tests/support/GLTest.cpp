/*
 * One OpenGL context, built on first use, serves both the fixture and its hub. SetUp makes it
 * current before installing the hub, and TearDown puts the former hub back before releasing it.
 * After DestroyTestContext, another call of TestContext would build a new context.
 */
#include "tests/support/GLTest.h"

#include <memory>

#include "tests/support/TestEnvironment.h"

namespace lvxtest {

namespace {
std::unique_ptr<CGLContext>& SharedContext() {
  static std::unique_ptr<CGLContext> context;
  return context;
}
}  // namespace

CGLContext& TestContext() {
  if (!SharedContext()) {
    SharedContext() = std::make_unique<CGLContext>();
    SharedContext()->Create();
  }
  return *SharedContext();
}

void DestroyTestContext() { SharedContext().reset(); }

bool CTestHub::MakeActiveViewCurrent() {
  ++makeCurrentCalls;
  return TestContext().MakeCurrent();
}

void CTestHub::ReleaseActiveViewCurrent() { TestContext().ReleaseCurrent(); }

void CTestHub::BeginProgress(int steps, const std::string& text) {
  ++progressBegins;
  progressRange = steps;
  progressText = text;
}

void GLTest::SetUp() {
  ASSERT_TRUE(TestContext().IsValid()) << "no OpenGL context (is an X server running?)";
  ASSERT_TRUE(TestContext().MakeCurrent());
  // glGetError hands back one recorded flag per call, so leftovers need a loop; it relies on the
  // context made current above.
  while (glGetError() != GL_NO_ERROR) {
  }
  previousHub = SetHub(&hub);
  ClearMessages();
}

void GLTest::TearDown() {
  SetHub(previousHub);
  TestContext().ReleaseCurrent();
}

std::array<std::uint8_t, 3> GLFramebuffer::Pixel(int x, int y) const {
  std::uint8_t rgba[4] = {0, 0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return {rgba[0], rgba[1], rgba[2]};
}

}  // namespace lvxtest
