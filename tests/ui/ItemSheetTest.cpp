// What the object sheet and the light sheet do alike, one table for both: the
// name is taken when its edit loses the focus, and deleting the item takes the
// Color Picker off the item's colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"
#include "scene/OGLBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLScene.h"
#include "tests/support/GLTest.h"
#include "tests/support/SceneRecorder.h"
#include "ui/ColorButton.h"
#include "ui/OGLColorPickerSheet.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "view/OGLView.h"

namespace {

// Passes colour targets on to a real picker, as the Color Picker window does.
class CItemHub : public lvxtest::CTestHub {
 public:
  void InvalidateView(COGLView*) override { ++invalidations; }
  // The button comes as an untyped pointer, so the cast holds only while callers pass a
  // CColorButton. With no picker set the request is dropped, which is how the rename test runs.
  void SetColorPickerTarget(COGLView* view, const std::string& caption, void* button) override {
    if (picker) picker->SetTarget(view, caption, static_cast<CColorButton*>(button));
  }

  // Not owned. It points at a picker local to one test body, which is gone by the time TearDown
  // runs.
  COGLColorPickerSheet* picker = nullptr;
  int invalidations = 0;
};

// Both sheets stand over one view and one scene. Each kind of item comes in a pair, one to rename
// or delete and one to keep, so a delete that emptied the whole list would be noticed.
class ItemSheetTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    previous = SetHub(&hub);
    view.scene = new COGLScene();
    recorder.ListenTo(view.scene);
    box = new COGLBox();
    box->name = "Box";
    view.scene->AddObject(box);
    keptObject = new COGLBox();
    keptObject->name = "Keep";
    view.scene->AddObject(keptObject);
    light = new COGLSpotLight(1.0f, 2.0f, 3.0f);
    light->name = "Lamp";
    view.scene->AddLight(light);
    keptLight = new COGLPointLight(0.0f, 1.0f, 3.0f);
    keptLight->name = "Default";
    view.scene->AddLight(keptLight);
    // A failed ASSERT here ends SetUp and gtest skips the test body, but TearDown still runs, so
    // it has to cope with sheets that were never created.
    for (CPropertySheet* sheet : std::initializer_list<CPropertySheet*>{&objects, &lights}) {
      ASSERT_TRUE(sheet->Create());
      sheet->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    }
  }
  // The order matters: the pointer to the dead picker goes first, then the selection, so that
  // nothing refers to the items when they are released. The hub stays in place until that is done.
  void TearDown() override {
    hub.picker = nullptr;
    view.SetSelection(nullptr);
    view.ReleaseResources();  // the items go while the test context is current
    SetHub(previous);
    GLTest::TearDown();
  }

  // One sheet's side of the table: its item, its page and the controls used.
  struct Side {
    const char* kind;
    CPropertySheet* sheet;
    CPropertyPage* page;
    CObject* item;
    // Asked anew at each call, so it gives the item's present name. It must not be called once the
    // item is deleted.
    std::function<std::string()> name;
    int nameEdit, elsewhere, deleteButton;
    // The colour button need not be on the page with the delete button: for an object it is on the
    // material page, for a light both are on the general page.
    CPropertyPage* colorPage;
    int colorButton;
    // Points into the item itself, so it is valid only until the item is deleted.
    const float* color;
    std::function<bool()> emptied;  // the scene holds only the kept item
  };
  // The table reads the addresses of both items' colours when it is built, so call it while both
  // are alive. A loop over it builds it once, before the first item is deleted.
  std::vector<Side> Sides() {
    return {
        {"object", &objects, &objects.generalPage, box, [this] { return box->name; },
         IDC_OBJECT_NAME, IDC_OBJECT_VISIBLE, IDC_OBJECT_DELETE, &objects.materialPage,
         IDC_MATERIAL_DIFFUSE, box->diffuse,
         [this] { return view.scene->objects == std::vector<COGLObject*>{keptObject}; }},
        {"light", &lights, &lights.generalPage, light, [this] { return light->name; },
         IDC_LIGHT_NAME, IDC_LIGHT_ENABLED, IDC_LIGHT_DELETE, &lights.generalPage,
         IDC_LIGHT_DIFFUSE, light->diffuse,
         [this] { return view.scene->lights == std::vector<COGLLight*>{keptLight}; }},
    };
  }
  // The selection is set before the sheet gets the view, so the sheet finds the new item there.
  // Only the side's own sheet is refreshed.
  void Select(const Side& side) {
    view.SetSelection(side.item);
    if (side.sheet == &objects)
      objects.SetView(&view);
    else
      lights.SetView(&view);
  }

  CItemHub hub;
  lvxtest::SceneRecorder recorder;
  CHub* previous = nullptr;
  COGLView view;
  COGLBox* box = nullptr;
  COGLBox* keptObject = nullptr;
  COGLSpotLight* light = nullptr;
  COGLPointLight* keptLight = nullptr;
  COGLObjectPropSheet objects;
  COGLLightPropSheet lights;
};

