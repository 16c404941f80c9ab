#pragma once
// The floor of a frame: what the view's frame hands to the rasterizer,
// captured once in feedback mode (window coordinates and colours of its
// triangles, lines and points), then drawn again from prebuilt vertex arrays
// with glDrawArrays and nothing else: no lighting, texturing, transforms,
// stipple or state changes between them, depth-tested, at the same size.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/GL.h"
#include "view/OGLView.h"

struct CCapturedFrame {
  std::vector<GLfloat> triangles, lines, points;  // x, y, z, r, g, b, a per vertex

  std::size_t TriangleCount() const { return triangles.size() / 21; }
  std::size_t LineCount() const { return lines.size() / 14; }
  std::size_t PointCount() const { return points.size() / 7; }
};

// Runs the view's DrawFrame in feedback mode with the context current.
inline CCapturedFrame CaptureFrame(COGLView* view) {
  constexpr int kVertexFloats = 7;
  CCapturedFrame captured;
  std::vector<GLfloat> buffer(1 << 22);
  GLint used = -1;
  while (used < 0 && buffer.size() <= (std::size_t{1} << 28)) {
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
    glRenderMode(GL_FEEDBACK);
    view->DrawFrame();
    used = glRenderMode(GL_RENDER);  // negative when the buffer overflowed
    if (used < 0) buffer.resize(buffer.size() * 2);
  }
  const auto vertex = [&](GLint at) { return buffer.begin() + at; };
  for (GLint p = 0; p < used;) {
    const auto token = static_cast<GLint>(buffer[p++]);
    if (token == GL_POINT_TOKEN) {
      captured.points.insert(captured.points.end(), vertex(p), vertex(p + kVertexFloats));
      p += kVertexFloats;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      captured.lines.insert(captured.lines.end(), vertex(p), vertex(p + 2 * kVertexFloats));
      p += 2 * kVertexFloats;
    } else if (token == GL_POLYGON_TOKEN) {
      const auto count = static_cast<GLint>(buffer[p++]);
      for (GLint k = 1; k + 1 < count; ++k)  // a fan around the first vertex
        for (const GLint corner : {0, k, k + 1})
          captured.triangles.insert(captured.triangles.end(), vertex(p + corner * kVertexFloats),
                                    vertex(p + (corner + 1) * kVertexFloats));
      p += count * kVertexFloats;
    } else if (token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
               token == GL_COPY_PIXEL_TOKEN) {
      p += kVertexFloats;  // raster positions: text and pictures, not triangles
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      p += 1;
    } else {
      break;
    }
  }
  return captured;
}

// Vertices of one kind from the prebuilt array, chunk at a time (all at once
// for 0).
inline void DrawCaptured(GLenum kind, const std::vector<GLfloat>& vertices, int perVertex,
                         int chunk) {
  const GLsizei total = static_cast<GLsizei>(vertices.size() / 7);
  if (total == 0) return;
  glVertexPointer(3, GL_FLOAT, 7 * sizeof(GLfloat), vertices.data());
  glColorPointer(4, GL_FLOAT, 7 * sizeof(GLfloat), vertices.data() + 3);
  const GLsizei step = chunk > 0 ? chunk / perVertex * perVertex : total;
  for (GLsizei first = 0; first < total; first += step)
    glDrawArrays(kind, first, std::min(step, total - first));
}

// The state the floor draws in, for the lifetime of the scope.
class CFloorState {
 public:
  CFloorState(int width, int height) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LINE_STIPPLE);
    glDisable(GL_BLEND);
    glDisable(GL_FOG);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, width, 0, height, 0, -1);  // window depth 0..1 stays 0..1
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
  }
  ~CFloorState() {
    glPopClientAttrib();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
  }
  CFloorState(const CFloorState&) = delete;
  CFloorState& operator=(const CFloorState&) = delete;
};

// One floor frame: clear, then the triangles, lines and points.
inline void DrawFloorFrame(const CCapturedFrame& frame, int chunk) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawCaptured(GL_TRIANGLES, frame.triangles, 3, chunk);
  DrawCaptured(GL_LINES, frame.lines, 2, chunk);
  DrawCaptured(GL_POINTS, frame.points, 1, chunk);
}
