#pragma once
// Runs drawing code in GL_FEEDBACK mode and returns the primitives it produced.
// CaptureFeedback gives window coordinates under the caller's matrices;
// CaptureWorldFeedback draws under an orthographic view of -range..range on
// every axis with an identity modelview and maps the vertices back to world
// coordinates. Colours and texture coordinates come along.
#include <functional>
#include <vector>

#include "platform/GL.h"

namespace lvxtest {

struct FeedbackVertex {
  float x, y, z;
  float r = 0, g = 0, b = 0, a = 0;  // the vertex colour
  float s = 0, t = 0;                // its texture coordinates
};

struct FeedbackPrimitive {
  GLenum token;  // GL_POINT_TOKEN, GL_LINE_TOKEN, GL_LINE_RESET_TOKEN, GL_POLYGON_TOKEN, ...
  std::vector<FeedbackVertex> vertices;
};

std::vector<FeedbackPrimitive> CaptureFeedback(const std::function<void()>& draw,
                                               int capacity = 1 << 18);

// viewportSize sets the precision: window coordinates are floats of pixels.
std::vector<FeedbackPrimitive> CaptureWorldFeedback(const std::function<void()>& draw, float range,
                                                    int viewportSize = 1000,
                                                    int capacity = 1 << 21);

}  // namespace lvxtest
