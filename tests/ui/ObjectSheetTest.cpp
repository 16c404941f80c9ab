/*
 * Checks how the object property sheet follows the view's selection: which tabs it offers, which
 * page is in front and what the General page shows and changes. The fixture puts its own hub in
 * place to count redraws, then builds a view with an empty scene and a visible sheet. Tests add
 * named objects with Add and pass them to Select, which updates the view first and then the sheet.
 * Tab order depends on the selections before, so the order of the Select calls is part of what is
 * tested.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/SliderCtrl.h"
#include "platform/TabCtrl.h"
#include "scene/OGLBox.h"
#include "scene/OGLMD2.h"
#include "scene/OGLPlane.h"
#include "scene/OGLQuadricShapes.h"
#include "scene/OGLScene.h"
#include "scene/OGLText.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/MD2Builder.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "view/OGLView.h"

namespace {

// Records the view redraws the object pages ask for.
class CObjectHub : public lvxtest::CTestHub {
 public:
  void InvalidateView(COGLView*) override { ++invalidations; }

  int invalidations = 0;
};

class ObjectSheetTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // SetHub returns the hub it replaces. That one is kept for TearDown, because objectHub is a
    // member and does not outlive the fixture.
    previous = SetHub(&objectHub);
    view.scene = new COGLScene();
    ASSERT_TRUE(sheet.Create());
    sheet.show();
    // The sheet has to be on screen: isVisible on a Qt widget is false as long as one of its
    // parents is hidden, which would spoil the checks on the Complex box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  }
  void TearDown() override {
    // The selection goes first, so that the view does not keep pointing at an object that the next
    // call frees.
    view.SetSelection(nullptr);
    view.ReleaseResources();  // the objects go while the test context is current
    SetHub(previous);
    GLTest::TearDown();
  }

  // Hands back the pointer with its own type, so a test can still reach members such as complex or
  // visible.
  template <class Object>
  Object* Add(Object* object, const std::string& name) {
    object->name = name;
    view.scene->AddObject(object);
    return object;
  }

  // The sheet is given the view, not the object, so the selection must be in place before SetView.
  void Select(COGLObject* object) {
    view.SetSelection(object);
    sheet.SetView(&view);
  }

  std::vector<std::string> TabTexts() const {
    std::vector<std::string> tabs;
    for (int i = 0; i < sheet.GetTabControl()->GetItemCount(); ++i)
      tabs.push_back(sheet.GetTabControl()->GetItemText(i));
    return tabs;
  }

  // Clicks near the left end by default, where a check box has its mark, since its control can be
  // much wider than its label. The ASSERT leaves this helper only; the calling test goes on.
  void Click(int id, QPoint at = QPoint(6, 6)) {
    QWidget* control = sheet.generalPage.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
  }

  CObjectHub objectHub;
  CHub* previous = nullptr;
  COGLView view;
  COGLObjectPropSheet sheet;
};

TEST_F(ObjectSheetTest, TheTabsFollowTheKindOfObjectAndWhatCameBefore) {
  using Tabs = std::vector<std::string>;
  // Before anything is selected the sheet holds all five pages.
  EXPECT_EQ(TabTexts(), (Tabs{"General", "Material", "Texture", "Text", "Skin/Animation"}));
  COGLBox* box = Add(new COGLBox(), "Box");
  COGLText* text = Add(new COGLText("Hi", "Liberation Sans", 0.5f), "Text");
  auto* model = new COGLMD2();
  model->LoadFromFile(lvxtest::WriteTempFile("sheet.md2", lvxtest::TriangleModel().Build()));
  ASSERT_TRUE(model->loaded);
  Add(model, "Model");

  Select(box);
  EXPECT_EQ(TabTexts(), (Tabs{"General", "Material", "Texture"}));
  Select(text);
  EXPECT_EQ(TabTexts(), (Tabs{"General", "Material", "Texture", "Text"}));
  ASSERT_TRUE(sheet.SetActivePage(&sheet.textPage));
  EXPECT_EQ(sheet.textPage.object, text);

  // A model takes Skin/Animation in place of Texture; a text object after it
  // gets Text before Texture. Each time the General page is shown.
  Select(model);
  EXPECT_EQ(TabTexts(), (Tabs{"General", "Material", "Skin/Animation"}));
  EXPECT_EQ(sheet.GetActivePage(), &sheet.generalPage);
  // A page taken out of the sheet loses its window as well, so GetSafeHwnd tells whether it is
  // still in use.
  EXPECT_EQ(sheet.texturePage.GetSafeHwnd(), nullptr);
  EXPECT_EQ(sheet.textPage.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(sheet.SetActivePage(&sheet.animPage));
  EXPECT_EQ(sheet.animPage.object, model);

  Select(text);
  EXPECT_EQ(TabTexts(), (Tabs{"General", "Material", "Text", "Texture"}));
  EXPECT_EQ(sheet.GetActivePage(), &sheet.generalPage);
  EXPECT_EQ(sheet.animPage.GetSafeHwnd(), nullptr);
  ASSERT_TRUE(sheet.SetActivePage(&sheet.texturePage));
  EXPECT_EQ(sheet.texturePage.object, text);

  Select(box);
  EXPECT_EQ(TabTexts(), (Tabs{"General", "Material", "Texture"}));
  EXPECT_EQ(sheet.GetActivePage(), &sheet.generalPage);
  // The texture page has moved on to the box although General is the page in front.
  EXPECT_EQ(sheet.texturePage.object, box);
}

TEST_F(ObjectSheetTest, VisibleOffAndOnRestoresThePickName) {
  COGLBox* box = Add(new COGLBox(), "Box");
  Select(box);
  COGLObjectPageMain& page = sheet.generalPage;
  EXPECT_EQ(page.GetDlgItemText(IDC_OBJECT_NAME), "Box");
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OBJECT_VISIBLE));

  const std::uint32_t pickName = box->pickName;
  Click(IDC_OBJECT_VISIBLE);
  EXPECT_FALSE(box->visible);
  // Hiding sets the top bit of the pick name and keeps the rest: 0x00000005 would become
  // 0x80000005. Showing clears the bit, which gives back the very same name.
  EXPECT_EQ(box->pickName, pickName | 0x80000000u);
  EXPECT_EQ(objectHub.invalidations, 1);
  Click(IDC_OBJECT_VISIBLE);
  EXPECT_TRUE(box->visible);
  EXPECT_EQ(box->pickName, pickName);
  EXPECT_EQ(objectHub.invalidations, 2);

  // A hidden object shows as such when selected again.
  Click(IDC_OBJECT_VISIBLE);
  // Goes through an empty selection, so that the state shown afterwards has to come from the
  // object and not from the last click.
  Select(nullptr);
  Select(box);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_OBJECT_VISIBLE));
}

TEST_F(ObjectSheetTest, ComplexIsOfferedForPlanesOnly) {
  COGLSphere* sphere = Add(new COGLSphere(), "Sphere");
  COGLFloor* floor = Add(new COGLFloor(), "Floor");
  COGLPlane* plane = Add(new COGLPlane(), "Plane");
  // The plane starts ticked and the floor unticked, so a box that keeps the previous object's
  // state is noticed.
  plane->complex = true;
  COGLObjectPageMain& page = sheet.generalPage;

  Select(sphere);
  EXPECT_FALSE(page.GetDlgItem(IDC_OBJECT_COMPLEX)->isVisible());
  Select(plane);
  EXPECT_TRUE(page.GetDlgItem(IDC_OBJECT_COMPLEX)->isVisible());
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_OBJECT_COMPLEX));
  Select(floor);
  EXPECT_TRUE(page.GetDlgItem(IDC_OBJECT_COMPLEX)->isVisible());
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_OBJECT_COMPLEX));

  Click(IDC_OBJECT_COMPLEX);
  EXPECT_TRUE(floor->complex);
  // The count starts at zero with the fixture, so the selections before this click asked for no
  // redraw.
  EXPECT_EQ(objectHub.invalidations, 1);
  Select(sphere);
  EXPECT_FALSE(page.GetDlgItem(IDC_OBJECT_COMPLEX)->isVisible());

  // The draw type buttons are there but never offered.
  for (int id : {IDC_OBJECT_DRAW_FLAT, IDC_OBJECT_DRAW_SHADED, IDC_OBJECT_DRAW_WIREFRAME}) {
    ASSERT_NE(page.GetDlgItem(id), nullptr) << id;
    EXPECT_FALSE(page.GetDlgItem(id)->isVisible()) << id;
    EXPECT_FALSE(page.GetDlgItem(id)->isEnabled()) << id;
  }
}

}  // namespace
