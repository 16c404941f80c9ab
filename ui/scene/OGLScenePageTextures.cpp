/*
 * Shows one scene's textures and its quality setting, and passes the user's edits on to that
 * scene. SetView is the one place where the controls are filled; it can run before the window
 * exists, so OnInitDialog runs it again. Loading and deleting change the scene first, and the list
 * follows through the listener callbacks, which end in AddTextureItem and RemoveTextureItem. Each
 * list entry carries its texture's pointer as item data, and that pointer, not the name or
 * position, identifies the entry.
 */
#include "ui/scene/OGLScenePageTextures.h"

#include <cstdint>
#include <memory>

#include "assets/OGLTexture2D.h"
#include "core/Hub.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "scene/OGLScene.h"
#include "ui/OpenFileDialog.h"
#include "ui/TextureName.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::ListBox, IDC_TEXTURES_LIST, "", 7, 7, 152, 95, false, LBS_SORT},
    {DialogControlKind::PushButton, IDC_TEXTURES_DELETE, "Delete", 167, 7, 50, 15},
    {DialogControlKind::PushButton, IDC_TEXTURES_LOAD, "Load", 167, 24, 50, 15},
    {DialogControlKind::GroupBox, IDC_STATIC, "Quality", 168, 58, 50, 45},
    {DialogControlKind::RadioButton, IDC_TEXTURE_FAST, "Fast", 174, 67, 34, 12, false, WS_GROUP},
    {DialogControlKind::RadioButton, IDC_TEXTURE_GOOD, "Good", 174, 77, 34, 12},
    {DialogControlKind::RadioButton, IDC_TEXTURE_BEST, "Best", 174, 88, 34, 12},
};
constexpr DialogTemplate kTemplate = {IDD_SCENE_TEXTURES, "Textures", 224, 110, kControls};
// Indexed by the scene's textureQuality, 0 to 2. SetQuality's argument comes from id -
// IDC_TEXTURE_FAST, so the three ids must stay consecutive and in this order: Best gives 1076 -
// 1074 = 2.
constexpr int kQualityRadios[] = {IDC_TEXTURE_FAST, IDC_TEXTURE_GOOD, IDC_TEXTURE_BEST};
constexpr const char* kTextureInUse = "This texture is in use, delete request denied.";

// Reads back the pointer AddEntry stored; index must be that of an existing entry.
COGLTexture2D* TextureOf(const CListBox& list, int index) {
  return reinterpret_cast<COGLTexture2D*>(list.GetItemData(index));
}
}  // namespace

COGLScenePageTextures::COGLScenePageTextures() : CPropertyPage(kTemplate) {}

bool COGLScenePageTextures::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  SetView(view);
  return true;
}

CListBox* COGLScenePageTextures::List() const { return GetDlgItem<CListBox>(IDC_TEXTURES_LIST); }

void COGLScenePageTextures::SetView(COGLView* newView) {
  view = newView;
  scene = view ? view->scene : nullptr;
  // Comes before the window check, so the page follows the new scene even while it has no window.
  ListenTo(scene);
  if (GetSafeHwnd() == nullptr || scene == nullptr) return;
  const CReloadScope scope(*this);
  for (int quality = 0; quality < 3; ++quality)
    CheckDlgButton(kQualityRadios[quality], quality == scene->textureQuality);
  List()->ResetContent();
  for (COGLTexture2D* texture : scene->textures) AddTextureItem(texture);
  // The refilled list has no selection, so there is nothing to delete yet.
  EnableDlgItem(IDC_TEXTURES_DELETE, false);
}

// Without a window the texture is skipped here; SetView lists it from the scene when the dialog is
// initialised.
void COGLScenePageTextures::AddTextureItem(COGLTexture2D* texture) {
  if (GetSafeHwnd() != nullptr) AddEntry(texture);
}

// The list sorts itself, so the index AddString returns is where the entry landed, not necessarily
// the end. It holds only until the next insertion or deletion.
int COGLScenePageTextures::AddEntry(COGLTexture2D* texture) {
  CListBox* list = List();
  const int index = list->AddString(TextureName(*texture));
  list->SetItemData(index, reinterpret_cast<std::uintptr_t>(texture));
  return index;
}

// Compares pointers because two textures may show the same name and sorting moves entries about.
int COGLScenePageTextures::IndexOf(const COGLTexture2D* texture) const {
  const CListBox* list = List();
  for (int i = 0; i < list->GetCount(); ++i)
    if (TextureOf(*list, i) == texture) return i;
  return LB_ERR;
}

void COGLScenePageTextures::RemoveTextureItem(const COGLTexture2D* texture) {
  if (GetSafeHwnd() == nullptr) return;
  if (const int index = IndexOf(texture); index != LB_ERR) List()->DeleteString(index);
}

void COGLScenePageTextures::OnSelChange(int id) {
  if (id == IDC_TEXTURES_LIST) EnableDlgItem(IDC_TEXTURES_DELETE, List()->GetCurSel() != LB_ERR);
}

void COGLScenePageTextures::OnButtonClicked(int id) {
  if (scene == nullptr) return;
  switch (id) {
    case IDC_TEXTURE_FAST:
    case IDC_TEXTURE_GOOD:
    case IDC_TEXTURE_BEST:
      SetQuality(id - IDC_TEXTURE_FAST);
      return;
    case IDC_TEXTURES_LOAD:
      LoadTexture();
      return;
    case IDC_TEXTURES_DELETE:
      DeleteSelected();
      return;
    default:
      return;
  }
}

void COGLScenePageTextures::SetQuality(int quality) {
  view->MakeCurrent();
  scene->SetTextureQuality(quality);
  view->ReleaseCurrent();
  Hub().InvalidateView(view);
}

// The file is asked for before the context is made current, so the context is not held while the
// dialog is open. A cancelled dialog gives an empty path and changes nothing.
void COGLScenePageTextures::LoadTexture() {
  const std::string path = AskForFileToOpen(kTextureFileFilter, GetSafeHwnd());
  if (path.empty()) return;
  view->MakeCurrent();
  auto texture = std::make_unique<COGLTexture2D>();
  if (texture->LoadFromFile(path)) {
    // Gives up ownership before the scene takes the pointer; the reset further down then has
    // nothing to free.
    COGLTexture2D* loaded = texture.release();
    // The scene's announcement lists it here and on the object's Texture page.
    scene->AddTexture(loaded);
    // Works only after AddTexture, whose announcement has put the entry in the list.
    List()->SetCurSel(IndexOf(loaded));
    EnableDlgItem(IDC_TEXTURES_DELETE, true);
  }
  // A texture that failed goes here, while the context is still current.
  texture.reset();
  view->ReleaseCurrent();
}

void COGLScenePageTextures::DeleteSelected() {
  CListBox* list = List();
  const int selected = list->GetCurSel();
  if (selected == LB_ERR) return;
  COGLTexture2D* texture = TextureOf(*list, selected);
  // The scene's announcement takes the entry out of the lists.
  if (!scene->RemoveTexture(texture)) AfxMessageBox(kTextureInUse);
  // The count is read after the removal: deleting the sole entry gives 0 and greys Delete, while a
  // refused delete leaves the entry in place.
  if (list->GetCount() > 0)
    list->SetCurSel(0);
  else
    EnableDlgItem(IDC_TEXTURES_DELETE, false);
}
