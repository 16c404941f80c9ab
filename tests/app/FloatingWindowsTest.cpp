/*
 * These tests work the Color Picker, the Scene Selector and the Properties window as a user would,
 * by menu actions, clicks, focus changes and moves. The fixture supplies the running program, its
 * main frame and its view; the windows are reached through the frame's pointers, which are read
 * after the menu command that opens the window. Selections made in the view must reach the open
 * sheets, and the windows must keep their place, size and keyboard focus. Since the window system
 * answers late, the tests wait for windows to be exposed before they measure them.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/ListBox.h"
#include "platform/PreviewView.h"
#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/ScriptedFileDialog.h"
#include "ui/OGLColorPicker.h"
#include "ui/OGLColorPickerSheet.h"
#include "ui/OGLDummyPropSheet.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPageMain.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "ui/scene/OGLScenePageSelect.h"

namespace lvxtest {
namespace {

TEST_F(FloatingWindowsTest, PropertiesTogglesAndShowsNoSelectionWithoutATab) {
  EXPECT_TRUE(CommandAction(*app, ID_VIEW_PROPERTIES)->isEnabled());
  EXPECT_FALSE(IsChecked(ID_VIEW_PROPERTIES));
  Trigger(ID_VIEW_PROPERTIES);
  COGLProperties* properties = frame->m_pPropertiesWnd;
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(properties));
  EXPECT_TRUE(IsChecked(ID_VIEW_PROPERTIES));
  EXPECT_EQ(properties->GetWindowText(), "Properties");
  EXPECT_TRUE(properties->isWindow());
  EXPECT_EQ(properties->windowType(), Qt::Tool);
  EXPECT_EQ(properties->parentWidget(), frame->Window());

  COGLDummyPropSheet* dummy = properties->dummySheet;
  EXPECT_EQ(properties->m_pCurrentSheet, dummy);
  // The sheet has a page but no tab for it, so the text stands alone.
  EXPECT_EQ(dummy->GetTabControl()->GetItemCount(), 0);
  auto* text = dummy->page.GetSafeHwnd()->findChild<QLabel*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "No selection");
  EXPECT_TRUE(text->isVisible());
  EXPECT_EQ(properties->size(), dummy->size());

  Trigger(ID_VIEW_PROPERTIES);
  EXPECT_FALSE(properties->isVisible());
  EXPECT_FALSE(IsChecked(ID_VIEW_PROPERTIES));
  // Toggling off hides the window and keeps the object, so pointers to it and its sheets stay
  // usable.
  EXPECT_EQ(frame->m_pPropertiesWnd, properties);
}

TEST_F(FloatingWindowsTest, WindowsStackAtTheTopRightInTheOrderTheyWereMade) {
  // The order of these three commands decides the stacking that is checked below.
  Trigger(ID_VIEW_COLOR_PICKER);
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  COGLColorPicker* picker = frame->m_pColorPicker;
  COGLSceneSelector* selector = frame->m_pSceneSelector;
  COGLProperties* properties = frame->m_pPropertiesWnd;
  // Positions and frame sizes are settled once a window is on the screen, so nothing is measured
  // before that.
  for (QWidget* window : std::initializer_list<QWidget*>{picker, selector, properties})
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const QRect freeArea = frame->GetFreeAreaRect();
  const QRect first = picker->GetWindowRect();
  const QRect second = selector->GetWindowRect();
  const QRect third = properties->GetWindowRect();
  // Right-aligned a few pixels inside the frame, from the top of the area
  // below the bars downwards.
  EXPECT_NEAR(first.top(), freeArea.top(), 4);
  // The right edge and the top are compared with a tolerance, the windows with each other exactly.
  EXPECT_NEAR(first.right(), frame->Window()->frameGeometry().right(), 8);
  EXPECT_EQ(second.right(), first.right());
  EXPECT_EQ(third.right(), first.right());
  // QRect's bottom is the last row inside the rectangle. A window with top 100 and height 200 has
  // bottom 299, so the next one starts at 300.
  EXPECT_EQ(second.top(), first.bottom() + 1);
  EXPECT_EQ(third.top(), second.bottom() + 1);

  // The close box only hides; reopened, a window keeps its place.
  selector->close();
  EXPECT_FALSE(IsChecked(ID_VIEW_SCENE_PROPERTIES));
  EXPECT_EQ(frame->m_pSceneSelector, selector);
  // Moved while hidden, to a place the stacking would not choose; reopening must not place the
  // window anew.
  selector->move(second.topLeft() + QPoint(-40, 30));
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  EXPECT_TRUE(IsChecked(ID_VIEW_SCENE_PROPERTIES));
  EXPECT_EQ(selector->GetWindowRect().topLeft(), second.topLeft() + QPoint(-40, 30));
}

// A window made while the window manager is still placing the main window (a
// pak named on the command line) follows the main window to its final place;
// once the user moves it, it stays where it was put.
TEST_F(FloatingWindowsTest, ANewWindowFollowsTheMainWindowUntilItSettles) {
  QWidget* mainWindow = frame->Window();
  mainWindow->showNormal();
  mainWindow->setGeometry(100, 100, 900, 700);
  // The main window has to have arrived before the selector is made, or the selector's first place
  // would be measured against an old one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return mainWindow->geometry() == QRect(100, 100, 900, 700); }));
  COGLSceneSelector* selector = OpenSceneSelector();
  // Waits until the selector sits at the top right of the main window. The free area read at the
  // start must still be the same when the place matches, so a main window that moves on during the
  // wait makes the result false.
  auto expectPlaced = [&] {
    const QRect freeArea = frame->GetFreeAreaRect();
    return QTest::qWaitFor([&] {
      const QRect outer = selector->GetWindowRect();
      return std::abs(outer.top() - frame->GetFreeAreaRect().top()) <= 4 &&
             std::abs(outer.right() - mainWindow->frameGeometry().right()) <= 8 &&
             freeArea == frame->GetFreeAreaRect();
    });
  };
  EXPECT_TRUE(expectPlaced());
  // One made meanwhile goes below it and does not push it down.
  Trigger(ID_VIEW_COLOR_PICKER);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->m_pColorPicker));
  // A wrong move could come late, and expectPlaced would return at once while the place is still
  // right, so time is given first.
  QTest::qWait(200);
  EXPECT_TRUE(expectPlaced());
  EXPECT_EQ(frame->m_pColorPicker->GetWindowRect().top(), selector->GetWindowRect().bottom() + 1);
  mainWindow->move(160, 130);  // where the window manager puts it
  EXPECT_TRUE(expectPlaced()) << selector->GetWindowRect().x() << ","
                              << selector->GetWindowRect().y();
  // The offset takes the window well outside the tolerances above, so this counts as a move by the
  // user.
  const QPoint moved = selector->pos() + QPoint(-50, 40);
  selector->move(moved);
  mainWindow->move(120, 110);
  // The expected result is that nothing happens, which cannot be waited for; a fixed time has to
  // pass instead.
  QTest::qWait(200);
  EXPECT_EQ(selector->pos(), moved);
}

// The Scene Selector alone grows, for archives of many folders; it never gets
// smaller than its sheet, which fills it.
TEST_F(FloatingWindowsTest, TheWindowsCannotBeSizedAwayFromTheirSheets) {
  Trigger(ID_VIEW_COLOR_PICKER);
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  COGLMiniFrameWnd* selector = frame->m_pSceneSelector;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
  // The sheet's size at opening is the lower limit for the window.
  const QSize least = selector->m_pCurrentSheet->size();
  selector->resize(least / 2);
  // Asking for half the size is clamped to the limit, not refused with an error.
  EXPECT_EQ(selector->size(), least);
  selector->resize(least * 2);
  EXPECT_EQ(selector->size(), least * 2);
  // The window has its new size at once, while the sheet is checked after pending events have been
  // handled.
  QApplication::processEvents();
  EXPECT_EQ(selector->m_pCurrentSheet->size(), least * 2);
  for (COGLMiniFrameWnd* window :
       std::initializer_list<COGLMiniFrameWnd*>{frame->m_pColorPicker, frame->m_pPropertiesWnd}) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QSize sheet = window->m_pCurrentSheet->size();
    // These two have the sheet's size as lower and upper limit alike, so the requests below leave
    // them unchanged.
    EXPECT_EQ(window->size(), sheet);
    // As a window manager's border drag or maximise box would ask.
    window->resize(sheet / 2);
    EXPECT_EQ(window->size(), sheet) << window->GetWindowText();
    window->resize(sheet * 2);
    EXPECT_EQ(window->size(), sheet) << window->GetWindowText();
  }
}

TEST_F(FloatingWindowsTest, AHiddenWindowStillCountsForTheStacking) {
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  COGLSceneSelector* selector = frame->m_pSceneSelector;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(selector));
  // The place is read while the window is still open, and the next window must start below it even
  // though nothing is visible there.
  const QRect first = selector->GetWindowRect();
  selector->close();
  Trigger(ID_VIEW_PROPERTIES);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->m_pPropertiesWnd));
  EXPECT_EQ(frame->m_pPropertiesWnd->GetWindowRect().top(), first.bottom() + 1);
}

TEST_F(FloatingWindowsTest, PropertiesShowsTheSheetForTheKindOfSelection) {
  Trigger(ID_VIEW_PROPERTIES);
  COGLProperties* properties = frame->m_pPropertiesWnd;
  // The Properties window is already open, so the selection has to reach it while it is showing.
  COGLBox* box = AddBox("Box");
  view->SetSelection(box);
  EXPECT_EQ(properties->GetWindowText(), "Object Properties");
  EXPECT_EQ(properties->m_pCurrentSheet, properties->objectSheet);
  EXPECT_TRUE(properties->objectSheet->isVisible());
  // The page points at the selected box itself, so edits on it go to the object in the scene.
  EXPECT_EQ(properties->objectSheet->generalPage.object, box);

  view->SetSelection(nullptr);
  // Nothing selected keeps the caption while "No selection" shows.
  EXPECT_EQ(properties->GetWindowText(), "Object Properties");
  EXPECT_EQ(properties->m_pCurrentSheet, properties->dummySheet);
  EXPECT_TRUE(properties->dummySheet->isVisible());
  EXPECT_FALSE(properties->objectSheet->isVisible());

  // A light after an object: its sheet at the first page.
  view->SetSelection(box);
  COGLLight* light = view->scene->lights.front();
  // The light sheet is put on its second page beforehand; otherwise index 0 below would say
  // nothing about a return to the first page.
  properties->lightSheet->SetActivePage(1);
  view->SetSelection(light);
  EXPECT_EQ(properties->GetWindowText(), "Light Properties");
  EXPECT_EQ(properties->m_pCurrentSheet, properties->lightSheet);
  EXPECT_TRUE(properties->lightSheet->isVisible());
  EXPECT_FALSE(properties->objectSheet->isVisible());
  EXPECT_FALSE(properties->dummySheet->isVisible());
  EXPECT_EQ(properties->lightSheet->GetActiveIndex(), 0);
  EXPECT_EQ(properties->lightSheet->generalPage.light, light);
  // Every sheet has the window's client size.
  for (QWidget* sheet : std::initializer_list<QWidget*>{
           properties->dummySheet, properties->objectSheet, properties->lightSheet})
    EXPECT_EQ(sheet->size(), properties->size());
}

// Clicking the main window and then a floating window's caption: the keys go
// on to the control that had them, as in a dialog.
TEST_F(FloatingWindowsTest, AReactivatedWindowGivesTheKeyboardBackToItsControl) {
  Trigger(ID_VIEW_PROPERTIES);
  COGLProperties* properties = frame->m_pPropertiesWnd;
  COGLBox* box = AddBox("Box");
  view->SetSelection(box);
  COGLSceneSelector* selector = OpenSceneSelector();
  auto* name = properties->objectSheet->generalPage.GetDlgItem<QLineEdit>(IDC_OBJECT_NAME);
  auto* tree = SelectPage().GetDlgItem<CTreeCtrl>(IDC_SCENE_TREE);
  ASSERT_TRUE(name && tree);
  struct Case {
    QWidget* window;
    QWidget* control;
  };
  // A tool window counts as active while its owner is: ask the application.
  auto activate = [](QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
  };
  // One window is tried with a text field and one with a tree, since different controls could take
  // the focus differently.
  for (const Case& c : {Case{properties, name}, Case{selector, tree}}) {
    ASSERT_TRUE(activate(c.window));
    c.control->setFocus(Qt::MouseFocusReason);
    // The focus has to be on the control before the main window is activated, or there would be
    // nothing to give back.
    ASSERT_EQ(QApplication::focusWidget(), c.control);
    QWidget* mainWindow = frame->Window();
    ASSERT_TRUE(activate(mainWindow));
    ASSERT_TRUE(activate(c.window));
    // The focus may return through events that are still queued when the window becomes active, so
    // they are handled before the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c.control)
        << c.control->metaObject()->className() << " lost the keys to "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                        : "nothing");
  }
  // Keys typed now reach the name.
  ASSERT_TRUE(activate(properties));
  QCoreApplication::processEvents();
  // With the old name selected, the typed text replaces it instead of being added to it.
  name->selectAll();
  // The keys go to whichever widget has the focus and not directly to the field, so a lost focus
  // leaves the name unchanged.
  QTest::keyClicks(QApplication::focusWidget(), "Crate");
  EXPECT_EQ(name->text(), "Crate");
  name->clearFocus();  // the name is taken while the box is there
  EXPECT_EQ(box->name, "Crate");
}

TEST_F(FloatingWindowsTest, AColourButtonOpensTheColorPickerOnItsColour) {
  EXPECT_FALSE(IsChecked(ID_VIEW_COLOR_PICKER));
  Trigger(ID_VIEW_COLOR_PICKER);
  COGLColorPicker* picker = frame->m_pColorPicker;
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(IsChecked(ID_VIEW_COLOR_PICKER));
  EXPECT_EQ(picker->GetWindowText(), "Color Picker");
  // Opened from the menu, the picker has no colour to edit, and its sliders stay disabled until it
  // gets one.
  EXPECT_EQ(picker->sheet->page.color, nullptr);
  EXPECT_FALSE(picker->sheet->page.redSlider->isEnabled());
  Trigger(ID_VIEW_COLOR_PICKER);
  EXPECT_FALSE(picker->isVisible());

  COGLLight* light = view->scene->lights.front();
  view->SetSelection(light);
  Trigger(ID_VIEW_PROPERTIES);
  COGLLightPageMain& page = frame->m_pPropertiesWnd->lightSheet->generalPage;
  // The picker was hidden just before, so the click has to bring it back as well as hand it the
  // colour.
  Click(page.GetDlgItem(IDC_LIGHT_DIFFUSE));
  ASSERT_TRUE(frame->IsColorPickerVisible());
  // This compares addresses: the picker points into the light's own diffuse values and holds no
  // copy. That is why it has to let go when the selection changes, as checked at the end.
  EXPECT_EQ(picker->sheet->page.color, light->diffuse);
  EXPECT_TRUE(picker->sheet->page.redSlider->isEnabled());

  // A new selection takes the picker off the colour.
  view->SetSelection(nullptr);
  EXPECT_EQ(picker->sheet->page.color, nullptr);
}

TEST_F(FloatingWindowsTest, SceneTexturesReachTheObjectTexturePageOnceItHasAWindow) {
  view->SetSelection(AddBox("Box"));
  Trigger(ID_VIEW_PROPERTIES);
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  COGLObjectPropSheet* objectSheet = frame->m_pPropertiesWnd->objectSheet;
  COGLScenePropSheet* sceneSheet = frame->m_pSceneSelector->sceneSheet;
  COGLScenePageTextures& scenePage = sceneSheet->texturesPage;
  ASSERT_TRUE(sceneSheet->SetActivePage(&scenePage));
  // Each call writes a 4x4 bitmap and lets the scripted dialog answer the Load button with it; the
  // dialog lives until the click has been handled.
  const auto load = [&](const char* name) {
    ScriptedFileDialog dialog(WriteTempFile(name, BuildBMP(4, 4, PatternPixel)));
    Click(scenePage.GetDlgItem(IDC_TEXTURES_LOAD));
  };
  load("first.bmp");  // the object's page has no window yet
  // Showing the page creates its window, and the list must then take over the texture that was
  // loaded earlier.
  ASSERT_TRUE(objectSheet->SetActivePage(&objectSheet->texturePage));
  auto* objectList = static_cast<CListBox*>(objectSheet->texturePage.GetDlgItem(IDC_TEXTURE_LIST));
  ASSERT_EQ(objectList->GetCount(), 1);
  // Now the page exists, so the second texture has to be added to its list straight away.
  load("second.bmp");
  ASSERT_EQ(view->scene->textures.size(), 2u);
  EXPECT_EQ(objectList->GetCount(), 2);

  auto* sceneList = static_cast<CListBox*>(scenePage.GetDlgItem(IDC_TEXTURES_LIST));
  sceneList->SetCurSel(0);
  Click(scenePage.GetDlgItem(IDC_TEXTURES_DELETE));
  ASSERT_EQ(view->scene->textures.size(), 1u);
  ASSERT_EQ(objectList->GetCount(), 1);
  // The item data is the texture's address as a number. After the first texture is deleted, the
  // remaining row must carry the address of the one that is left, not that of the deleted one.
  EXPECT_EQ(objectList->GetItemData(0), reinterpret_cast<std::uintptr_t>(view->scene->textures[0]));
}

TEST_F(FloatingWindowsTest, PrintPreviewHidesTheOpenWindowsAndBringsBackOnlyThose) {
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  // Opened and closed again, so the window exists but is hidden; a preview that reopened whatever
  // exists would show it.
  Trigger(ID_VIEW_PROPERTIES);
  ASSERT_TRUE(frame->Commands().Execute(ID_FILE_PRINT_PREVIEW));
  ASSERT_NE(frame->PreviewView(), nullptr);
  EXPECT_FALSE(frame->IsSceneSelectorVisible());
  EXPECT_FALSE(frame->IsPropertiesWindowVisible());
  // Calls the handler for closing the preview directly, without a click on its button.
  frame->PreviewView()->OnPreviewClose();
  EXPECT_TRUE(frame->IsSceneSelectorVisible());
  EXPECT_FALSE(frame->IsPropertiesWindowVisible());
}

TEST_F(FloatingWindowsTest, ExitWithEveryWindowOpenAndATextureSelectedEndsCleanly) {
  Trigger(ID_VIEW_COLOR_PICKER);
  Trigger(ID_VIEW_SCENE_PROPERTIES);
  Trigger(ID_VIEW_PROPERTIES);
  COGLScenePropSheet* sheet = frame->m_pSceneSelector->sceneSheet;
  ASSERT_TRUE(sheet->SetActivePage(&sheet->texturesPage));
  {
    // The dialog's scope ends after the load, so no scripted answer is left when the program is
    // closed.
    ScriptedFileDialog dialog(WriteTempFile("wood.bmp", BuildBMP(4, 4, PatternPixel)));
    Click(sheet->texturesPage.GetDlgItem(IDC_TEXTURES_LOAD));
  }
  ASSERT_EQ(view->scene->textures.size(), 1u);
  auto* list = static_cast<CListBox*>(sheet->texturesPage.GetDlgItem(IDC_TEXTURES_LIST));
  list->SetCurSel(0);
  ASSERT_NE(list->GetCurSel(), LB_ERR);
  // The texture stays selected on a page that is no longer in front, and a light is selected as
  // well, so both selections exist at the exit.
  sheet->SetActivePage(&sheet->selectPage);
  SelectPage().tree->SelectItem(SelectPage().tree->GetChildItem(SelectPage().lightsItem));
  ASSERT_NE(view->selectedItem, nullptr);
  // Closing the windows and destroying the application are two steps; the main window's state is
  // read in between, while frame still points to a living object.
  QApplication::closeAllWindows();
  EXPECT_FALSE(frame->Window()->isVisible());
  // Destroyed here and not by the fixture, so that the test can look for leftover windows. After
  // this line frame and view must not be used.
  app.reset();
  EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

}  // namespace
}  // namespace lvxtest
