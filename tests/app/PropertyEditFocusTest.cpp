// A name typed into a property page while the page's item or the program
// goes: the edit still has the keyboard focus, and what it writes when it
// loses it goes to the item it was typed for, never to another one, and to
// nothing that is gone.
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/OGLApp.h"
#include "core/CommandIds.h"
#include "platform/Edit.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "tests/app/FloatingWindowsFixture.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "ui/scene/OGLScenePageSelect.h"

namespace lvxtest {
namespace {

const std::string kSampleModel = LVX_SAMPLES_DIR "/rivet.md2";

class PropertyEditFocusTest : public FloatingWindowsTest {
 protected:
  void SetUp() override {
    FloatingWindowsTest::SetUp();
    app->OpenDocumentFile(kSampleModel);
    QTest::qWait(50);
    model = view->scene->objects.front();
    light = view->scene->lights.front();
  }
  // Types over the name on the General page of the item's sheet; the edit
  // keeps the focus.
  CEdit* TypeName(CObject* item, const char* text) {
    SelectInTree(item);
    COGLProperties& properties = *frame->m_pPropertiesWnd;
    CPropertyPage& page = item == light
                              ? static_cast<CPropertyPage&>(properties.lightSheet->generalPage)
                              : properties.objectSheet->generalPage;
    auto* edit = page.GetDlgItem<CEdit>(item == light ? IDC_LIGHT_NAME : IDC_OBJECT_NAME);
    EXPECT_NE(edit, nullptr);
    if (edit == nullptr) return nullptr;
    properties.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &properties; }));
    edit->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    edit->selectAll();
    QTest::keyClicks(edit, text);
    return edit;
  }
  // A click on the item in the Scene Selector's tree, which leaves the
  // keyboard focus where it was.
  void SelectInTree(CObject* item) {
    OpenSceneSelector();
    COGLScenePageSelect& page = SelectPage();
    for (HTREEITEM group : {page.objectsItem, page.lightsItem})
      for (HTREEITEM child = page.tree->GetChildItem(group); child;
           child = page.tree->GetNextSiblingItem(child))
        if (page.tree->GetItemData(child) == reinterpret_cast<DWORD_PTR>(item)) {
          Click(page.tree, child);
          QTest::qWait(50);
          ASSERT_EQ(view->selectedItem, item);
          return;
        }
    FAIL() << "not in the tree";
  }
  // The Delete key in the view, which leaves the keyboard focus where it was.
  void PressDeleteInView() {
    QTest::keyClick(view->Surface(), Qt::Key_Delete);
    QTest::qWait(50);
  }
  std::vector<std::string> TreeNames() {
    COGLScenePageSelect& page = SelectPage();
    std::vector<std::string> names = Children(page.tree, page.objectsItem);
    for (const std::string& name : Children(page.tree, page.lightsItem)) names.push_back(name);
    return names;
  }

  COGLObject* model = nullptr;
  COGLLight* light = nullptr;
};

TEST_F(PropertyEditFocusTest, ANameTypedGoesToItsItemWhenAnotherIsChosen) {
  COGLBox* box = AddBox("Box");
  CEdit* edit = TypeName(model, "Typed");
  SelectInTree(box);
  EXPECT_EQ(model->name, "Typed");
  EXPECT_EQ(edit->GetWindowText(), "Box");
  edit->clearFocus();
  QTest::qWait(50);
  EXPECT_EQ(box->name, "Box");

  edit = TypeName(box, "Crate");
  SelectInTree(light);
  edit->clearFocus();
  edit = TypeName(light, "Sun");
  SelectInTree(model);
  edit->clearFocus();
  QTest::qWait(50);
  EXPECT_EQ(box->name, "Crate");
  EXPECT_EQ(light->name, "Sun");
  EXPECT_EQ(model->name, "Typed");
  EXPECT_EQ(TreeNames(), (std::vector<std::string>{"Typed", "Crate", "Sun"}));

  // Closing the Properties window takes the name too.
  TypeName(model, "Last");
  Trigger(ID_VIEW_PROPERTIES);
  ASSERT_FALSE(frame->m_pPropertiesWnd->isVisible());
  EXPECT_EQ(model->name, "Last");
}

TEST_F(PropertyEditFocusTest, ANameTypedForAnItemThatGoesIsWrittenNowhere) {
  for (CObject* item : std::vector<CObject*>{model, light}) {
    CEdit* edit = TypeName(item, "Gone");
    PressDeleteInView();
    ASSERT_EQ(view->selectedItem, nullptr);
    edit->clearFocus();
    QTest::qWait(50);
  }
  EXPECT_TRUE(view->scene->objects.empty());
  EXPECT_TRUE(view->scene->lights.empty());
  EXPECT_EQ(TreeNames(), std::vector<std::string>{});
}

// The program ends while the edit has the focus and the typed name: the
// windows go after the scene's items, and the focus loss on the way must
// reach none of them (the sanitized build reports such a read).
TEST_F(PropertyEditFocusTest, TheProgramEndsWhileANameIsTyped) {
  for (const bool lightsName : {false, true}) {
    if (lightsName) {
      app = StartApp({kSampleModel});
      frame = app->MainFrame();
      view = app->ActiveView();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(static_cast<QWidget*>(frame->Window())));
      light = view->scene->lights.front();
    }
    CEdit* edit = TypeName(lightsName ? static_cast<CObject*>(light) : model, "Typed");
    CommandAction(*app, ID_APP_EXIT)->trigger();
    QTest::qWait(50);
    ASSERT_TRUE(edit->hasFocus() && edit->isModified());
    app.reset();
  }
}

}  // namespace
}  // namespace lvxtest
