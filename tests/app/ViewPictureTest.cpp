// The view's picture follows what the controls change: after Stop or Single
// Step the screen shows the pose the model has now, not the last one played,
// and going still changes nothing it shows.
#include <QTest>
#include <cstdlib>
#include <cstring>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/GL.h"
#include "platform/GLContext.h"
#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/support/Sanitizer.h"
#include "tests/support/ShownPicture.h"
#include "ui/object/OGLObjectPropSheet.h"

namespace lvxtest {
namespace {

class ViewPictureTest : public FloatingWindowsTest {
 protected:
  void Press(CPropertyPage& page, int id) {
    QWidget* control = page.GetDlgItem(id);
    ASSERT_TRUE(control != nullptr && control->isEnabled()) << id;
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
  }
  // A frame drawn now, as the screen shows it.
  QImage FreshPicture() {
    view->OnDraw();
    return ShownPicture(*view);
  }
};

TEST_F(ViewPictureTest, StopAndSingleStepShowTheFirstFrameAtOnce) {
  app->OpenDocumentFile(LVX_SAMPLES_DIR "/rivet.md2");
  auto* model = dynamic_cast<COGLMD2*>(view->scene->objects.front());
  ASSERT_NE(model, nullptr);
  COGLObjectPropSheet& sheet = *frame->m_pPropertiesWnd->objectSheet;
  ASSERT_TRUE(sheet.SetActivePage(&sheet.animPage));
  QTest::qWait(50);
  const QImage first = FreshPicture();
  for (const int stop : {IDC_ANIM_STOP, IDC_ANIM_SINGLE_STEP}) {
    Press(sheet.animPage, IDC_ANIM_PLAY);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !SamePicture(ShownPicture(*view), first); })) << stop;
    Press(sheet.animPage, stop);
    ASSERT_FALSE(model->animating) << stop;
    QTest::qWait(100);
    EXPECT_TRUE(SamePicture(ShownPicture(*view), first)) << stop;
    EXPECT_TRUE(SamePicture(FreshPicture(), first)) << stop;
    if (stop == IDC_ANIM_SINGLE_STEP) Press(sheet.animPage, IDC_ANIM_SINGLE_STEP);
  }
}

#if defined(__GLIBC__) && !defined(LVX_ADDRESS_SANITIZER)
// Still for a moment after a paint, the program has the driver drop what it
// kept of the last frame (llvmpipe: the frame's binned primitives) and gives
// the freed pages back; the screen and the next frame show the same picture.
TEST_F(ViewPictureTest, GoingStillGivesTheLastFramesMemoryBackAndKeepsThePicture) {
  {
    CActiveViewContext context;
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (renderer == nullptr || std::strstr(renderer, "llvmpipe") == nullptr)
      GTEST_SKIP() << "the driver's own way of keeping frames";
  }
  constexpr int kCopies = 20;
  for (int i = 0; i < kCopies; ++i) app->OpenDocumentFile(LVX_SAMPLES_DIR "/rivet.md2");
  QTest::qWait(CGLContext::kSettleMs + 200);
  const QImage shown = FreshPicture();
  const std::size_t drawn = mallinfo2().uordblks;
  QTest::qWait(CGLContext::kSettleMs + 200);
  const std::size_t still = mallinfo2().uordblks;
  // Each copy's 428 triangles took more than 100 bytes of bins.
  EXPECT_GT(static_cast<double>(drawn) - static_cast<double>(still), kCopies * 428 * 100.0)
      << drawn << " " << still;
  EXPECT_EQ(ShownPicture(*view), shown);
  EXPECT_EQ(FreshPicture(), shown);
}
#endif

}  // namespace
}  // namespace lvxtest
