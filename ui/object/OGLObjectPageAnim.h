#pragma once
// The object sheet's Skin/Animation page for models: the skin drawn, loading
// another skin, the animation played with its speed, single steps and looping,
// Play and Stop, and whether lighting affects the skin; below them the
// body's tags with what is attached to each, Attach Model..., Detach, Show
// Weapon and the skin of the part on the chosen tag.
#include <vector>

#include "platform/PropertyPage.h"

class CComboBox;
class COGLMD2;
struct CMD2Attachment;
class COGLView;

enum : int {
  IDD_OBJECT_ANIM = 158,
  IDC_ANIM_ANIMATION = 1125,
  IDC_ANIM_SKIN = 1126,
  IDC_ANIM_SPEED = 1129,
  IDC_ANIM_LOAD_SKIN = 1131,
  IDC_ANIM_PLAY = 1132,
  IDC_ANIM_STOP = 1133,
  IDC_ANIM_SINGLE_STEP = 1135,
  IDC_ANIM_LOOP = 1136,
  IDC_ANIM_LIGHTING = 1137,
  IDC_ANIM_TAG = 1191,
  IDC_ANIM_ATTACH = 1192,
  IDC_ANIM_DETACH = 1193,
  IDC_ANIM_SHOW_WEAPON = 1194,
  IDC_ANIM_PART_SKIN = 1196,
};

class COGLObjectPageAnim : public CPropertyPage {
 public:
  COGLObjectPageAnim();

  // Takes the view's selection as the model; with a window refills the combos
  // and loads the controls.
  void SetView(COGLView* view);
  // Play and Stop as the model's state allows: only a model of two frames or
  // more plays; Play while it stands, Stop while it runs.
  void UpdatePlayButtons();
  // Asks for a model beside the body and puts it on the tag chosen in the list.
  void AttachModel();

  // Speed slider positions: 0..99 step the speed from 0.025 by 0.004; 100 is
  // full speed.
  static int SpeedToPosition(float speed);
  static float PositionToSpeed(int position);

  COGLView* view = nullptr;
  COGLMD2* object = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnSelChange(int id) override;
  void OnHScroll(int id, CSliderCtrl* slider) override;

 private:
  CComboBox* Combo(int id) const;
  void FillAnimations();
  void Play();
  void LoadSkin();
  void Redraw();
  // One entry per tag of the body, and one for a weapon drawn with the
  // body's own placement where the body can have one; each names what it
  // carries.
  void FillTags();
  CMD2Attachment* AttachmentOn(int tag) const;
  // The attachment on the tag list's chosen entry, if any.
  CMD2Attachment* ChosenAttachment() const;
  void DetachModel();

  // The tag of each entry of the tag list (-1: the body's own placement).
  std::vector<int> entryTags;
};
