/*
 * Drives the three scene property pages with synthetic mouse clicks in a shown sheet, then checks
 * the scene's fields, the state of the controls and what the hub was told. The fixture installs
 * its own hub, gives a view a scene with one light, and hands that view to each page before
 * creating the sheet. Tests reach controls by id through the page and answer file requests with a
 * scripted dialog. A page has to be the active one before its controls are clicked, so tests of
 * the textures or shadows page activate it first.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "assets/OGLTexture2D.h"
#include "platform/ListBox.h"
#include "platform/PropertySheet.h"
#include "scene/OGLBox.h"
#include "scene/OGLLight.h"
#include "scene/OGLPlane.h"
#include "scene/OGLScene.h"
#include "tests/support/FileBuilders.h"
#include "tests/support/GLTest.h"
#include "tests/support/SceneRecorder.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/UiDriver.h"
#include "ui/ColorButton.h"
#include "ui/scene/OGLScenePageMain.h"
#include "ui/scene/OGLScenePageShadows.h"
#include "ui/scene/OGLScenePageTextures.h"
#include "view/OGLView.h"

namespace {

// Stands in for the application's hub. Button pointers are kept as plain addresses, only to be
// compared with the button that was clicked.
class CScenePagesHub : public lvxtest::CTestHub {
 public:
  void InvalidateView(COGLView*) override { ++invalidations; }
  void SetColorPickerTarget(COGLView*, const std::string& caption, void* button) override {
    pickerTargets.emplace_back(caption, button);
  }

  int invalidations = 0;
  std::vector<std::pair<std::string, void*>> pickerTargets;
};

// The three pages in a sheet of their own, as the scene sheet holds them.
class CScenePagesSheet : public CPropertySheet {
 public:
  // The pages are members, so they are already constructed when the body adds them and live as
  // long as this sheet does.
  CScenePagesSheet() : CPropertySheet(" ") {
    AddPage(&colors);
    AddPage(&textures);
    AddPage(&shadows);
  }
  COGLScenePageMain colors;
  COGLScenePageTextures textures;
  COGLScenePageShadows shadows;
};

// Writes a 4 by 4 bitmap of a single colour and returns the path to it.
std::string PictureFile(const std::string& name, lvxtest::Rgb colour) {
  return lvxtest::WriteTempFile(name,
                                lvxtest::BuildBMP(4, 4, [colour](int, int) { return colour; }));
}

class ScenePagesTest : public lvxtest::GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    // The hub in place before is kept for TearDown. It is stored ahead of the first ASSERT because
    // googletest still runs TearDown when SetUp fails.
    previous = SetHub(&pagesHub);
    view.scene = new COGLScene();
    // Listening starts before anything is added, so the recorder is there for the light as well as
    // for later changes.
    recorder.ListenTo(view.scene);
    light = new COGLPointLight(0.0f, 1.0f, 3.0f);
    light->name = "Default";
    view.scene->AddLight(light);
    sheet.colors.SetView(&view);
    sheet.textures.SetView(&view);
    sheet.shadows.SetView(&view);
    ASSERT_TRUE(sheet.Create());
    sheet.show();
    // The tests send clicks and ask isVisible, so the window must really be on screen before a
    // test body starts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
  }
  void TearDown() override {
    // Runs in the reverse order of SetUp: the view lets go of its resources while this test's hub
    // is still installed and before GLTest takes down its own part.
    view.ReleaseResources();
    SetHub(previous);
    GLTest::TearDown();
  }

  void Click(CPropertyPage& page, int id) {
    // Clicks near the top left corner instead of the centre, the default of mouseClick. A Qt check
    // box or radio button reacts only on its indicator and label, so the middle of a wide one can
    // miss.
    QTest::mouseClick(page.GetDlgItem(id), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
  }
  // Dereferences the lookup at once, so the id must name a list box on that page.
  CListBox& List(CPropertyPage& page, int id) { return *page.GetDlgItem<CListBox>(id); }
  // Returns the texts in row order, so a comparison checks the order as well as the contents.
  std::vector<std::string> Entries(CPropertyPage& page, int id) {
    std::vector<std::string> texts;
    for (int i = 0; i < List(page, id).count(); ++i)
      texts.push_back(List(page, id).item(i)->text().toStdString());
    return texts;
  }
  // Selects an entry as a click on it does.
  void Choose(CPropertyPage& page, int id, const std::string& text) {
    lvxtest::ClickListEntry(List(page, id), text);
  }

  CScenePagesHub pagesHub;
  lvxtest::SceneRecorder recorder;
  CHub* previous = nullptr;
  // Declared before the sheet and so destroyed after it: the pages hold a pointer to this view and
  // must go first.
  COGLView view;
  // Handed to the scene by AddLight and kept here only for comparison; the fixture does not delete
  // it.
  COGLLight* light = nullptr;
  CScenePagesSheet sheet;
};

TEST_F(ScenePagesTest, BackgroundImageLoadHideClearAndModes) {
  COGLScenePageMain& page = sheet.colors;
  COGLScene& scene = *view.scene;
  EXPECT_EQ(page.GetDlgItemText(IDC_BACKGROUND_NAME), "");
  EXPECT_FALSE(page.GetDlgItem(IDC_BACKGROUND_CLEAR)->isEnabled());
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_BACKGROUND_TEXTURE));

  {
    lvxtest::ScriptedFileDialog dialog(PictureFile("sky.bmp", {0, 0, 255}));
    Click(page, IDC_BACKGROUND_LOAD);
    ASSERT_EQ(dialog.Asked().size(), 1u);
    EXPECT_EQ(dialog.Asked()[0].Filter(),
              "Image Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||");
    EXPECT_TRUE(dialog.Asked()[0].IsOpenDialog());
  }
  ASSERT_NE(scene.backgroundTexture, nullptr);
  const std::string name = page.GetDlgItemText(IDC_BACKGROUND_NAME);
  // Looks for part of the name only, which leaves open how the page writes the rest of the path.
  EXPECT_NE(name.find("sky"), std::string::npos) << name;
  EXPECT_TRUE(page.GetDlgItem(IDC_BACKGROUND_CLEAR)->isEnabled());
  EXPECT_TRUE(page.GetDlgItem(IDC_BACKGROUND_HIDE)->isEnabled());
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_BACKGROUND_HIDE));

  // A picture that fails keeps the one shown.
  {
    lvxtest::ScriptedFileDialog dialog(lvxtest::TempPath("no such picture.bmp"));
    Click(page, IDC_BACKGROUND_LOAD);
  }
  EXPECT_EQ(page.GetDlgItemText(IDC_BACKGROUND_NAME), name);
  EXPECT_TRUE(scene.backgroundImageLoaded);

  Click(page, IDC_BACKGROUND_ZOOM);
  EXPECT_EQ(scene.backgroundImageMode, 1);
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_BACKGROUND_ZOOM));
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_BACKGROUND_TEXTURE));
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_BACKGROUND_STRETCH));
  Click(page, IDC_BACKGROUND_STRETCH);
  EXPECT_EQ(scene.backgroundImageMode, 2);
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_BACKGROUND_ZOOM));

  Click(page, IDC_BACKGROUND_HIDE);
  // This flag tells whether the picture is shown, not whether there is one: hiding turns it off
  // and leaves the texture in place.
  EXPECT_FALSE(scene.backgroundImageLoaded);
  EXPECT_NE(scene.backgroundTexture, nullptr);

  Click(page, IDC_BACKGROUND_CLEAR);
  EXPECT_EQ(scene.backgroundTexture, nullptr);
  EXPECT_EQ(page.GetDlgItemText(IDC_BACKGROUND_NAME), "");
  // Hide was checked a moment ago, so clearing has to reset the box as well as disable it.
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_BACKGROUND_HIDE));
  EXPECT_FALSE(page.GetDlgItem(IDC_BACKGROUND_HIDE)->isEnabled());
  // Load, zoom, stretch, hide and clear are the five clicks that change the picture. The bound is
  // a minimum, so additional redraws are allowed.
  EXPECT_GE(pagesHub.invalidations, 5);
}

// Each scene colour button edits the scene's own colour, and hands the picker
// that colour under its caption.
TEST_F(ScenePagesTest, SceneColourButtonsEditTheScenesColoursUnderTheirCaptions) {
  COGLScene* scene = view.scene;
  const struct {
    CPropertyPage* page;
    int id;
    // Points into the scene's own array, so the check below compares addresses: a button holding a
    // copy of an equal colour would fail.
    const float* color;
    const char* caption;
  } cases[] = {
      {&sheet.colors, IDC_SCENE_BACKGROUND, scene->backgroundColor, "Scene Background"},
      {&sheet.colors, IDC_SCENE_AMBIENT, scene->ambientColor, "Scene Ambient"},
      {&sheet.shadows, IDC_SHADOW_COLOR, scene->shadowColor, "Scene Shadow"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(sheet.SetActivePage(c.page));
    auto* button = c.page->GetDlgItem<CColorButton>(c.id);
    ASSERT_NE(button, nullptr) << c.caption;
    EXPECT_EQ(button->GetColor(), c.color) << c.caption;
    // Emptied for each case, so that exactly one entry must come from the click that follows.
    pagesHub.pickerTargets.clear();
    Click(*c.page, c.id);
    ASSERT_EQ(pagesHub.pickerTargets.size(), 1u) << c.caption;
    EXPECT_EQ(pagesHub.pickerTargets[0].first, c.caption);
    EXPECT_EQ(pagesHub.pickerTargets[0].second, button) << c.caption;
  }
}

TEST_F(ScenePagesTest, TexturesLoadDeleteAndRefuseOneInUse) {
  ASSERT_TRUE(sheet.SetActivePage(&sheet.textures));
  COGLScenePageTextures& page = sheet.textures;
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_TEXTURE_GOOD));
  EXPECT_FALSE(page.GetDlgItem(IDC_TEXTURES_DELETE)->isEnabled());

  // Loaded against the alphabet, wood before brick, so the order found below must come from
  // sorting and not from insertion.
  for (const char* file : {"wood.bmp", "brick.bmp"}) {
    lvxtest::ScriptedFileDialog dialog(PictureFile(file, {200, 100, 0}));
    Click(page, IDC_TEXTURES_LOAD);
    EXPECT_EQ(dialog.Asked().at(0).Filter(),
              "Texture Files (*.bmp; *.pcx)|*.bmp; *.pcx|All Files (*.*)|*.*||");
  }
  ASSERT_EQ(view.scene->textures.size(), 2u);
  EXPECT_EQ(recorder.texturesAdded, view.scene->textures);
  ASSERT_EQ(List(page, IDC_TEXTURES_LIST).count(), 2);
  EXPECT_LT(List(page, IDC_TEXTURES_LIST).item(0)->text(),
            List(page, IDC_TEXTURES_LIST).item(1)->text());  // sorted
  EXPECT_TRUE(page.GetDlgItem(IDC_TEXTURES_DELETE)->isEnabled());

  // A texture that fails to load adds nothing.
  {
    // Three bytes: the bitmap signature is right, but the data ends inside the header, so the file
    // exists and still cannot be loaded.
    lvxtest::ScriptedFileDialog dialog(lvxtest::WriteTempFile("broken.bmp", {'B', 'M', 1}));
    Click(page, IDC_TEXTURES_LOAD);
  }
  EXPECT_EQ(view.scene->textures.size(), 2u);
  EXPECT_EQ(List(page, IDC_TEXTURES_LIST).count(), 2);

  // The one a box uses stays, with the message; the selection goes to the top.
  CListBox& list = List(page, IDC_TEXTURES_LIST);
  // Each row carries its texture's pointer as item data. Sorted, row 0 is brick and row 1 is wood,
  // so the box gets wood.
  auto* used = reinterpret_cast<COGLTexture2D*>(list.GetItemData(1));
  auto* box = new COGLBox();
  box->texture = used;
  view.scene->AddObject(box);
  lvxtest::ClearMessages();
  list.SetCurSel(1);
  Click(page, IDC_TEXTURES_DELETE);
  ASSERT_EQ(lvxtest::Messages().size(), 1u);
  EXPECT_EQ(lvxtest::Messages()[0].text, "This texture is in use, delete request denied.");
  EXPECT_EQ(view.scene->textures.size(), 2u);
  EXPECT_EQ(list.GetCurSel(), 0);

  // The refusal moved the selection to row 0, so this click deletes brick and leaves wood.
  Click(page, IDC_TEXTURES_DELETE);  // the unused one
  EXPECT_EQ(view.scene->textures, std::vector<COGLTexture2D*>{used});
  EXPECT_EQ(recorder.texturesRemoved.size(), 1u);
  // Once the box lets go of wood, the same button may delete it. No row is selected by hand here,
  // so the page must have selected the remaining one itself.
  box->texture = nullptr;
  Click(page, IDC_TEXTURES_DELETE);
  EXPECT_TRUE(view.scene->textures.empty());
  EXPECT_EQ(List(page, IDC_TEXTURES_LIST).count(), 0);
  EXPECT_FALSE(page.GetDlgItem(IDC_TEXTURES_DELETE)->isEnabled());
}

TEST_F(ScenePagesTest, BestQualityFiltersEveryTextureLinearly) {
  ASSERT_TRUE(sheet.SetActivePage(&sheet.textures));
  {
    lvxtest::ScriptedFileDialog dialog(PictureFile("wood.bmp", {1, 2, 3}));
    Click(sheet.textures, IDC_TEXTURES_LOAD);
  }
  ASSERT_EQ(view.scene->textures.size(), 1u);
  Click(sheet.textures, IDC_TEXTURE_BEST);
  EXPECT_EQ(view.scene->textureQuality, TEXTURE_BEST);
  EXPECT_FALSE(sheet.textures.IsDlgButtonChecked(IDC_TEXTURE_GOOD));
  // Starts at a value that is not GL_LINEAR, so a query that writes nothing cannot pass.
  GLint magFilter = 0;
  // The query reads the texture bound to the target, hence the bind. This texture was loaded
  // before the quality changed, so the setting must reach existing textures too.
  glBindTexture(GL_TEXTURE_2D, view.scene->textures[0]->textureName);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &magFilter);
  EXPECT_EQ(magFilter, GL_LINEAR);
}

TEST_F(ScenePagesTest, ShadowsWaitForAPlaneAndALight) {
  auto* floor = new COGLFloor();
  floor->name = "Floor";
  view.scene->AddObject(floor);
  auto* box = new COGLBox();
  box->name = "Box";
  view.scene->AddObject(box);
  ASSERT_TRUE(sheet.SetActivePage(&sheet.shadows));  // reloads from the scene
  COGLScenePageShadows& page = sheet.shadows;
  // The box is in the scene too but is not offered, since the list takes planes only.
  EXPECT_EQ(Entries(page, IDC_SHADOW_PLANES), std::vector<std::string>{"Floor"});
  EXPECT_EQ(Entries(page, IDC_SHADOW_LIGHTS), std::vector<std::string>{"Default"});
  EXPECT_FALSE(page.GetDlgItem(IDC_SHADOWS_ON)->isEnabled());
  // The fog controls exist on the page, as the lookups show, but stay both hidden and disabled.
  for (int fog : {IDC_FOG_ON, IDC_FOG_COLOR, IDC_FOG_DENSITY, IDC_FOG_START, IDC_FOG_LINEAR}) {
    EXPECT_FALSE(page.GetDlgItem(fog)->isVisible());
    EXPECT_FALSE(page.GetDlgItem(fog)->isEnabled());
  }

  Choose(page, IDC_SHADOW_PLANES, "Floor");
  EXPECT_EQ(view.scene->shadowPlane, floor);
  // A plane alone is not enough; the switch opens only after a light is chosen too.
  EXPECT_FALSE(page.GetDlgItem(IDC_SHADOWS_ON)->isEnabled());
  Choose(page, IDC_SHADOW_LIGHTS, "Default");
  EXPECT_EQ(view.scene->shadowLight, light);
  EXPECT_TRUE(page.GetDlgItem(IDC_SHADOWS_ON)->isEnabled());
  Click(page, IDC_SHADOWS_ON);
  EXPECT_TRUE(view.scene->shadowsOn);

  // The scene loses its plane; the tab chosen again shows that.
  view.scene->SetShadowPlane(nullptr);
  // Leaving the page and coming back makes it read the scene again.
  ASSERT_TRUE(sheet.SetActivePage(&sheet.colors));
  ASSERT_TRUE(sheet.SetActivePage(&sheet.shadows));
  EXPECT_FALSE(page.IsDlgButtonChecked(IDC_SHADOWS_ON));
  EXPECT_FALSE(page.GetDlgItem(IDC_SHADOWS_ON)->isEnabled());
  // Only the plane was lost: the light keeps its row 0, while LB_ERR means that no plane is
  // selected.
  EXPECT_EQ(List(page, IDC_SHADOW_LIGHTS).GetCurSel(), 0);
  EXPECT_EQ(List(page, IDC_SHADOW_PLANES).GetCurSel(), LB_ERR);
}

}  // namespace
