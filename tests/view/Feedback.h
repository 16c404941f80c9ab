/*
 * CaptureFeedback switches the current GL context to feedback, calls the given drawing code, then
 * walks the flat float buffer token by token to build the primitives. A context must be current
 * throughout, and the render mode is GL_RENDER again on return. An overflow or an unknown token
 * adds a test failure; the first gives an empty list, the second the primitives read so far.
 */
#pragma once
// Runs drawing code in GL_FEEDBACK mode and returns the primitives it produced,
// with their vertices in window coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "platform/GL.h"

namespace lvxtest {

struct FeedbackVertex {
  float x, y, z;
};

struct FeedbackPrimitive {
  GLenum token;  // GL_POINT_TOKEN, GL_LINE_TOKEN, GL_POLYGON_TOKEN, ...
  std::vector<FeedbackVertex> vertices;
};

template <class Draw>
std::vector<FeedbackPrimitive> CaptureFeedback(Draw draw, int capacity = 1 << 16) {
  std::vector<GLfloat> buffer(static_cast<size_t>(capacity));
  glFeedbackBuffer(capacity, GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  // Leaving feedback mode returns the number of floats written, negative when they did not fit.
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FeedbackPrimitive> primitives;
  if (used < 0) {
    ADD_FAILURE() << "feedback buffer overflow";
    return primitives;
  }
  auto vertex = [&](GLint& i) {
    FeedbackVertex v{buffer[i], buffer[i + 1], buffer[i + 2]};
    i += 3;
    return v;
  };
  for (GLint i = 0; i < used;) {
    FeedbackPrimitive p{static_cast<GLenum>(buffer[i++]), {}};
    int count = 0;
    switch (p.token) {
      case GL_POINT_TOKEN:
      case GL_BITMAP_TOKEN:
      case GL_DRAW_PIXEL_TOKEN:
      case GL_COPY_PIXEL_TOKEN:
        count = 1;
        break;
      case GL_LINE_TOKEN:
      case GL_LINE_RESET_TOKEN:
        count = 2;
        break;
      case GL_POLYGON_TOKEN:
        // A polygon states its own vertex count: a 3 here means nine floats follow.
        count = static_cast<int>(buffer[i++]);
        break;
      case GL_PASS_THROUGH_TOKEN:
        // The marker's single value is skipped; the primitive is kept without vertices.
        ++i;
        break;
      default:
        ADD_FAILURE() << "unknown feedback token " << p.token;
        return primitives;
    }
    for (int k = 0; k < count; ++k) p.vertices.push_back(vertex(i));
    primitives.push_back(std::move(p));
  }
  return primitives;
}

}  // namespace lvxtest
