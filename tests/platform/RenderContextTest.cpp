/*
 * Checks the OpenGL context wrappers and the bitmap font lists against a live GL implementation.
 * GL calls act on whatever context is current, so the tests create a context, make it current,
 * issue their calls and then release it. Creation and making current are asserted rather than
 * expected, because the calls after them mean nothing without a current context. The font test
 * works through RasterXAfter, which reads how far the called lists moved the raster position and
 * so needs no pixels.
 */
#include <gtest/gtest.h>

#include <QOpenGLContext>
#include <cstring>

#include "platform/BitmapFont.h"
#include "platform/GL.h"
#include "platform/GLContext.h"
#include "platform/HeadlessGLContext.h"

namespace {

TEST(GLContextTest, NestedPairsBindOnceAndRestoreWhatWasCurrent) {
  CGLContext outer, inner;
  ASSERT_TRUE(outer.Create());
  ASSERT_TRUE(inner.Create());
  ASSERT_TRUE(outer.MakeCurrent());
  ASSERT_EQ(QOpenGLContext::currentContext(), outer.Context());

  EXPECT_TRUE(inner.MakeCurrent());
  // The second call only raises the nesting count to 2, so the first release below must leave
  // inner current.
  EXPECT_TRUE(inner.MakeCurrent());
  EXPECT_EQ(inner.Nesting(), 2);
  EXPECT_EQ(QOpenGLContext::currentContext(), inner.Context());
  inner.ReleaseCurrent();
  EXPECT_EQ(QOpenGLContext::currentContext(), inner.Context());
  inner.ReleaseCurrent();
  // The outermost release restores the context that was current before.
  EXPECT_EQ(QOpenGLContext::currentContext(), outer.Context());
  inner.ReleaseCurrent();  // unpaired: ignored
  EXPECT_EQ(inner.Nesting(), 0);

  outer.ReleaseCurrent();
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_FALSE(IsGLContextCurrent());
}

// Lists and textures are made once for the whole program: what a context
// made stays shared with the contexts made after it has gone, also when it was
// the first of the process.
TEST(GLContextTest, ListsOutliveTheContextThatMadeThem) {
  GLuint list = 0;
  {
    CGLContext first;
    ASSERT_TRUE(first.Create());
    ASSERT_TRUE(first.MakeCurrent());
    list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    glEndList();
    first.ReleaseCurrent();
  }
  CGLContext later;
  ASSERT_TRUE(later.Create());
  ASSERT_TRUE(later.MakeCurrent());
  EXPECT_TRUE(glIsList(list));
  glDeleteLists(list, 1);
  later.ReleaseCurrent();
}

TEST(GLContextTest, IsACompatibilityContextWithDepth) {
  CGLContext context;
  ASSERT_TRUE(context.Create());
  ASSERT_TRUE(context.MakeCurrent());
  glBegin(GL_POINTS);  // immediate mode must work
  glEnd();
  // A core profile rejects glBegin with GL_INVALID_OPERATION, so an empty error flag here shows
  // the old entry points work.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // A granted format may have more depth bits than requested, hence a lower bound and not an exact
  // value.
  EXPECT_GE(context.Context()->format().depthBufferSize(), 24);
  context.ReleaseCurrent();
}

TEST(HeadlessGLContextTest, DrawsWithoutAnyWindow) {
  CHeadlessGLContext context;
  ASSERT_TRUE(context.Create()) << "EGL surfaceless platform missing";
  ASSERT_TRUE(context.MakeCurrent());
  EXPECT_TRUE(IsGLContextCurrent());
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  ASSERT_NE(version, nullptr);
  GLuint fbo = 0, colour = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 8, 8);
  // There is no window to draw into, so a colour renderbuffer on an own framebuffer object serves
  // as the target.
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glViewport(0, 0, 8, 8);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glColor3f(0, 1, 0);
  glBegin(GL_QUADS);
  // The matrices of the new context are still identity, so corners at -1 and 1 cover the whole 8 x
  // 8 viewport.
  glVertex2f(-1, -1);
  glVertex2f(1, -1);
  glVertex2f(1, 1);
  glVertex2f(-1, 1);
  glEnd();
  unsigned char rgba[4] = {};
  // The array starts zeroed, so a read that delivers nothing fails the check for green.
  glReadPixels(4, 4, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  EXPECT_EQ(rgba[0], 0);
  EXPECT_EQ(rgba[1], 255);
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &fbo);
  context.ReleaseCurrent();
  EXPECT_FALSE(IsGLContextCurrent());
}

// The raster position after drawing text at (5, 5) through the lists.
GLfloat RasterXAfter(const char* text) {
  glRasterPos2i(5, 5);
  // glCallLists adds the base to each byte of the text: 'A' is 65 and calls list 1065. The base
  // must match the 1000 given to CBitmapFontLists.
  glListBase(1000);
  glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);
  GLfloat raster[4];
  glGetFloatv(GL_CURRENT_RASTER_POSITION, raster);
  return raster[0];
}

TEST(BitmapFontTest, ListsDrawGlyphsOnceATextHasNeededThem) {
  CGLContext context;
  ASSERT_TRUE(context.Create());
  ASSERT_TRUE(context.MakeCurrent());
  CBitmapFontLists lists("Arial", 10, 0, 255, 1000);
  ASSERT_TRUE(lists.Reserve());
  EXPECT_TRUE(glIsList(1000 + 'A'));
  EXPECT_TRUE(glIsList(1000 + 254));
  // 255 lists from 1000 on end at 1254, so 1255 lies just outside the reserved range.
  EXPECT_FALSE(glIsList(1000 + 255));

  glViewport(0, 0, 64, 64);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One unit per pixel, so the raster position, which GL reports in window coordinates, reads as 5
  // for an x of 5.
  gluOrtho2D(0, 64, 0, 64);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  EXPECT_FLOAT_EQ(RasterXAfter("AB"), 5.0f);  // reserved, still empty
  GLint alignment = 0;
  // GL starts with an alignment of 4. With 8 set, a Prepare that left its own value or the default
  // behind would show.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
  lists.Prepare("AB");
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  EXPECT_EQ(alignment, 8);
  const GLfloat afterAB = RasterXAfter("AB");
  EXPECT_GT(afterAB, 5.0f + 8.0f);  // two glyphs of a 13-pixel font moved it on
  // C is not in the prepared text, so its list is still empty and moves nothing.
  EXPECT_FLOAT_EQ(RasterXAfter("C"), 5.0f);
  lists.Prepare("AB");  // built once
  EXPECT_FLOAT_EQ(RasterXAfter("AB"), afterAB);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  glDeleteLists(1000, 255);
  context.ReleaseCurrent();
}

}  // namespace