TEST_F(ItemSheetTest, TheNameIsTakenWhenTheEditLosesTheFocus) {
  for (const Side& side : Sides()) {
    // Both records are shared by the two rounds and have to start empty for the exact comparisons
    // below.
    recorder.renamed.clear();
    hub.invalidations = 0;
    Select(side);
    const std::string before = side.name();
    side.sheet->activateWindow();
    // Qt gives the keyboard focus only to widgets of the active window. Without this wait the edit
    // might never have a focus to lose.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == side.sheet; }));
    QWidget* edit = side.page->GetDlgItem(side.nameEdit);
    edit->setFocus();
    // End puts the cursor behind the old text, so the typing appends: "Box" becomes "Box One".
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, " One");
    EXPECT_EQ(side.name(), before) << side.kind << ": not while typing";
    EXPECT_TRUE(recorder.renamed.empty()) << side.kind;
    // Moving the focus delivers the focus-out event before setFocus returns, so the name can be
    // checked without waiting.
    side.page->GetDlgItem(side.elsewhere)->setFocus();
    EXPECT_EQ(side.name(), before + " One") << side.kind;
    // One entry exactly: four typed characters must not give four renames.
    EXPECT_EQ(recorder.renamed, std::vector<std::string>{before + " One"}) << side.kind;
    EXPECT_EQ(hub.invalidations, 0) << side.kind;
  }
}

TEST_F(ItemSheetTest, DeletingTheItemTakesThePickerOffItsColour) {
  // Declared in the test body, so it outlives both rounds but not TearDown.
  COGLColorPickerSheet picker;
  ASSERT_TRUE(picker.Create());
  hub.picker = &picker;
  for (const Side& side : Sides()) {
    recorder.removed.clear();
    Select(side);
    // The page has to be in front before the click, or the button would not be visible to take it.
    ASSERT_TRUE(side.sheet->SetActivePage(side.colorPage));
    QTest::mouseClick(side.colorPage->GetDlgItem(side.colorButton), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, 6));
    // Compares addresses, not colour values: the picker must work on the item's own array.
    ASSERT_EQ(picker.page.color, side.color) << side.kind;
    EXPECT_TRUE(picker.page.redSlider->isEnabled()) << side.kind;
    ASSERT_TRUE(side.sheet->SetActivePage(side.page));
    // Kept only for its address, to compare with what the recorder saw; the item behind it is gone
    // after the click.
    const void* deleted = side.item;
    QTest::mouseClick(side.page->GetDlgItem(side.deleteButton), Qt::LeftButton, Qt::NoModifier,
                      QPoint(10, 10));
    EXPECT_TRUE(side.emptied()) << side.kind;
    EXPECT_EQ(view.selectedItem, nullptr) << side.kind;
    EXPECT_EQ(recorder.removed, std::vector<const void*>{deleted}) << side.kind;
    // A colour pointer left here would point into the deleted item, and the next slider move would
    // write there.
    EXPECT_EQ(picker.page.color, nullptr) << side.kind;
    EXPECT_EQ(picker.page.button, nullptr) << side.kind;
    EXPECT_FALSE(picker.page.redSlider->isEnabled()) << side.kind;
    EXPECT_EQ(picker.GetTabControl()->GetItemText(0), "No Color Selected") << side.kind;
  }
  EXPECT_EQ(objects.generalPage.object, nullptr);
  EXPECT_EQ(lights.generalPage.light, nullptr);
}

}  // namespace
