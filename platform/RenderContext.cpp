/*
 * Pairs calls through one counter; a MakeCurrent that returned false left it unchanged and needs
 * no ReleaseCurrent.
 */
#include "platform/RenderContext.h"

bool CRenderContext::MakeCurrent() {
  if (!IsValid()) return false;
  if (nesting++ > 0 || IsHeldByPaint()) return true;
  if (!Bind()) {
    --nesting;
    return false;
  }
  return true;
}

void CRenderContext::ReleaseCurrent() {
  if (nesting == 0) return;
  if (--nesting > 0 || IsHeldByPaint()) return;
  Unbind();
}
