/*
 * Edits the selected MD2 model in place: its skin, its animation and the models attached to its
 * tags. SetView takes the model and fills the controls, and the handlers then change the model
 * directly and redraw the view. The combo boxes hold raw pointers to skins and animations that the
 * model owns, so they must be refilled whenever the model or the chosen part changes. FillTags
 * does this for the attachments and also decides which of their controls are enabled.
 */
#include "ui/object/OGLObjectPageAnim.h"

#include <memory>

#include "assets/MD2Assembly.h"
#include "assets/OGLTexture2D.h"
#include "assets/SkinLookup.h"
#include "core/Hub.h"
#include "platform/ComboBox.h"
#include "platform/GL.h"
#include "platform/MessageBox.h"
#include "platform/SliderCtrl.h"
#include "scene/OGLMD2.h"
#include "ui/object/AttachModelDlg.h"
#include "ui/object/TextureFileDialog.h"
#include "view/OGLView.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    {DialogControlKind::GroupBox, IDC_STATIC, "Skin", 7, 3, 210, 39},
    {DialogControlKind::ComboBox, IDC_ANIM_SKIN, "", 50, 10, 161, 64},
    {DialogControlKind::PushButton, IDC_ANIM_LOAD_SKIN, "Load Skin", 50, 25, 64, 12},
    {DialogControlKind::CheckBox, IDC_ANIM_LIGHTING, "Effected by Lighting", 125, 25, 81, 11},
    {DialogControlKind::GroupBox, IDC_STATIC, "Animation", 7, 44, 210, 45},
    {DialogControlKind::ComboBox, IDC_ANIM_ANIMATION, "", 50, 51, 161, 76, false, CBS_SORT},
    {DialogControlKind::Static, IDC_STATIC, "Speed", 13, 64, 32, 12},
    {DialogControlKind::Slider, IDC_ANIM_SPEED, "", 46, 65, 157, 11},
    {DialogControlKind::CheckBox, IDC_ANIM_SINGLE_STEP, "Single Step", 67, 76, 50, 11},
    {DialogControlKind::CheckBox, IDC_ANIM_LOOP, "Loop", 137, 76, 50, 11},
    {DialogControlKind::PushButton, IDC_ANIM_STOP, "Stop", 7, 94, 37, 13},
    {DialogControlKind::PushButton, IDC_ANIM_PLAY, "Play", 53, 94, 37, 13},
    {DialogControlKind::GroupBox, IDC_STATIC, "Attachments", 7, 111, 210, 58},
    {DialogControlKind::ComboBox, IDC_ANIM_TAG, "", 13, 121, 125, 64},
    {DialogControlKind::PushButton, IDC_ANIM_ATTACH, "Attach Model...", 144, 120, 67, 13},
    {DialogControlKind::CheckBox, IDC_ANIM_SHOW_WEAPON, "Show Weapon", 13, 137, 70, 11},
    {DialogControlKind::PushButton, IDC_ANIM_DETACH, "Detach", 144, 136, 67, 13},
    {DialogControlKind::Static, IDC_STATIC, "Part's Skin", 13, 153, 40, 12},
    {DialogControlKind::ComboBox, IDC_ANIM_PART_SKIN, "", 56, 152, 155, 64},
};
constexpr DialogTemplate kTemplate = {IDD_OBJECT_ANIM, "Skin/Animation", 224, 174, kControls};

constexpr int kFullSpeedPosition = 100;

// Parts are told apart by their files: they share their body's folder name.
std::string FileStem(const std::string& path) {
  const std::string name = BaseName(path);
  // With no dot in the name, find_last_of gives npos and the whole name is kept; "head.md3"
  // becomes "head".
  return name.substr(0, name.find_last_of('.'));
}
// "<none>" and the model's skins, the one it draws chosen.
void FillSkinList(CComboBox* combo, const COGLMD2* model) {
  combo->ResetContent();
  if (model == nullptr) return;
  combo->SetItemDataPtr(combo->AddString("<none>"), nullptr);
  for (const auto& skin : model->skins)
    combo->SetItemDataPtr(combo->AddString(skin->image ? skin->image->name : std::string()),
                          skin.get());
  for (int i = 0; i < combo->GetCount(); ++i)
    if (combo->GetItemDataPtr(i) == model->texture) combo->SetCurSel(i);
}

// The single-precision number just below 250: with it the default speed 0.125
// shows at 24, where 250 would give 25.
constexpr float kPositionsPerSpeed = 249.99998f;
}  // namespace

