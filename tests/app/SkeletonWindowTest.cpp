/*
 * Paints a CBlankView's exposed window red and then lets the view draw over it, reading one pixel
 * back before EndPaint.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "app/BlankView.h"
#include "platform/GL.h"

namespace {

TEST(SkeletonWindowTest, ViewClearsItsWindowToBlack) {
  CBlankView view;
  ASSERT_TRUE(view.Context().IsValid());
  QWidget* container = QWidget::createWindowContainer(view.Surface());
  container->resize(200, 150);
  container->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.Surface()));

  ASSERT_TRUE(view.Context().BeginPaint(view.Surface()));
  // Red first, so a black pixel must come from Draw and not from a buffer that started out black.
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  view.Draw();
  unsigned char rgb[3] = {9, 9, 9};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(100, 75, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  view.Context().EndPaint(true);
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[1], 0);
  EXPECT_EQ(rgb[2], 0);
  delete container;
}

}  // namespace
