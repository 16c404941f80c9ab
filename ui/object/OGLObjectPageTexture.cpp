/*
 * Ties the selected object's texture settings to the controls and the scene's textures to the list
 * box. SetView is the way in: it stores the view, takes the object from its selection and loads
 * the controls under a CReloadScope. After that the click and selection handlers write straight
 * into the object and ask for a redraw. Each list entry carries its texture's address as item
 * data, so entries are found by pointer and two textures may share a name. Between calls of
 * SetView the scene's announcements add and remove entries.
 */
#include "ui/object/OGLObjectPageTexture.h"

#include "assets/OGLTexture2D.h"
#include "core/Hub.h"
#include "platform/GL.h"
#include "platform/ListBox.h"
#include "scene/OGLObject.h"
#include "scene/OGLScene.h"
#include "ui/object/TextureFileDialog.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::CheckBox, IDC_TEXTURE_USE, "Use Texture", 7, 7, 81, 11},
    {DialogControlKind::CheckBox, IDC_TEXTURE_LIGHTING, "Effected by Lighting", 7, 18, 81, 11},
    {DialogControlKind::PushButton, IDC_TEXTURE_RESET, "Reset Matrix", 7, 33, 71, 11},
    {DialogControlKind::ListBox, IDC_TEXTURE_LIST, "", 101, 7, 116, 80, false, LBS_SORT},
    {DialogControlKind::PushButton, IDC_TEXTURE_LOAD, "Load", 137, 91, 44, 11},
};
constexpr DialogTemplate kTemplate = {IDD_OBJECT_TEXTURE, "Texture", 224, 110, kControls};

constexpr int kTextureControls[] = {IDC_TEXTURE_LIST, IDC_TEXTURE_RESET, IDC_TEXTURE_LIGHTING,
                                    IDC_TEXTURE_LOAD};
}  // namespace

COGLObjectPageTexture::COGLObjectPageTexture() : CPropertyPage(kTemplate) {}

bool COGLObjectPageTexture::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The view may have been set before the window existed, when SetView stopped short of the
  // controls, so it runs again now.
  SetView(view);
  return true;
}

CListBox* COGLObjectPageTexture::TextureList() const {
  return GetDlgItem<CListBox>(IDC_TEXTURE_LIST);
}

void COGLObjectPageTexture::SetView(COGLView* newView) {
  view = newView;
  // A selection that is not a COGLObject gives null here, and the click and selection handlers
  // then return at once.
  object = view ? dynamic_cast<COGLObject*>(view->selectedItem) : nullptr;
  ListenTo(view ? view->scene : nullptr);
  if (GetSafeHwnd() == nullptr) return;
  const CReloadScope scope(*this);
  TextureList()->ResetContent();
  if (view && view->scene)
    for (COGLTexture2D* texture : view->scene->textures) AddTextureItem(texture);
  const COGLTexture2D* texture = object ? object->texture : nullptr;
  EnableTextureControls(texture != nullptr);
  CheckDlgButton(IDC_TEXTURE_USE, texture != nullptr);
  SelectTexture(texture);
  // Any mode but GL_DECAL shows as lit; without an object the box is cleared.
  CheckDlgButton(IDC_TEXTURE_LIGHTING, object && object->textureMode != GL_DECAL);
}

void COGLObjectPageTexture::AddTextureItem(COGLTexture2D* texture) {
  CListBox* list = TextureList();
  if (list == nullptr || texture == nullptr) return;
  const std::string name = texture->image ? texture->image->name : std::string();
  // The list sorts, so the data must go to the index AddString returns, which need not be the last
  // one.
  list->SetItemData(list->AddString(name), reinterpret_cast<std::uintptr_t>(texture));
}

void COGLObjectPageTexture::RemoveTextureItem(COGLTexture2D* texture) {
  CListBox* list = TextureList();
  if (list == nullptr) return;
  const CReloadScope scope(*this);
  for (int i = 0; i < list->GetCount(); ++i) {
    if (list->GetItemData(i) == reinterpret_cast<std::uintptr_t>(texture)) {
      list->DeleteString(i);
      // A texture has one entry, and the deletion has shifted the indices after i, so the search
      // ends here.
      return;
    }
  }
}

void COGLObjectPageTexture::SelectTexture(const COGLTexture2D* texture) {
  CListBox* list = TextureList();
  // Stays -1 for a null texture or one not in the list, which clears the selection.
  int found = -1;
  for (int i = 0; texture && i < list->GetCount(); ++i)
    if (list->GetItemData(i) == reinterpret_cast<std::uintptr_t>(texture)) found = i;
  list->SetCurSel(found);
}

void COGLObjectPageTexture::EnableTextureControls(bool enable) {
  for (int id : kTextureControls) EnableDlgItem(id, enable);
}

void COGLObjectPageTexture::ResetTextureTransform() {
  for (int axis = 0; axis < 3; ++axis) {
    object->textureRotation[axis] = 0.0f;
    object->textureScale[axis] = 1.0f;
    object->texturePosition[axis] = 0.0f;
  }
}

void COGLObjectPageTexture::OnReset() {
  if (object == nullptr) return;
  ResetTextureTransform();
  Redraw();
}

void COGLObjectPageTexture::Redraw() { Hub().InvalidateView(view); }

void COGLObjectPageTexture::OnButtonClicked(int id) {
  if (object == nullptr) return;
  switch (id) {
    case IDC_TEXTURE_USE:
      if (IsDlgButtonChecked(IDC_TEXTURE_USE)) {
        // The object gets a texture only when an entry is chosen.
        EnableTextureControls(true);
      } else {
        // This drops the object's link alone; the texture stays in the scene and its entry in the
        // list.
        object->texture = nullptr;
        ResetTextureTransform();
        EnableTextureControls(false);
        const CReloadScope scope(*this);
        TextureList()->SetCurSel(-1);
      }
      Redraw();
      return;
    case IDC_TEXTURE_LIGHTING:
      object->textureMode = IsDlgButtonChecked(IDC_TEXTURE_LIGHTING) ? GL_MODULATE : GL_DECAL;
      Redraw();
      return;
    case IDC_TEXTURE_RESET:
      OnReset();
      return;
    case IDC_TEXTURE_LOAD:
      LoadTexture();
      return;
    default:
      return;
  }
}

void COGLObjectPageTexture::OnSelChange(int id) {
  if (id != IDC_TEXTURE_LIST || object == nullptr) return;
  const CListBox* list = TextureList();
  // With no entry chosen there is no item data to read, and the object keeps its texture.
  if (list->GetCurSel() == LB_ERR) return;
  object->texture = reinterpret_cast<COGLTexture2D*>(list->GetItemData(list->GetCurSel()));
  Redraw();
}

void COGLObjectPageTexture::LoadTexture() {
  if (view == nullptr || view->scene == nullptr) return;
  std::unique_ptr<COGLTexture2D> loaded = LoadTextureChosenByUser(GetSafeHwnd());
  if (!loaded) return;
  // AddTexture gets a plain pointer, so the unique_ptr must let go first or it would free the
  // texture on return.
  COGLTexture2D* texture = loaded.release();
  // The scene's announcement lists it here and on the scene's Textures page.
  view->scene->AddTexture(texture);
  {
    const CReloadScope scope(*this);
    SelectTexture(texture);
  }
  // The selection was set in code under the reload scope, so the handler is called by hand to give
  // the object the texture and redraw.
  OnSelChange(IDC_TEXTURE_LIST);
}
