#pragma once
// A real rendering context for tests: one per test program, made current for
// each test and registered as the active view's context through a test hub.
// GLFramebuffer gives a framebuffer of known size whose pixels can be read.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "core/Hub.h"
#include "platform/Framebuffer.h"
#include "platform/GL.h"
#include "platform/GLContext.h"

namespace lvxtest {

// The shared test context (created on first use).
CGLContext& TestContext();
// Called by the test main before the QApplication goes.
void DestroyTestContext();

// Hub whose active view is the test context; counts its calls.
class CTestHub : public CHub {
 public:
  bool MakeActiveViewCurrent() override;
  void ReleaseActiveViewCurrent() override;
  void ApplyActiveTextureQuality(COGLTexture2D* texture) override {
    ++textureQualityCalls;
    lastQualityTexture = texture;
  }
  void BeginProgress(int steps, const std::string& text) override;
  void StepProgress() override { ++progressSteps; }
  void EndProgress() override { ++progressEnds; }
  void UpdateAnimationButtons() override { ++animationButtonUpdates; }
  void SetMainWindowCaption(const std::string& text) override { caption = text; }

  int makeCurrentCalls = 0;
  int textureQualityCalls = 0;
  COGLTexture2D* lastQualityTexture = nullptr;
  int progressRange = -1;
  std::string progressText;
  int progressBegins = 0;
  int progressSteps = 0;
  int progressEnds = 0;
  int animationButtonUpdates = 0;
  std::string caption;
};

// Fixture: the test context is current for the whole test, a CTestHub is
// installed, recorded messages are cleared, and GL errors are drained before.
class GLTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  CTestHub hub;

 private:
  CHub* previousHub = nullptr;
};

// An off-screen colour + depth framebuffer, bound while it lives.
class GLFramebuffer : public CFramebuffer {
 public:
  using CFramebuffer::CFramebuffer;
  // RGB bytes of pixel (x, y), y counted from the bottom.
  std::array<std::uint8_t, 3> Pixel(int x, int y) const;
};

}  // namespace lvxtest
