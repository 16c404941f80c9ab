// The view's picture follows what the controls change: after Stop or Single
// Step the screen shows the pose the model has now, not the last one played.
#include <QTest>

#include "scene/OGLMD2.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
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

}  // namespace
}  // namespace lvxtest
