#pragma once
// A compatibility-profile context that needs no display: EGL on Mesa's
// surfaceless platform with a small pbuffer. Drawing goes into framebuffer
// objects of the caller's size.
#include "platform/RenderContext.h"

class CHeadlessGLContext : public CRenderContext {
 public:
  CHeadlessGLContext() = default;
  ~CHeadlessGLContext() override;
  CHeadlessGLContext(const CHeadlessGLContext&) = delete;
  CHeadlessGLContext& operator=(const CHeadlessGLContext&) = delete;

  bool Create();
  bool IsValid() const override { return context != nullptr; }

 protected:
  bool Bind() override;
  void Unbind() override;

 private:
  void* display = nullptr;
  void* config = nullptr;
  void* surface = nullptr;
  void* context = nullptr;
  void* savedContext = nullptr;
  void* savedDraw = nullptr;
  void* savedRead = nullptr;
  void* savedDisplay = nullptr;
};
