/*
 * Measures the finished layout of the program's property pages: group frames, label widths, sunken
 * labels and the drop height of a combo. One sheet holds the pages, and a test activates a page
 * before measuring it, so that the page has a window with real geometry. The checks compare
 * positions with font metrics instead of fixed pixels, which lets them hold for different fonts.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLabel>
#include <QTest>
#include <memory>
#include <string>

#include "platform/ComboBox.h"
#include "platform/GroupBox.h"
#include "platform/PropertySheet.h"
#include "tests/support/GLTest.h"
#include "ui/OGLColorPickerPageMain.h"
#include "ui/light/OGLLightPageMain.h"
#include "ui/light/OGLLightPageSpot.h"
#include "ui/object/OGLObjectPageAnim.h"
#include "ui/object/OGLObjectPageMain.h"
#include "ui/object/OGLObjectPageMaterial.h"
#include "ui/object/OGLObjectPageText.h"
#include "ui/object/OGLObjectPageTexture.h"
#include "ui/scene/OGLScenePageMain.h"
#include "ui/scene/OGLScenePagePakFile.h"
#include "ui/scene/OGLScenePageSelect.h"
#include "ui/scene/OGLScenePageShadows.h"
#include "ui/scene/OGLScenePageTextures.h"

namespace {

// Every page of the program in one shown sheet, each laid out from its template.
class CEveryPageSheet : public CPropertySheet {
 public:
  // The page members are constructed before this body runs, so their addresses can be handed on. A
  // page that is not in this list is not covered by the layout checks.
  CEveryPageSheet() : CPropertySheet(" ") {
    for (CPropertyPage* page : std::initializer_list<CPropertyPage*>{
             &objectMain, &material, &texture, &text, &anim, &lightMain, &spot, &colors, &textures,
             &shadows, &select, &pakFile, &picker})
      AddPage(page);
  }
  COGLObjectPageMain objectMain;
  COGLObjectPageMaterial material;
  COGLObjectPageTexture texture;
  COGLObjectPageText text;
  COGLObjectPageAnim anim;
  COGLLightPageMain lightMain;
  COGLLightPageSpot spot;
  COGLScenePageMain colors;
  COGLScenePageTextures textures;
  COGLScenePageShadows shadows;
  COGLScenePageSelect select;
  COGLScenePagePakFile pakFile;
  COGLColorPickerPageMain picker;
};

class PageLayoutTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    ASSERT_TRUE(sheet.Create());
    sheet.show();
    // Measuring waits until the window is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  }

  CEveryPageSheet sheet;
};

// The templates put a group's first control just below its top edge: that is
// inside the frame only when the line runs through the middle of the title.
TEST_F(PageLayoutTest, ControlsInAGroupSitBelowItsFrameLineAndTextsAreWhole) {
  // Counts what was actually examined. Without the minimums at the end, a search that finds no
  // groups would pass unnoticed.
  int groups = 0, framed = 0;
  for (int i = 0; i < sheet.GetPageCount(); ++i) {
    ASSERT_TRUE(sheet.SetActivePage(i));
    QWidget* page = sheet.GetPage(i)->GetSafeHwnd();
    ASSERT_NE(page, nullptr);
    const std::string caption = sheet.GetPage(i)->GetTitle();
    for (auto* group : page->findChildren<CGroupBox*>(Qt::FindDirectChildrenOnly)) {
      if (group->isHidden()) continue;
      ++groups;
      // FrameRect is relative to the group box. Moving it by the group's position puts it in page
      // coordinates, the same as the geometry of the other controls.
      const QRect frame = group->FrameRect().translated(group->pos());
      // For a group at y = 20 with a font 14 high this gives 27, so a frame line from 26 to 28 is
      // accepted.
      const int titleMiddle = group->y() + group->fontMetrics().height() / 2;
      EXPECT_NEAR(frame.top(), titleMiddle, 1) << caption;
      if (!group->title().isEmpty()) {
        const QRect title = group->TitleRect().translated(group->pos());
        // The title must reach above and below the line, and it needs room for its whole text.
        EXPECT_LT(title.top(), frame.top()) << caption;
        EXPECT_GT(title.bottom(), frame.top()) << caption;
        EXPECT_GE(title.width(), group->fontMetrics().horizontalAdvance(group->title())) << caption;
      }
      // Controls are siblings of the group box and not its children, so membership is decided by
      // place: a control belongs to the group if its centre lies within the frame.
      for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == group || control->isHidden() ||
            !frame.contains(control->geometry().center()))
          continue;
        ++framed;
        // The centre alone may be inside while the top edge still cuts the frame line, hence the
        // check on the top edge.
        EXPECT_GT(control->y(), frame.top())
            << caption << ": " << control->metaObject()->className() << " crosses the frame of "
            << group->title().toStdString();
      }
    }
    for (auto* label : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (label->isHidden() || label->text().isEmpty()) continue;
      // A label narrower than its text would show it cut off.
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()),
                label->contentsRect().width())
          << caption << ": " << label->text().toStdString();
    }
  }
  EXPECT_GE(groups, 6);
  EXPECT_GE(framed, 12);
}

TEST_F(PageLayoutTest, PlanesAndLightsLabelsAreSunken) {
  ASSERT_TRUE(sheet.SetActivePage(&sheet.shadows));
  int sunken = 0;
  for (auto* label : sheet.shadows.GetSafeHwnd()->findChildren<QLabel*>()) {
    const bool named = label->text() == "Planes" || label->text() == "Lights";
    // Works both ways: the two named labels must be sunken, and no other label on the page may be.
    EXPECT_EQ(label->frameShape() == QFrame::Panel && label->frameShadow() == QFrame::Sunken, named)
        << label->text().toStdString();
    sunken += named;
  }
  // Makes sure both labels were found; the loop alone would pass without them.
  EXPECT_EQ(sunken, 2);
}

// A combo's template height includes its list: the list drops below the box
// and holds as many whole entries as that leaves room for.
TEST_F(PageLayoutTest, ACombosListDropsBelowItAsHighAsItsTemplateSays) {
  ASSERT_TRUE(sheet.SetActivePage(&sheet.text));
  auto* fonts = sheet.text.GetDlgItem<CComboBox>(IDC_TEXT_FONT);
  ASSERT_NE(fonts, nullptr);
  // With few entries the list could show them all and say nothing about the limit.
  ASSERT_GT(fonts->GetCount(), 8);
  const int drop = fonts->GetDropHeight();
  const int rowHeight = fonts->view()->sizeHintForRow(0);
  // The drop must exceed one row, or the division below would not give a useful number of entries.
  ASSERT_GT(drop, rowHeight);
  fonts->showPopup();
  QWidget* popup = fonts->view()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  // Whole rows only: a drop of 100 with rows of 16 gives 6 entries and leaves 4 pixels over.
  EXPECT_EQ(fonts->maxVisibleItems(), drop / rowHeight);
  EXPECT_LE(fonts->view()->height(), drop + rowHeight);
  // The popup is a window of its own, so its geometry is in screen coordinates and the bottom edge
  // of the box is mapped to them. One pixel of overlap is tolerated.
  EXPECT_GE(popup->geometry().top(), fonts->mapToGlobal(QPoint(0, fonts->height())).y() - 1);
  fonts->hidePopup();
}

}  // namespace