COGLObjectPageAnim::COGLObjectPageAnim() : CPropertyPage(kTemplate) {}

int COGLObjectPageAnim::SpeedToPosition(float speed) {
  // Full speed has a position of its own, as the linear scale would put 1.0 at 243, far past the
  // slider's end.
  if (speed >= 1.0f) return kFullSpeedPosition;
  return static_cast<int>((speed - 0.025f) * kPositionsPerSpeed);
}

float COGLObjectPageAnim::PositionToSpeed(int position) {
  if (position == kFullSpeedPosition) return 1.0f;
  // Position 0 gives 0.025 and 99 gives 0.421; the last step then jumps to 1.0. A speed therefore
  // does not always survive the trip through the slider: 0.125 shows at 24, which reads back as
  // 0.121.
  return static_cast<float>(position) * 0.004f + 0.025f;
}

bool COGLObjectPageAnim::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  // The range has to be set before SetView puts the slider at the model's speed.
  GetDlgItem<CSliderCtrl>(IDC_ANIM_SPEED)->SetRange(0, kFullSpeedPosition);
  SetView(view);
  return true;
}

CComboBox* COGLObjectPageAnim::Combo(int id) const { return GetDlgItem<CComboBox>(id); }

void COGLObjectPageAnim::SetView(COGLView* newView) {
  view = newView;
  object = view ? dynamic_cast<COGLMD2*>(view->selectedItem) : nullptr;
  // The view and the model are kept even without a window; OnInitDialog calls again to fill the
  // controls.
  if (GetSafeHwnd() == nullptr || object == nullptr) return;
  const CReloadScope scope(*this);
  FillAnimations();
  FillSkinList(Combo(IDC_ANIM_SKIN), object);
  UpdatePlayButtons();
  FillTags();
  CheckDlgButton(IDC_ANIM_LOOP, object->loop);
  // GL_DECAL puts the texture's colour over the lit one, while GL_MODULATE multiplies the two;
  // only the second lets lighting show on an opaque skin.
  CheckDlgButton(IDC_ANIM_LIGHTING, object->textureMode != GL_DECAL);
  GetDlgItem<CSliderCtrl>(IDC_ANIM_SPEED)->SetPos(SpeedToPosition(object->speed));
}

void COGLObjectPageAnim::FillAnimations() {
  CComboBox* combo = Combo(IDC_ANIM_ANIMATION);
  combo->ResetContent();
  for (const auto& animation : object->animations)
    combo->SetItemDataPtr(combo->AddString(animation->name), animation.get());
  combo->SetCurSel(-1);
  // This list is sorted by name, so its rows do not follow the model's own order and the current
  // animation has to be found by its pointer.
  for (int i = 0; i < combo->GetCount(); ++i)
    if (combo->GetItemDataPtr(i) == object->currentAnimation) combo->SetCurSel(i);
}

void COGLObjectPageAnim::UpdatePlayButtons() {
  if (GetSafeHwnd() == nullptr || object == nullptr) return;
  // With fewer than two frames there is nothing to play, and both buttons stay disabled.
  const bool playable = object->frameCount >= 2;
  EnableDlgItem(IDC_ANIM_PLAY, playable && !object->animating);
  EnableDlgItem(IDC_ANIM_STOP, playable && object->animating);
}

void COGLObjectPageAnim::Redraw() { Hub().InvalidateView(view); }

void COGLObjectPageAnim::OnSelChange(int id) {
  if (object == nullptr) return;
  CComboBox* combo = Combo(id);
  if (combo == nullptr || combo->GetCurSel() == CB_ERR) return;
  // The row's pointer was stored when the list was filled; its type depends on which list it came
  // from, so each branch casts it differently.
  void* chosen = combo->GetItemDataPtr(combo->GetCurSel());
  if (id == IDC_ANIM_SKIN) {
    object->animating = false;
    UpdatePlayButtons();
    object->texture = static_cast<COGLTexture2D*>(chosen);
    Redraw();
  } else if (id == IDC_ANIM_TAG) {
    // Choosing another tag changes nothing in the model, so there is no redraw; the part's
    // controls are just brought in line with the new row.
    FillTags();
  } else if (id == IDC_ANIM_PART_SKIN) {
    if (CMD2Attachment* part = ChosenAttachment()) {
      part->model->texture = static_cast<COGLTexture2D*>(chosen);
      Redraw();
    }
  } else if (id == IDC_ANIM_ANIMATION) {
    object->animating = false;
    UpdatePlayButtons();
    object->SetAnimation(static_cast<COGLMD2Animation*>(chosen));
    Redraw();
  }
}

