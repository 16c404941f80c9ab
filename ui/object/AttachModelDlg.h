#pragma once
// The "Attach Model" dialog: the models beside a body in its folder, then
// the rest of its archive, the likeliest first, to draw on one of its tags.
#include <string>
#include <vector>

#include "platform/Dialog.h"

class CListBox;

enum : int {
  IDD_ATTACH_MODEL = 171,
  IDC_ATTACH_MODEL_LIST = 1195,
};

class CAttachModelDlg : public CDialog {
 public:
  // Models in folder show by file name, others by their whole path.
  CAttachModelDlg(std::vector<std::string> models, std::string folder, QWidget* parent = nullptr);

  // The model chosen on OK; empty before, or after Cancel.
  const std::string& Chosen() const { return chosen; }

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox* List() const;

  std::vector<std::string> models;
  std::string folder;
  std::string chosen;
};

// The models offered for a tag: those its name calls for first (heads for
// tag_head, w_* and weapon for a weapon), each group by name.
std::vector<std::string> ModelsForTag(std::vector<std::string> models, const std::string& tag);
