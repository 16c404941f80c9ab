/*
 * Switches GL into feedback mode around a drawing callback and parses the returned floats into
 * primitives. The world variant sets up a known view, calls the plain capture, restores the
 * matrices and viewport, and then inverts the projection on each vertex.
 */
#include "tests/support/Feedback.h"

#include <gtest/gtest.h>

namespace lvxtest {

std::vector<FeedbackPrimitive> CaptureFeedback(const std::function<void()>& draw, int capacity) {
  // x, y, z, RGBA, STRQ per vertex.
  constexpr int kVertexFloats = 11;
  std::vector<GLfloat> buffer(static_cast<std::size_t>(capacity));
  // GL requires the buffer to be set before feedback mode is entered.
  glFeedbackBuffer(capacity, GL_3D_COLOR_TEXTURE, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  // Leaving the mode returns the number of floats written, or a negative value if they did not
  // fit.
  const GLint used = glRenderMode(GL_RENDER);
  std::vector<FeedbackPrimitive> primitives;
  if (used < 0) {
    ADD_FAILURE() << "feedback buffer overflow";
    return primitives;
  }
  auto vertex = [&](GLint& i) {
    const GLfloat* f = &buffer[i];
    // Steps over all 11 floats although only 9 are kept; the last two texture coordinates are
    // skipped.
    i += kVertexFloats;
    return FeedbackVertex{f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]};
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
        // A polygon stores its vertex count, as a float, right after the token.
        count = static_cast<int>(buffer[i++]);
        break;
      case GL_PASS_THROUGH_TOKEN:
        ++i;
        break;
      default:
        // The length of an unknown record cannot be told, so parsing stops here.
        ADD_FAILURE() << "unknown feedback token " << p.token;
        return primitives;
    }
    for (int k = 0; k < count; ++k) p.vertices.push_back(vertex(i));
    primitives.push_back(std::move(p));
  }
  return primitives;
}

std::vector<FeedbackPrimitive> CaptureWorldFeedback(const std::function<void()>& draw, float range,
                                                    int viewportSize, int capacity) {
  glPushAttrib(GL_VIEWPORT_BIT);
  glViewport(0, 0, viewportSize, viewportSize);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-range, range, -range, range, -range, range);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  std::vector<FeedbackPrimitive> primitives = CaptureFeedback(draw, capacity);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
  const float size = static_cast<float>(viewportSize);
  for (FeedbackPrimitive& p : primitives)
    for (FeedbackVertex& v : p.vertices) {
      // With size 1000 and range 8, window x 750 becomes (1.5 - 1) * 8 = 4.
      v.x = (2.0f * v.x / size - 1.0f) * range;
      v.y = (2.0f * v.y / size - 1.0f) * range;
      // Depth runs the other way: 0 is nearest the viewer, at z = +range.
      v.z = (1.0f - 2.0f * v.z) * range;
    }
  return primitives;
}

}  // namespace lvxtest
