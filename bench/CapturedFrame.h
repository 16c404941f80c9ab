#pragma once
// The floor of a frame: what the view's frame hands to the rasterizer,
// captured once in feedback mode (window coordinates and colours of its
// triangles, lines, points and text glyphs), then drawn again from prebuilt
// vertex arrays with glDrawArrays and nothing else: no lighting, texturing,
// transforms or state changes between them, depth-tested, at the same size.
// What the rasterizer does per primitive stays: the grid lines the
// orthographic viewports draw dashed are drawn dashed, and each glyph is a
// bitmap from a font list, as the viewports' labels are.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/BitmapFont.h"
#include "platform/GL.h"
#include "view/OGLView.h"

struct CCapturedFrame {
  // x, y, z, r, g, b, a per vertex; glyphs by their raster position
  std::vector<GLfloat> triangles, lines, dashedLines, points, glyphs;

  std::size_t TriangleCount() const { return triangles.size() / 21; }
  std::size_t LineCount() const { return (lines.size() + dashedLines.size()) / 14; }
  std::size_t PointCount() const { return points.size() / 7; }
  std::size_t GlyphCount() const { return glyphs.size() / 7; }
};

// The orthographic viewports' grid, in feedback order: a run of lines of the
// grid's grey, the outline's visible sides, one centre line, the dashed lines
// parallel to it in pairs on either side of it, the other centre line, the
// dashed lines parallel to that. Moves the dashed ones of every such run from
// lines to dashed.
inline void SeparateDashedGridLines(std::vector<GLfloat>& lines, std::vector<GLfloat>& dashed) {
  constexpr int kLineFloats = 14;
  constexpr float kGridGrey = 0.6f;
  const std::size_t count = lines.size() / kLineFloats;
  const auto at = [&](std::size_t i) { return &lines[i * kLineFloats]; };
  const auto grey = [&](std::size_t i) {
    return std::fabs(at(i)[3] - kGridGrey) < 0.01f && std::fabs(at(i)[4] - kGridGrey) < 0.01f &&
           std::fabs(at(i)[5] - kGridGrey) < 0.01f;
  };
  // How far line j's start lies to the side of line i, in pixels.
  const auto offset = [&](std::size_t i, std::size_t j) {
    const GLfloat *a = at(i), *b = at(j);
    const float dx = a[7] - a[0], dy = a[8] - a[1];
    return (dx * (b[1] - a[1]) - dy * (b[0] - a[0])) / std::hypot(dx, dy);
  };
  const auto parallel = [&](std::size_t i, std::size_t j) {
    const GLfloat *a = at(i), *b = at(j);
    const float ax = a[7] - a[0], ay = a[8] - a[1], bx = b[7] - b[0], by = b[8] - b[1];
    return std::fabs(ax * by - ay * bx) <= 0.01f * std::hypot(ax, ay) * std::hypot(bx, by);
  };
  // A centre line: the next two lines lie parallel to it, on either side.
  const auto centre = [&](std::size_t i, std::size_t end) {
    return i + 2 < end && parallel(i, i + 1) && parallel(i, i + 2) &&
           std::fabs(offset(i, i + 1)) > 1.0f &&
           std::fabs(offset(i, i + 1) + offset(i, i + 2)) < 1.0f;
  };
  std::vector<bool> isDashed(count, false);
  for (std::size_t first = 0; first < count;) {
    std::size_t end = first;
    while (end < count && grey(end)) ++end;
    std::size_t along = first;
    while (along < end && !centre(along, end)) ++along;
    for (int half = 0; half < 2 && along < end; ++half) {
      std::size_t i = along + 1;
      for (; i < end && parallel(along, i); ++i) isDashed[i] = true;
      along = i;  // the other centre line
    }
    first = std::max(end, first + 1);
  }
  std::vector<GLfloat> plain;
  for (std::size_t i = 0; i < count; ++i) {
    std::vector<GLfloat>& to = isDashed[i] ? dashed : plain;
    to.insert(to.end(), lines.begin() + i * kLineFloats, lines.begin() + (i + 1) * kLineFloats);
  }
  lines = std::move(plain);
}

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
    } else if (token == GL_BITMAP_TOKEN) {
      captured.glyphs.insert(captured.glyphs.end(), vertex(p), vertex(p + kVertexFloats));
      p += kVertexFloats;
    } else if (token == GL_DRAW_PIXEL_TOKEN || token == GL_COPY_PIXEL_TOKEN) {
      p += kVertexFloats;  // raster positions of pictures
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      p += 1;
    } else {
      break;
    }
  }
  SeparateDashedGridLines(captured.lines, captured.dashedLines);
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

// The glyph the floor draws at each captured glyph position: a capital from
// the viewports' own font, in lists of its own.
class CFloorGlyph {
 public:
  static constexpr unsigned int kBase = 3000;
  static constexpr char kCode = 'X';
  CFloorGlyph() : lists("Arial", 10, 0, 255, kBase) {
    lists.Reserve();
    lists.Prepare(std::string(1, kCode));
  }
  ~CFloorGlyph() { glDeleteLists(kBase, 255); }
  CFloorGlyph(const CFloorGlyph&) = delete;
  CFloorGlyph& operator=(const CFloorGlyph&) = delete;

 private:
  CBitmapFontLists lists;
};

// The glyphs: one raster position and one glCallLists per line of text (the
// glyphs that follow each other on one row), on top, as the labels are.
inline void DrawCapturedGlyphs(const std::vector<GLfloat>& glyphs) {
  const std::size_t count = glyphs.size() / 7;
  if (count == 0) return;
  glDisable(GL_DEPTH_TEST);
  glListBase(CFloorGlyph::kBase);
  for (std::size_t first = 0; first < count;) {
    std::size_t end = first + 1;
    while (end < count && glyphs[end * 7 + 1] == glyphs[first * 7 + 1] &&
           glyphs[end * 7] > glyphs[(end - 1) * 7])
      ++end;
    const GLfloat* at = &glyphs[first * 7];
    glColor4fv(at + 3);
    glRasterPos3f(at[0], at[1], at[2]);
    const std::string text(end - first, CFloorGlyph::kCode);
    glCallLists(static_cast<GLsizei>(text.size()), GL_UNSIGNED_BYTE, text.data());
    first = end;
  }
  glEnable(GL_DEPTH_TEST);
}

// One floor frame: clear, then the triangles, lines, dashed lines, points
// and glyphs; a CFloorGlyph lives in the current context.
inline void DrawFloorFrame(const CCapturedFrame& frame, int chunk) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  DrawCaptured(GL_TRIANGLES, frame.triangles, 3, chunk);
  DrawCaptured(GL_LINES, frame.lines, 2, chunk);
  if (!frame.dashedLines.empty()) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, 0xF0F0);
    DrawCaptured(GL_LINES, frame.dashedLines, 2, chunk);
    glDisable(GL_LINE_STIPPLE);
  }
  DrawCaptured(GL_POINTS, frame.points, 1, chunk);
  DrawCapturedGlyphs(frame.glyphs);
}
