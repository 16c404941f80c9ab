/*
 * Drives a property sheet of three template-built pages with real mouse and key events and checks
 * what each page is told, in which order. CRecordingPage turns the framework's callbacks into
 * strings, CTestSheet owns three such pages, and the fixture shows a new sheet for each test. A
 * test acts on the sheet, then empties a page's log with Take and compares it, so events left over
 * from an earlier step must be taken first. The last test does without the fixture, because it is
 * about pages and sheets being destroyed in different orders.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/ListBox.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"

namespace {

// The numbers matter to the tests: handlers log the id in decimal, so a change in IDC_NAME must
// appear as "change 1024" and a click on IDC_DELETE as "clicked 3".
enum : int {
  IDC_NAME = 1024,
  IDC_VISIBLE = 1025,
  IDC_POSITIONAL = 1082,
  IDC_DIRECTIONAL = 1084,
  IDC_FLAT = 1037,
  IDC_SHADED = 1038,
  IDC_SLIDER = 1020,
  IDC_COMBO = 1045,
  IDC_LIST = 1046,
  IDC_UNUSED = 1091,
  IDC_DELETE = 3,
};

// After the kind, id and text come x, y, width and height in dialog units, then the hidden flag
// and the style bits. WS_GROUP starts a new radio group, so Positional and Directional form one
// and Flat and Shaded another.
constexpr DialogControlTemplate kFirstControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Name", 7, 7, 30, 12},
    {DialogControlKind::Edit, IDC_NAME, "", 51, 7, 144, 14},
    {DialogControlKind::CheckBox, IDC_VISIBLE, "Visible", 7, 30, 52, 8},
    {DialogControlKind::GroupBox, IDC_STATIC, "", 82, 70, 55, 30},
    {DialogControlKind::RadioButton, IDC_POSITIONAL, "Positional", 86, 77, 48, 10, false, WS_GROUP},
    {DialogControlKind::RadioButton, IDC_DIRECTIONAL, "Directional", 86, 87, 48, 10},
    {DialogControlKind::RadioButton, IDC_FLAT, "Flat", 15, 70, 54, 10, false, WS_GROUP},
    {DialogControlKind::RadioButton, IDC_SHADED, "Shaded", 15, 79, 54, 10},
    {DialogControlKind::Slider, IDC_SLIDER, "", 47, 8 + 40, 170, 12, false, TBS_AUTOTICKS},
    {DialogControlKind::Slider, IDC_UNUSED, "", 47, 62, 164, 12, true, WS_DISABLED},
    {DialogControlKind::PushButton, IDC_DELETE, "Delete", 183, 88, 34, 14},
};
constexpr DialogTemplate kFirstTemplate = {131, "General", 224, 110, kFirstControls};

constexpr DialogControlTemplate kSecondControls[] = {
    {DialogControlKind::ComboBox, IDC_COMBO, "", 93, 7, 117, 80, false, CBS_SORT},
    {DialogControlKind::ListBox, IDC_LIST, "", 7, 30, 115, 60, false, LBS_SORT},
};
constexpr DialogTemplate kSecondTemplate = {104, "Material", 224, 110, kSecondControls};

// A page without controls, for tests in which only the page itself matters.
constexpr DialogTemplate kThirdTemplate = {150, "Texture", 224, 110, {}};

// Records what the framework tells it, in order.
class CRecordingPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;

  // Grows until Take empties it.
  std::vector<std::string> events;
  // The answer OnKillActive gives: false vetoes leaving the page, and the sheet must then stay on
  // it.
  bool allowLeaving = true;
  // A handler that reloads a control while the scope guards it.
  bool reloadOnClick = false;

 protected:
  bool OnInitDialog() override {
    events.push_back("init");
    return true;
  }
  bool OnSetActive() override {
    events.push_back("set-active");
    return true;
  }
  bool OnKillActive() override {
    events.push_back("kill-active");
    return allowLeaving;
  }
  void OnButtonClicked(int id) override {
    // The checked state is read inside the handler, so " on" in the log proves that the button had
    // changed before the page was notified. A push button has no such state and logs just "clicked
    // 3".
    events.push_back("clicked " + std::to_string(id) + (IsDlgButtonChecked(id) ? " on" : ""));
    if (reloadOnClick) {
      // While the scope lives, the text set below must not come back as a "change 1024" event.
      const CReloadScope scope(*this);
      SetDlgItemText(IDC_NAME, "reloaded");
    }
  }
  void OnEditChange(int id) override { events.push_back("change " + std::to_string(id)); }
  void OnEditKillFocus(int id) override { events.push_back("kill-focus " + std::to_string(id)); }
  void OnHScroll(int id, CSliderCtrl* slider) override {
    // Logs the position at the time of the call, so a test can tell whether the slider had already
    // moved.
    events.push_back("scroll " + std::to_string(id) + " " + std::to_string(slider->GetPos()));
  }
  void OnSelChange(int id) override { events.push_back("sel-change " + std::to_string(id)); }
};

// The sheet is handed pointers to its own members. Being members of the derived class, the pages
// are destroyed before the CPropertySheet base, so the base has to cope with pages that go first.
class CTestSheet : public CPropertySheet {
 public:
  CTestSheet() : CPropertySheet(" ") {
    AddPage(&first);
    AddPage(&second);
    AddPage(&third);
  }
  CRecordingPage first{kFirstTemplate};
  CRecordingPage second{kSecondTemplate};
  CRecordingPage third{kThirdTemplate};
};

class PropertySheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Creating the sheet also activates page 0, so each test starts with "init" and "set-active"
    // already in the first page's log.
    ASSERT_TRUE(sheet->Create());
    sheet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
  }

  // Returns the log and leaves it empty, so the next call yields only what happened in between.
  static std::vector<std::string> Take(CRecordingPage& page) {
    std::vector<std::string> events;
    events.swap(page.events);
    return events;
  }

  std::unique_ptr<CTestSheet> sheet = std::make_unique<CTestSheet>();
};

TEST_F(PropertySheetTest, PagesGetTheirWindowWhenFirstShownAndLoseItWhenRemoved) {
  EXPECT_EQ(sheet->GetTabControl()->GetItemCount(), 3);
  EXPECT_EQ(sheet->GetTabControl()->GetItemText(1), "Material");
  EXPECT_EQ(Take(sheet->first), (std::vector<std::string>{"init", "set-active"}));
  ASSERT_NE(sheet->first.GetSafeHwnd(), nullptr);
  // Pages not shown yet have no window, and looking up one of their controls gives null.
  EXPECT_EQ(sheet->second.GetSafeHwnd(), nullptr);
  EXPECT_EQ(sheet->second.GetDlgItem(IDC_COMBO), nullptr);

  // A click on the tab shows the page, making its window only now.
  CTabCtrl* tabs = sheet->GetTabControl();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
  EXPECT_EQ(sheet->GetActiveIndex(), 1);
  // The page being left is asked first. It gets no "init" or "set-active" here, and its window is
  // hidden rather than destroyed.
  EXPECT_EQ(Take(sheet->first), (std::vector<std::string>{"kill-active"}));
  EXPECT_EQ(Take(sheet->second), (std::vector<std::string>{"init", "set-active"}));
  EXPECT_FALSE(sheet->first.GetSafeHwnd()->isVisible());
  EXPECT_TRUE(sheet->second.GetSafeHwnd()->isVisible());

  // Coming back reuses the window: no second initialisation.
  QWidget* firstWindow = sheet->first.GetSafeHwnd();
  ASSERT_TRUE(sheet->SetActivePage(0));
  EXPECT_EQ(sheet->first.GetSafeHwnd(), firstWindow);
  EXPECT_EQ(Take(sheet->first), (std::vector<std::string>{"set-active"}));

  // Removing a page destroys its window and its controls; adding it again puts
  // it at the end and initialises a new window when it is shown.
  sheet->RemovePage(&sheet->second);
  EXPECT_EQ(sheet->GetPageCount(), 2);
  EXPECT_EQ(sheet->second.GetSafeHwnd(), nullptr);
  EXPECT_EQ(sheet->second.GetDlgItem(IDC_COMBO), nullptr);
  EXPECT_EQ(sheet->second.GetParentSheet(), nullptr);
  EXPECT_EQ(tabs->GetItemText(1), "Texture");
  sheet->AddPage(&sheet->second);
  // The order is now General, Texture, Material: the page that was at index 1 comes back at index
  // 2.
  EXPECT_EQ(sheet->GetPageIndex(&sheet->second), 2);
  EXPECT_EQ(tabs->GetItemText(2), "Material");
  EXPECT_EQ(sheet->second.GetSafeHwnd(), nullptr);
  // Going back to the first page left a "kill-active" in this log. It is dropped so that the next
  // comparison sees only the new window's events.
  Take(sheet->second);
  ASSERT_TRUE(sheet->SetActivePage(&sheet->second));
  EXPECT_EQ(Take(sheet->second), (std::vector<std::string>{"init", "set-active"}));
  EXPECT_EQ(tabs->currentIndex(), 2);
}

TEST_F(PropertySheetTest, RemovingTheShownPageShowsItsNeighbourAndAVetoKeepsAPage) {
  // Removing the shown page moves the others down: Material becomes index 0 and Texture index 1,
  // which is why the refused switches below aim at 1.
  sheet->RemovePage(0);
  EXPECT_EQ(sheet->GetActivePage(), &sheet->second);
  EXPECT_TRUE(sheet->second.GetSafeHwnd()->isVisible());
  EXPECT_EQ(sheet->first.GetSafeHwnd(), nullptr);

  sheet->second.allowLeaving = false;
  EXPECT_FALSE(sheet->SetActivePage(1));
  CTabCtrl* tabs = sheet->GetTabControl();
  QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(1).center());
  EXPECT_EQ(sheet->GetActivePage(), &sheet->second);
  // The click was on the other tab, so the tab control must be put back on the tab of the page
  // that stayed.
  EXPECT_EQ(tabs->currentIndex(), 0);
  // The veto comes before the target page is built: a refused switch makes no window.
  EXPECT_EQ(sheet->third.GetSafeHwnd(), nullptr);
}

TEST_F(PropertySheetTest, ControlKeysStepThroughTheTabsFromAnyControl) {
  sheet->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  QWidget* edit = sheet->first.GetDlgItem(IDC_NAME);
  // The keys start from a control inside the page, not from the tab control, to show that the
  // sheet catches them wherever the focus is.
  edit->setFocus();
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int page;
  };
  // From the first page: on, on, round to the first, back round to the last.
  for (const Step& step :
       {Step{Qt::Key_Tab, Qt::ControlModifier, 1}, Step{Qt::Key_PageDown, Qt::ControlModifier, 2},
        Step{Qt::Key_Tab, Qt::ControlModifier, 0},
        Step{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2},
        Step{Qt::Key_PageUp, Qt::ControlModifier, 1}}) {
    // Asks for the focus widget anew at each step, since a page switch hides the control that had
    // the focus. The pages visited are 0, 1, 2, 0, 2, 1.
    QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
    EXPECT_EQ(sheet->GetActiveIndex(), step.page) << step.key;
    EXPECT_EQ(sheet->GetTabControl()->currentIndex(), step.page);
  }
  EXPECT_TRUE(sheet->second.GetSafeHwnd()->isVisible());

  // A page that refuses to go keeps the sheet where it is.
  sheet->second.allowLeaving = false;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(sheet->GetActiveIndex(), 1);
}

TEST_F(PropertySheetTest, ASheetWithoutTabsStillShowsItsPage) {
  const QSize size = sheet->size();
  // Deletes the tabs only. The sheet still holds its three pages, and neither the shown page nor
  // the sheet's size may change.
  sheet->GetTabControl()->DeleteAllItems();
  EXPECT_EQ(sheet->GetTabControl()->GetItemCount(), 0);
  EXPECT_EQ(sheet->GetPageCount(), 3);
  EXPECT_TRUE(sheet->first.GetSafeHwnd()->isVisible());
  EXPECT_EQ(sheet->size(), size);
}

TEST_F(PropertySheetTest, ControlsArePlacedFromTheTemplateAndFoundByTheirIds) {
  CRecordingPage& page = sheet->first;
  // Dialog units scale with the font, so the expected pixels are computed from the page's own font
  // instead of being written as fixed numbers.
  const DialogBaseUnits units = BaseUnitsOf(page.GetSafeHwnd()->font());
  // The same four numbers as the Delete row of the template.
  const PixelRect r = DialogUnitsToPixels(183, 88, 34, 14, units);
  QWidget* button = page.GetDlgItem(IDC_DELETE);
  ASSERT_NE(dynamic_cast<CButton*>(button), nullptr);
  EXPECT_EQ(button->geometry(), QRect(r.x, r.y, r.width, r.height));
  const PixelRect pageSize = DialogUnitsToPixels(0, 0, 224, 110, units);
  EXPECT_EQ(page.GetSafeHwnd()->size(), QSize(pageSize.width, pageSize.height));
  EXPECT_EQ(page.GetDlgItemText(IDC_DELETE), "Delete");

  auto* unused = page.GetDlgItem<CSliderCtrl>(IDC_UNUSED);
  ASSERT_NE(unused, nullptr);
  // Hidden comes from the flag in its template row, disabled from WS_DISABLED. The tick marks
  // differ in the same way: only IDC_SLIDER has TBS_AUTOTICKS.
  EXPECT_FALSE(unused->isVisible());
  EXPECT_FALSE(unused->isEnabled());
  EXPECT_TRUE(page.GetDlgItem(IDC_SLIDER)->isEnabled());
  EXPECT_EQ(page.GetDlgItem<CSliderCtrl>(IDC_SLIDER)->tickPosition(), QSlider::TicksBelow);
  EXPECT_EQ(unused->tickPosition(), QSlider::NoTicks);
  // The "Name" static is the one control that becomes a QLabel; the group box is not counted.
  EXPECT_EQ(page.GetSafeHwnd()->findChildren<QLabel*>().size(), 1);
  // The frame around the radio buttons lets their clicks through.
  EXPECT_TRUE(
      page.GetSafeHwnd()->findChild<QGroupBox*>()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(PropertySheetTest, ButtonsCheckBoxesAndRadioGroupsNotifyAfterChangingState) {
  CRecordingPage& page = sheet->first;
  // Drops the "init" and "set-active" left by showing the page.
  Take(page);
  QTest::mouseClick(page.GetDlgItem(IDC_VISIBLE), Qt::LeftButton);
  QTest::mouseClick(page.GetDlgItem(IDC_DELETE), Qt::LeftButton);
  QTest::mouseClick(page.GetDlgItem(IDC_POSITIONAL), Qt::LeftButton);
  // A radio button reacts only on its mark and its text. "Flat" is short for the width of its
  // control, so the click goes near the left edge instead of the centre.
  QTest::mouseClick(page.GetDlgItem(IDC_FLAT), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
  QTest::mouseClick(page.GetDlgItem(IDC_DIRECTIONAL), Qt::LeftButton);
  // One event for each click: Positional loses its mark to Directional without a second "clicked
  // 1082".
  EXPECT_EQ(Take(page), (std::vector<std::string>{"clicked 1025 on", "clicked 3", "clicked 1082 on",
                                                  "clicked 1037 on", "clicked 1084 on"}));
  // Each group keeps its own checked button.
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_POSITIONAL));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_DIRECTIONAL));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_FLAT));

  // Setting from code notifies nothing.
  page.CheckDlgButton(IDC_VISIBLE, false);
  // Checking from code still keeps the group exclusive, so Directional loses its mark, yet neither
  // button reports it.
  page.CheckDlgButton(IDC_POSITIONAL, true);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_DIRECTIONAL));
  EXPECT_TRUE(Take(page).empty());
}

TEST_F(PropertySheetTest, EditsReportChangesAndLosingTheFocusExceptWhileReloading) {
  CRecordingPage& page = sheet->first;
  auto* edit = page.GetDlgItem<CEdit>(IDC_NAME);
  ASSERT_NE(edit, nullptr);
  Take(page);
  sheet->activateWindow();
  // The focus events this test counts are delivered only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
  edit->setFocus();
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(page.GetDlgItemText(IDC_NAME), "ab");
  // One change for each typed character, not one for the whole text.
  EXPECT_EQ(Take(page), (std::vector<std::string>{"change 1024", "change 1024"}));

  // The click moves the focus to the button first, then clicks it; the
  // handler's own reload stays silent.
  page.reloadOnClick = true;
  QTest::mouseClick(page.GetDlgItem(IDC_DELETE), Qt::LeftButton);
  // The order lets a page store the edited text before the button acts on it. No "change 1024"
  // follows, although the handler replaced the text.
  EXPECT_EQ(Take(page), (std::vector<std::string>{"kill-focus 1024", "clicked 3"}));
  EXPECT_EQ(edit->GetWindowText(), "reloaded");
}

TEST_F(PropertySheetTest, SlidersNotifyAtEveryStepOfADragButNotWhenSetFromCode) {
  CRecordingPage& page = sheet->first;
  auto* slider = page.GetDlgItem<CSliderCtrl>(IDC_SLIDER);
  slider->SetRange(0, 1000);
  slider->SetTicFreq(100);
  slider->SetPos(0);
  EXPECT_EQ(slider->GetRangeMax(), 1000);
  EXPECT_EQ(slider->GetTicFreq(), 100);
  EXPECT_EQ(slider->GetPos(), 0);
  // Empties the log so that the count below starts with the drag.
  Take(page);

  // The press must land on the handle to start a drag, so the style is asked where it draws the
  // handle for position 0 in the range 0 to 1000.
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = Qt::Horizontal;
  option.minimum = 0;
  option.maximum = 1000;
  option.sliderPosition = 0;
  const QRect handle =
      slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
  const QRect channel = slider->GetChannelRect();
  EXPECT_GT(channel.width(), slider->width() / 2);
  QPoint at = handle.center();
  QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
  for (int step = 0; step < 3; ++step) {
    at += QPoint(20, 0);
    // The button argument is NoButton because a move presses nothing, while LeftButton among the
    // held buttons marks it as part of a drag.
    QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
  }
  // Taken before the release, so whatever the release may report is not counted: three moves of 20
  // pixels must give three events.
  const std::vector<std::string> whileDragging = Take(page);
  QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_EQ(whileDragging.size(), 3u);
  ASSERT_FALSE(whileDragging.empty());
  // The last event must carry the position the slider ended on, not the one before the move.
  EXPECT_EQ(whileDragging.back(), "scroll 1020 " + std::to_string(slider->GetPos()));
  EXPECT_GT(slider->GetPos(), 0);
  // Keys move it too.
  QTest::keyClick(slider, Qt::Key_Home);
  EXPECT_EQ(Take(page), (std::vector<std::string>{"scroll 1020 0"}));
}

TEST_F(PropertySheetTest, SortedCombosAndListsSortByTextAndKeepTheirItemData) {
  ASSERT_TRUE(sheet->SetActivePage(1));
  CRecordingPage& page = sheet->second;
  auto* combo = page.GetDlgItem<CComboBox>(IDC_COMBO);
  auto* list = page.GetDlgItem<CListBox>(IDC_LIST);
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(list, nullptr);
  const char* names[] = {"gold", "Brass", "emerald", "black rubber", "black"};
  // The item data records the order of insertion, which shows later whether each value travelled
  // with its text.
  for (std::uintptr_t i = 0; i < 5; ++i) {
    // AddString returns the place the text was sorted into, and the data must go there. "gold"
    // gets 0, then "Brass" also gets 0 and pushes "gold" to 1.
    combo->SetItemData(combo->AddString(names[i]), i);
    list->SetItemData(list->AddString(names[i]), i);
  }
  std::vector<std::string> comboEntries;
  std::vector<std::string> listEntries;
  for (int i = 0; i < combo->GetCount(); ++i) {
    comboEntries.push_back(combo->GetLBText(i) + "=" + std::to_string(combo->GetItemData(i)));
    listEntries.push_back(list->item(i)->text().toStdString() + "=" +
                          std::to_string(list->GetItemData(i)));
  }
  // Case is ignored, so "Brass" comes before "emerald", and a text comes before a longer one that
  // begins with it.
  const std::vector<std::string> sorted = {"black=4", "black rubber=3", "Brass=1", "emerald=2",
                                           "gold=0"};
  EXPECT_EQ(comboEntries, sorted);
  EXPECT_EQ(listEntries, sorted);
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);
  // Both searches ignore case. The exact one needs the whole text, so "BLACK R" fails there, while
  // FindString takes it as a prefix and finds "black rubber" at 1. For "bla" the first of two
  // matches wins.
  EXPECT_EQ(combo->FindStringExact("GOLD"), 4);
  EXPECT_EQ(combo->FindStringExact("BLACK R"), CB_ERR);
  EXPECT_EQ(combo->FindString("BLACK R"), 1);
  EXPECT_EQ(combo->FindString("bla"), 0);
  EXPECT_EQ(combo->FindString("silver"), CB_ERR);

  // Choosing with the keyboard notifies; selecting from code does not.
  Take(page);
  combo->SetCurSel(2);
  EXPECT_TRUE(Take(page).empty());
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  // Down moves from "Brass" at 2 to "emerald" at 3, whose data is 2 because it was added third.
  EXPECT_EQ(combo->GetCurSel(), 3);
  EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), 2u);
  EXPECT_EQ(Take(page), (std::vector<std::string>{"sel-change 1045"}));
  combo->SetCurSel(-1);
  EXPECT_EQ(combo->GetCurSel(), CB_ERR);

  // DeleteString returns how many entries remain. With "black" gone, "black rubber" moves to index
  // 0 and brings its data 3 along.
  EXPECT_EQ(combo->DeleteString(0), 4);
  EXPECT_EQ(combo->GetItemData(0), 3u);
  EXPECT_EQ(list->DeleteString(9), LB_ERR);
}

TEST(PropertySheetLifetimeTest, PagesAndSheetsMayGoInEitherOrder) {
  // Declared outside the block, so it is still alive when the sheet is destroyed. The sheet must
  // then take the page's window away and clear its parent pointer.
  CRecordingPage outliving(kThirdTemplate);
  {
    CTestSheet sheet;
    sheet.AddPage(&outliving);
    ASSERT_TRUE(sheet.Create());
    ASSERT_TRUE(sheet.SetActivePage(&outliving));
    ASSERT_NE(outliving.GetSafeHwnd(), nullptr);
  }
  EXPECT_EQ(outliving.GetSafeHwnd(), nullptr);
  EXPECT_EQ(outliving.GetParentSheet(), nullptr);

  // The other order: the page goes first and must take itself off the sheet, even while it is the
  // active page.
  CPropertySheet sheet(" ");
  {
    CRecordingPage shortLived(kFirstTemplate);
    sheet.AddPage(&shortLived);
    EXPECT_FALSE(CPropertySheet(" ").Create());  // nothing to show
    ASSERT_TRUE(sheet.Create());
    ASSERT_NE(shortLived.GetSafeHwnd(), nullptr);
  }
  EXPECT_EQ(sheet.GetPageCount(), 0);
  EXPECT_EQ(sheet.GetActivePage(), nullptr);
}

}  // namespace