void COGLObjectPageAnim::OnHScroll(int id, CSliderCtrl* slider) {
  if (id != IDC_ANIM_SPEED || object == nullptr) return;
  // No redraw is needed, as the speed shows only in how the animation moves on.
  object->speed = PositionToSpeed(slider->GetPos());
}

void COGLObjectPageAnim::OnButtonClicked(int id) {
  if (object == nullptr) return;
  switch (id) {
    case IDC_ANIM_PLAY:
      Play();
      return;
    // Both put the model back to its first frame, which the view must show:
    // the last frame played would stay on the screen until the next input.
    case IDC_ANIM_STOP:
      object->ResetAnimation();
      object->animating = false;
      UpdatePlayButtons();
      Redraw();
      return;
    case IDC_ANIM_SINGLE_STEP:
      if (IsDlgButtonChecked(IDC_ANIM_SINGLE_STEP)) {
        object->animating = false;
        object->ResetAnimation();
        // A running model has just stopped: Play must come back for stepping.
        UpdatePlayButtons();
        Redraw();
      }
      return;
    case IDC_ANIM_LOOP:
      object->loop = IsDlgButtonChecked(IDC_ANIM_LOOP);
      return;
    case IDC_ANIM_LIGHTING:
      object->textureMode = IsDlgButtonChecked(IDC_ANIM_LIGHTING) ? GL_MODULATE : GL_DECAL;
      Redraw();
      return;
    case IDC_ANIM_LOAD_SKIN:
      LoadSkin();
      return;
    case IDC_ANIM_ATTACH:
      AttachModel();
      return;
    case IDC_ANIM_DETACH:
      DetachModel();
      return;
    case IDC_ANIM_SHOW_WEAPON:
      // Tag -1 marks the weapon carried without a tag. The box works on that one whichever row the
      // tag list shows.
      if (CMD2Attachment* weapon = AttachmentOn(-1)) {
        weapon->shown = IsDlgButtonChecked(IDC_ANIM_SHOW_WEAPON);
        Redraw();
      }
      return;
    default:
      return;
  }
}

void COGLObjectPageAnim::Play() {
  if (!IsDlgButtonChecked(IDC_ANIM_SINGLE_STEP)) {
    object->animating = true;
    UpdatePlayButtons();
    return;
  }
  // One press, one frame: a step at full speed.
  object->animating = false;
  // Animate advances by the model's speed, so it is raised to 1 for this single call and then put
  // back; the slider's setting survives the step.
  const float speed = object->speed;
  object->speed = 1.0f;
  object->Animate();
  object->speed = speed;
  Redraw();
  UpdatePlayButtons();
}

void COGLObjectPageAnim::LoadSkin() {
  std::shared_ptr<COGLTexture2D> loaded = LoadSkinChosenByUser(GetSafeHwnd());
  if (!loaded) return;
  // The plain pointer is taken first, because moving loaded into skins leaves it empty. The
  // model's list then owns the texture, and the combo box and object->texture only refer to it.
  COGLTexture2D* skin = loaded.get();
  CComboBox* combo = Combo(IDC_ANIM_SKIN);
  const int entry = combo->AddString(skin->image->name);
  combo->SetItemDataPtr(entry, skin);
  combo->SetCurSel(entry);
  object->skins.push_back(std::move(loaded));
  object->texture = skin;
  Redraw();
}

CMD2Attachment* COGLObjectPageAnim::AttachmentOn(int tag) const {
  // A tag holds at most one part here, since AttachModel detaches the old one first, so the first
  // match is enough.
  for (const auto& attachment : object->attachments)
    if (attachment->tag == tag) return attachment.get();
  return nullptr;
}

CMD2Attachment* COGLObjectPageAnim::ChosenAttachment() const {
  const int entry = Combo(IDC_ANIM_TAG)->GetCurSel();
  // Covers both no selection (-1) and a row beyond the tags last listed.
  if (entry < 0 || entry >= static_cast<int>(entryTags.size())) return nullptr;
  return AttachmentOn(entryTags[static_cast<std::size_t>(entry)]);
}

