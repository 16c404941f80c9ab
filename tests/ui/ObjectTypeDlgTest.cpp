/*
 * Runs the dialogs that pick a type of object or light to add, along with the conversion of dialog
 * units that places their controls. OpenDialog shows a dialog without blocking, the test then
 * selects, clicks or double clicks, and Result and TakeResult tell how it ended and hand over what
 * was made. Controls exist only from the first run on, so lists and buttons are looked up after
 * opening. Messages are gathered by the test environment instead of being shown, which lets a test
 * check their wording.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLPlane.h"
#include "scene/OGLText.h"
#include "tests/support/GLTest.h"
#include "tests/support/TestEnvironment.h"
#include "ui/LightTypeDlg.h"
#include "ui/ObjectTypeDlg.h"
#include "ui/SceneDialogTemplates.h"

namespace {

class TypeDialogTest : public lvxtest::GLTest {
 protected:
  // Opens the dialog without blocking and returns its list.
  CListBox* OpenDialog(CDialog& dialog, int listId) {
    dialog.Open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The cast gives null when the control is missing or is no list box, so the tests that inspect
    // the list first assert on the pointer.
    return dynamic_cast<CListBox*>(dialog.GetDlgItem(listId));
  }

  // Joins text and item data, so "Back Wall=12" checks the label and the type number behind it in
  // one go.
  static std::vector<std::string> Entries(CListBox* list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->GetCount(); ++i)
      entries.push_back(list->item(i)->text().toStdString() + "=" +
                        std::to_string(list->GetItemData(i)));
    return entries;
  }

  // Through the dialog's window, so the entry sees the press before the
  // double click as it does from a real mouse.
  static void DoubleClick(CDialog& dialog, CListBox* list, int index) {
    // The window handle exists once the dialog has been shown, so OpenDialog must come first. The
    // entry's centre is in viewport coordinates and is mapped to the dialog's, which the window
    // expects.
    const QPoint where = list->visualItemRect(list->item(index)).center();
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       list->viewport()->mapTo(&dialog, where));
  }

  static void Click(CDialog& dialog, int buttonId) {
    QTest::mouseClick(dialog.GetDlgItem(buttonId), Qt::LeftButton);
  }
};

TEST(DialogUnitsTest, ConvertWithTheFontsBaseUnitsRounded) {
  // Horizontal units are quarters and vertical ones eighths of the base units. The values tell the
  // ways of rounding apart: 11.375 has to go down to 11 and 22.75 up to 23, so neither cutting off
  // nor always rounding up would pass.
  const PixelRect r = DialogUnitsToPixels(7, 7, 50, 14, {6, 13});
  EXPECT_EQ(r.x, 11);       // 7 * 6 / 4 = 10.5
  EXPECT_EQ(r.y, 11);       // 7 * 13 / 8 = 11.375
  EXPECT_EQ(r.width, 75);   // 50 * 6 / 4
  EXPECT_EQ(r.height, 23);  // 14 * 13 / 8 = 22.75
  QFont font;
  font.setPixelSize(20);
  const DialogBaseUnits units = BaseUnitsOf(font);
  // Only lower bounds, since the exact metrics depend on the font installed.
  EXPECT_GT(units.y, 20);
  EXPECT_GT(units.x, 3);
}

TEST_F(TypeDialogTest, ObjectDialogListsItsFourTypesInOrderFromTheTemplate) {
  CObjectTypeDlg dialog;
  EXPECT_EQ(dialog.GetDlgItem(IDC_OBJECT_TYPE_LIST), nullptr);  // no controls before a run
  CListBox* list = OpenDialog(dialog, IDC_OBJECT_TYPE_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Select an Object Type to Add");
  // The numbers do not follow the positions: the third entry carries 12 and the fourth 7, so the
  // type has to come from the item data and not from the index.
  EXPECT_EQ(Entries(list),
            (std::vector<std::string>{"Plane=0", "Floor=1", "Back Wall=12", "Text=7"}));
  EXPECT_EQ(list->GetCurSel(), LB_ERR);
  EXPECT_TRUE(dialog.GetDlgItem(IDOK)->isVisible());
  EXPECT_FALSE(dialog.GetDlgItem(IDC_TYPE_DELETE)->isVisible());
  // Computed from the dialog's own font, so the check holds whatever font the platform supplies.
  const PixelRect r = DialogUnitsToPixels(129, 7, 50, 14, BaseUnitsOf(dialog.font()));
  EXPECT_EQ(dialog.GetDlgItem(IDOK)->geometry(), QRect(r.x, r.y, r.width, r.height));
  Click(dialog, IDCANCEL);
  EXPECT_EQ(dialog.Result(), IDCANCEL);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.TakeResult(), nullptr);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());

  // A second run starts from a fresh list.
  list = OpenDialog(dialog, IDC_OBJECT_TYPE_LIST);
  // Entries left over from the first run would make this eight.
  EXPECT_EQ(list->GetCount(), 4);
  dialog.reject();
}

TEST_F(TypeDialogTest, ObjectDialogOkWithoutSelectionAsksAndStaysOpen) {
  CObjectTypeDlg dialog;
  CListBox* list = OpenDialog(dialog, IDC_OBJECT_TYPE_LIST);
  Click(dialog, IDOK);
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"Select an Object from the list or click the cancel button."});
  EXPECT_TRUE(dialog.isVisible());
  // Zero is neither IDOK nor IDCANCEL: the dialog has not ended yet.
  EXPECT_EQ(dialog.Result(), 0);

  list->SetCurSel(3);
  Click(dialog, IDOK);
  EXPECT_EQ(dialog.Result(), IDOK);
  const std::unique_ptr<COGLObject> text = dialog.TakeResult();
  ASSERT_TRUE(IsKindOf<COGLText>(text.get()));
  EXPECT_EQ(text->name, "Text");
  EXPECT_FLOAT_EQ(static_cast<COGLText*>(text.get())->extrusion, 0.5f);
}

TEST_F(TypeDialogTest, ObjectDialogDoubleClickAddsAtOnceInTheViewsContext) {
  CObjectTypeDlg dialog;
  CListBox* list = OpenDialog(dialog, IDC_OBJECT_TYPE_LIST);
  // The fixture may already have made the context current, so only the increase counts.
  const int contextCalls = hub.makeCurrentCalls;
  DoubleClick(dialog, list, 2);
  EXPECT_EQ(dialog.Result(), IDOK);
  EXPECT_GT(hub.makeCurrentCalls, contextCalls);
  const std::unique_ptr<COGLObject> wall = dialog.TakeResult();
  ASSERT_TRUE(IsKindOf<COGLPlane>(wall.get()));
  EXPECT_EQ(wall->name, "Back Wall");
  // A back wall is an ordinary plane by type; its name and its place, 3 up and 3 back, set it
  // apart.
  EXPECT_FLOAT_EQ(wall->position[1], 3.0f);
  EXPECT_FLOAT_EQ(wall->position[2], -3.0f);
  EXPECT_TRUE(lvxtest::MessageTexts().empty());
}

TEST_F(TypeDialogTest, LightDialogAsksForASelectionAndDoubleClickAddsASpotLight) {
  CLightTypeDlg dialog;
  CListBox* list = OpenDialog(dialog, IDC_LIGHT_TYPE_LIST);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Select a Light Type to Add");
  EXPECT_EQ(Entries(list), (std::vector<std::string>{"Point=0", "Spot=1"}));
  EXPECT_FALSE(dialog.GetDlgItem(IDC_TYPE_DELETE)->isVisible());
  Click(dialog, IDOK);
  EXPECT_EQ(lvxtest::MessageTexts(),
            std::vector<std::string>{"Select a light from the list or click the cancel button."});
  EXPECT_TRUE(dialog.isVisible());

  DoubleClick(dialog, list, 1);
  EXPECT_EQ(dialog.Result(), IDOK);
  const std::unique_ptr<COGLLight> light = dialog.TakeResult();
  auto* spot = dynamic_cast<COGLSpotLight*>(light.get());
  ASSERT_NE(spot, nullptr);
  // The lamp stands in front of the origin, at z = 3, and shines along negative z. The direction
  // is compared with a small tolerance.
  EXPECT_FLOAT_EQ(spot->marker->position[1], 1.0f);
  EXPECT_FLOAT_EQ(spot->marker->position[2], 3.0f);
  EXPECT_NEAR(spot->direction[2], -1.0f, 1e-5f);
}

TEST_F(TypeDialogTest, DoModalReturnsHowTheDialogWasClosed) {
  CLightTypeDlg dialog;
  // DoModal blocks, so the key press is queued beforehand and delivered by the dialog's own event
  // loop.
  QTimer::singleShot(0, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.TakeResult(), nullptr);

  QTimer::singleShot(0, &dialog, [&] {
    // The list is looked up inside the callback, when the second run has its controls in place.
    dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_LIGHT_TYPE_LIST))->SetCurSel(0);
    QTest::keyClick(&dialog, Qt::Key_Return);  // the default button is OK
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // The temporary owner lives to the end of the full expression, so the raw pointer is still valid
  // during the check.
  EXPECT_TRUE(IsKindOf<COGLPointLight>(dialog.TakeResult().get()));
}

TEST_F(TypeDialogTest, LightDialogDiscardsALightWithoutASlot) {
  std::vector<std::unique_ptr<COGLPointLight>> lights;
  // Takes every light slot, so the light the dialog tries to make finds none.
  for (int i = 0; i < kLightSlotCount; ++i)
    lights.push_back(std::make_unique<COGLPointLight>(0, 0, 0));
  CLightTypeDlg dialog;
  CListBox* list = OpenDialog(dialog, IDC_LIGHT_TYPE_LIST);
  list->SetCurSel(0);
  Click(dialog, IDOK);
  EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"No more lights are available."});
  // OK was clicked, yet the dialog ends as cancelled because there is no light to hand over.
  EXPECT_EQ(dialog.Result(), IDCANCEL);
  EXPECT_EQ(dialog.TakeResult(), nullptr);
  // The slots stay as they were: freeing one lets the next light have it.
  lights[5].reset();
  // Slot 5 is the only free one. Had the discarded light disturbed the slots, the new light could
  // end up with another number.
  COGLPointLight next(0, 0, 0);
  EXPECT_EQ(next.glLight, GLenum(GL_LIGHT5));
}

}  // namespace
