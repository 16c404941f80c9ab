/*
 * Creates a framebuffer object with colour and depth renderbuffers, leaves it bound for drawing
 * and reads the picture back. ReadBGR reads whichever framebuffer is bound at the time, so this
 * one must still be bound when it is called.
 */
#include "platform/Framebuffer.h"

#include "platform/GL.h"

CFramebuffer::CFramebuffer(int width, int height) : width(width), height(height) {
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  complete = width > 0 && height > 0 &&
             glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glViewport(0, 0, width, height);
}

CFramebuffer::~CFramebuffer() {
  // Rebinds the earlier framebuffer first, since deleting a bound one would fall back to
  // framebuffer 0.
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteRenderbuffers(1, &depth);
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &framebuffer);
}

std::vector<std::uint8_t> CFramebuffer::ReadBGR() const {
  // Rounds the row up to a multiple of 4: 5 pixels take 15 bytes, stored as 16.
  const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> bits(rowBytes * static_cast<std::size_t>(height), 0);
  GLint alignment = 4;
  glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
  // The packing must match rowBytes: with an alignment of 8, a 3-pixel row would take 16 bytes
  // instead of 12 and overrun the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_BGR_EXT, GL_UNSIGNED_BYTE, bits.data());
  glPixelStorei(GL_PACK_ALIGNMENT, alignment);
  return bits;
}
