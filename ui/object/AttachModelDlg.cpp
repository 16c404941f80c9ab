/*
 * Lets the user choose one model file out of a list that the caller supplies. ModelsForTag sorts
 * the list beforehand so that the likely models for a tag come first; the dialog then keeps that
 * order and hands back the full path of the chosen row.
 */
#include "ui/object/AttachModelDlg.h"

#include <algorithm>

#include "assets/MD2Assembly.h"
#include "assets/SkinLookup.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

namespace {
constexpr DialogControlTemplate kControls[] = {
    // Wide and tall enough for an archive's weapon paths and a screenful of them.
    {DialogControlKind::ListBox, IDC_ATTACH_MODEL_LIST, "", 7, 7, 250, 150},
    {DialogControlKind::DefPushButton, IDOK, "OK", 265, 7, 50, 14},
    {DialogControlKind::PushButton, IDCANCEL, "Cancel", 265, 24, 50, 14},
};
constexpr DialogTemplate kTemplate = {IDD_ATTACH_MODEL, "Attach Model", 322, 164, kControls};
}  // namespace

std::vector<std::string> ModelsForTag(std::vector<std::string> models, const std::string& tag) {
  const bool head = tag == "tag_head";
  // An empty name stands for a weapon carried without a tag. For a tag that is neither head nor
  // weapon, no model is wanted and the order stays as it was.
  const bool weapon = tag.empty() || tag.find("weapon") != std::string::npos;
  const auto wanted = [&](const std::string& model) {
    if (head) return FileNameStartsWith(model, "head");
    return weapon && (FileNameStartsWith(model, "w_") || FileNameStartsWith(model, "weapon") ||
                      model.find("/weapons/") != std::string::npos);
  };
  // The stable form keeps the order inside both groups, so models from the body's own folder stay
  // ahead of others in their group.
  std::stable_partition(models.begin(), models.end(), wanted);
  return models;
}

CAttachModelDlg::CAttachModelDlg(std::vector<std::string> models, std::string folder,
                                 QWidget* parent)
    : CDialog(kTemplate, parent), models(std::move(models)), folder(std::move(folder)) {}

CListBox* CAttachModelDlg::List() const {
  return static_cast<CListBox*>(GetDlgItem(IDC_ATTACH_MODEL_LIST));
}

void CAttachModelDlg::OnInitDialog() {
  CListBox* list = List();
  // Each row carries its index into models, because the text shown may be only the file name. The
  // prefix test needs a folder that is not empty, since an empty one would match every path.
  for (std::size_t i = 0; i < models.size(); ++i)
    list->SetItemData(
        list->AddString(models[i].rfind(folder, 0) == 0 && !folder.empty() ? BaseName(models[i])
                                                                           : models[i]),
        i);
  if (!models.empty()) list->SetCurSel(0);
  list->SetDoubleClickHandler([this] { OnOK(); });
}

void CAttachModelDlg::OnOK() {
  const int selected = List()->GetCurSel();
  // Nothing chosen is nothing to attach.
  if (selected < 0) return CDialog::OnCancel();
  chosen = models[List()->GetItemData(selected)];
  CDialog::OnOK();
}
