/*
 * Edits a scene's two colours and its background image. SetView copies the scene's state into the
 * controls, and OnButtonClicked sends each click to a colour button, to a helper or straight to
 * the scene. The scene holds the state: after a load or a change of mode the controls are set
 * again from what the scene then says, not from what was clicked. Changes to the image end with a
 * redraw of the view.
 */
#include "ui/scene/OGLScenePageMain.h"

#include "core/Hub.h"
#include "platform/WaitCursor.h"
#include "scene/OGLScene.h"
#include "ui/ColorButton.h"
#include "ui/ColorCaptions.h"
#include "ui/OpenFileDialog.h"
#include "ui/TextureName.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::Static, IDC_STATIC, "Background Color", 13, 14, 73, 14},
    {DialogControlKind::PushButton, IDC_SCENE_BACKGROUND, "Background Color", 87, 14, 73, 14, false,
     BS_OWNERDRAW},
    {DialogControlKind::Static, IDC_STATIC, "Ambient Color", 13, 31, 73, 14},
    {DialogControlKind::PushButton, IDC_SCENE_AMBIENT, "Ambient Color", 87, 31, 73, 14, false,
     BS_OWNERDRAW},
    {DialogControlKind::GroupBox, IDC_STATIC, "Background Image", 13, 47, 148, 56},
    {DialogControlKind::Static, IDC_BACKGROUND_NAME, "", 19, 55, 129, 7},
    {DialogControlKind::PushButton, IDC_BACKGROUND_LOAD, "Load", 17, 64, 60, 11},
    {DialogControlKind::PushButton, IDC_BACKGROUND_CLEAR, "Clear", 17, 77, 60, 11},
    {DialogControlKind::CheckBox, IDC_BACKGROUND_HIDE, "Hide", 17, 89, 60, 11},
    // Each radio is a group of its own; SetModeRadios keeps them exclusive.
    {DialogControlKind::RadioButton, IDC_BACKGROUND_TEXTURE, "Texture", 99, 62, 60, 10, false,
     WS_GROUP},
    {DialogControlKind::RadioButton, IDC_BACKGROUND_ZOOM, "Zoom", 99, 74, 60, 10, false, WS_GROUP},
    {DialogControlKind::RadioButton, IDC_BACKGROUND_STRETCH, "Stretch", 99, 86, 60, 10, false,
     WS_GROUP},
};
constexpr DialogTemplate kTemplate = {IDD_SCENE_COLORS, "Colors", 224, 110, kControls};
}  // namespace

COGLScenePageMain::COGLScenePageMain() : CPropertyPage(kTemplate) {}

// ColorButton looks the two owner-drawn buttons up as CColorButton, so they have to be created as
// that type and not as plain push buttons.
QWidget* COGLScenePageMain::CreateControl(const DialogControlTemplate& control, QWidget* parent) {
  return CColorButton::CreateOwnerDrawn(control, parent);
}

bool COGLScenePageMain::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  SetView(view);
  return true;
}

void COGLScenePageMain::SetView(COGLView* newView) {
  view = newView;
  scene = view ? view->scene : nullptr;
  // Without a scene the controls keep what they last showed, but OnButtonClicked ignores clicks
  // until there is one.
  if (GetSafeHwnd() == nullptr || scene == nullptr) return;
  const CReloadScope scope(*this);
  ColorButton(IDC_SCENE_AMBIENT)->SetColor(view, scene->ambientColor);
  ColorButton(IDC_SCENE_BACKGROUND)->SetColor(view, scene->backgroundColor);
  if (scene->backgroundTexture)
    ShowImageControls();
  else
    HideImageControls();
  SetModeRadios();
}

CColorButton* COGLScenePageMain::ColorButton(int id) const { return GetDlgItem<CColorButton>(id); }

// Needs a background texture, which it dereferences; both callers test for one first.
void COGLScenePageMain::ShowImageControls() {
  SetDlgItemText(IDC_BACKGROUND_NAME, TextureName(*scene->backgroundTexture));
  EnableDlgItem(IDC_BACKGROUND_CLEAR, true);
  EnableDlgItem(IDC_BACKGROUND_HIDE, true);
  // The box is the inverse of the flag: backgroundImageLoaded true leaves "Hide" clear, false
  // checks it.
  CheckDlgButton(IDC_BACKGROUND_HIDE, !scene->backgroundImageLoaded);
}

void COGLScenePageMain::HideImageControls() {
  SetDlgItemText(IDC_BACKGROUND_NAME, "");
  EnableDlgItem(IDC_BACKGROUND_CLEAR, false);
  EnableDlgItem(IDC_BACKGROUND_HIDE, false);
  CheckDlgButton(IDC_BACKGROUND_HIDE, false);
}

void COGLScenePageMain::SetModeRadios() {
  // The order has to match the numbers OnButtonClicked gives SetMode: 0 Texture, 1 Zoom, 2
  // Stretch.
  constexpr int kRadios[] = {IDC_BACKGROUND_TEXTURE, IDC_BACKGROUND_ZOOM, IDC_BACKGROUND_STRETCH};
  const int mode = scene->backgroundImageMode;
  // A mode outside 0 to 2 has no radio, so the radios stay as they are.
  if (mode < 0 || mode > 2) return;
  const CReloadScope scope(*this);
  // Sets all three each time, since the radios are in separate groups and do not clear one
  // another. Mode 1 checks Zoom and unchecks Texture and Stretch.
  for (int i = 0; i < 3; ++i) CheckDlgButton(kRadios[i], i == mode);
}

void COGLScenePageMain::LoadImage() {
  const std::string path = AskForFileToOpen(kImageFileFilter, GetSafeHwnd());
  if (path.empty()) return;
  const CWaitCursor wait;
  // A picture that fails to load leaves the one before in place.
  scene->LoadBackgroundImage(path);
  // The scene is asked what it holds now, as a failed load can leave either the earlier picture or
  // none at all. The first case shows that picture's name again, the second disables Clear and
  // Hide.
  if (scene->backgroundTexture)
    ShowImageControls();
  else
    HideImageControls();
  Hub().InvalidateView(view);
}

void COGLScenePageMain::SetMode(int mode) {
  // Stored first, because SetModeRadios reads the mode back from the scene.
  scene->backgroundImageMode = mode;
  SetModeRadios();
  Hub().InvalidateView(view);
}

void COGLScenePageMain::OnButtonClicked(int id) {
  if (scene == nullptr) return;
  switch (id) {
    case IDC_SCENE_BACKGROUND:
      ColorButton(id)->PickColor(kSceneBackgroundCaption);
      return;
    case IDC_SCENE_AMBIENT:
      ColorButton(id)->PickColor(std::string("Scene") + kAmbientSuffix);
      return;
    case IDC_BACKGROUND_LOAD:
      LoadImage();
      return;
    // Clear and Hide leave the switch by break to reach the redraw at the end; LoadImage and
    // SetMode have already asked for their own.
    case IDC_BACKGROUND_CLEAR:
      scene->ClearBackgroundImage();
      HideImageControls();
      break;
    case IDC_BACKGROUND_HIDE:
      // Only the flag changes. The texture stays in the scene, so unchecking the box brings the
      // picture back without loading it again.
      scene->backgroundImageLoaded = !IsDlgButtonChecked(IDC_BACKGROUND_HIDE);
      break;
    case IDC_BACKGROUND_TEXTURE:
      SetMode(0);
      return;
    case IDC_BACKGROUND_ZOOM:
      SetMode(1);
      return;
    case IDC_BACKGROUND_STRETCH:
      SetMode(2);
      return;
    default:
      return;
  }
  Hub().InvalidateView(view);
}