void COGLObjectPageAnim::FillTags() {
  CComboBox* combo = Combo(IDC_ANIM_TAG);
  // ResetContent drops the selection, so it is read first and put back once the list has been
  // rebuilt.
  const int chosen = combo->GetCurSel();
  combo->ResetContent();
  entryTags.clear();
  const auto add = [&](int tag, const std::string& name) {
    const CMD2Attachment* attachment = AttachmentOn(tag);
    combo->AddString(attachment == nullptr ? name
                                           : name + ": " + FileStem(attachment->model->Source()));
    // Runs in step with the rows, turning a row into a tag number. Two tags and a weapon give 0,
    // 1, -1, so the weapon's row is 2 while its tag is -1.
    entryTags.push_back(tag);
  };
  if (object->tags)
    for (std::size_t i = 0; i < object->tags->names.size(); ++i)
      add(static_cast<int>(i), object->tags->names[i]);
  // A Quake 2 player carries its weapon without a tag.
  if (AttachmentOn(-1) != nullptr || object->IsPlayer()) add(-1, "weapon");
  // A model that is itself attached to another has a parent; its tags are listed, but nothing can
  // be attached or detached through it.
  const bool body = object->parent == nullptr && !entryTags.empty();
  // The former row is kept if it still exists: row 2 stays in a list of three, but in a list of
  // two falls back to row 0, or to none for an attached model.
  combo->SetCurSel(chosen >= 0 && chosen < combo->GetCount() ? chosen : (body ? 0 : -1));
  EnableDlgItem(IDC_ANIM_TAG, body);
  EnableDlgItem(IDC_ANIM_ATTACH, body && combo->GetCurSel() >= 0);
  const CMD2Attachment* part = ChosenAttachment();
  EnableDlgItem(IDC_ANIM_DETACH, body && part != nullptr);
  // Refilled even when there is no part, which empties the list, so no row keeps a pointer to a
  // skin of a part that has been detached.
  FillSkinList(Combo(IDC_ANIM_PART_SKIN), part ? part->model.get() : nullptr);
  EnableDlgItem(IDC_ANIM_PART_SKIN, part != nullptr);
  const CMD2Attachment* weapon = AttachmentOn(-1);
  EnableDlgItem(IDC_ANIM_SHOW_WEAPON, weapon != nullptr);
  CheckDlgButton(IDC_ANIM_SHOW_WEAPON, weapon != nullptr && weapon->shown);
}

void COGLObjectPageAnim::AttachModel() {
  const int entry = Combo(IDC_ANIM_TAG)->GetCurSel();
  // Repeats what FillTags expresses by disabling the button, because the code below indexes
  // entryTags with this row.
  if (entry < 0 || object->parent != nullptr) return;
  const int tag = entryTags[static_cast<std::size_t>(entry)];
  // The untagged weapon has no entry in the tag names; its empty name makes ModelsForTag put
  // weapons first.
  const std::string tagName = tag >= 0 ? object->tags->names[static_cast<std::size_t>(tag)] : "";
  std::vector<std::string> models = SiblingModels(object->Source(), object->pakFile);
  if (object->pakFile != nullptr) {
    const std::vector<std::string> others = OtherArchiveModels(object->Source(), *object->pakFile);
    // Models beside the body come before the rest of the archive, and the stable sorting in
    // ModelsForTag relies on that order.
    models.insert(models.end(), others.begin(), others.end());
  }
  if (models.empty()) {
    AfxMessageBox("There is no other model beside this one to attach.");
    return;
  }
  const std::string& source = object->Source();
  CAttachModelDlg dialog(ModelsForTag(std::move(models), tagName), FolderOf(source), GetSafeHwnd());
  if (dialog.DoModal() != IDOK || dialog.Chosen().empty()) return;
  std::unique_ptr<COGLMD2> child;
  {
    // The child's skins become textures of the view's context.
    const CActiveViewContext context;
    child = object->LoadSibling(dialog.Chosen());
  }
  // Leaving here, before anything is detached, means a file that fails to load costs the user
  // nothing: the old part stays on its tag.
  if (child == nullptr) return;
  if (const CMD2Attachment* old = AttachmentOn(tag)) object->Detach(old->model.get());
  object->Attach(std::move(child), tag);
  const CReloadScope scope(*this);
  // The row's text names the attached file, so the list is rebuilt; the same row stays chosen and
  // now shows the new part's skins.
  FillTags();
  Redraw();
}

void COGLObjectPageAnim::DetachModel() {
  if (const CMD2Attachment* attachment = ChosenAttachment()) {
    {
      const CActiveViewContext context;  // its textures go with the view's context
      // The attachment pointer comes from the model's own list and is not used after this call.
      object->Detach(attachment->model.get());
    }
    const CReloadScope scope(*this);
    FillTags();
    Redraw();
  }
}
