/*
 * Offers a fixed table of object kinds and, on OK, makes one of the chosen kind. The new object
 * waits in result, owned by the dialog, until the caller takes it after the dialog has closed.
 */
#include "ui/ObjectTypeDlg.h"

#include "core/Hub.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "scene/OGLObject.h"
#include "scene/ObjectTypes.h"
#include "ui/SceneDialogTemplates.h"

namespace {
struct ObjectTypeEntry {
  const char* name;
  int type;
};

constexpr ObjectTypeEntry kObjectTypes[] = {
    {"Plane", 0},
    {"Floor", 1},
    {"Back Wall", 12},
    {"Text", 7},
};
}  // namespace

CObjectTypeDlg::CObjectTypeDlg(QWidget* parent) : CDialog(kObjectTypeTemplate, parent) {}

CObjectTypeDlg::~CObjectTypeDlg() = default;

// Moving out leaves result null, so a second call returns null.
std::unique_ptr<COGLObject> CObjectTypeDlg::TakeResult() { return std::move(result); }

CListBox* CObjectTypeDlg::List() const {
  return static_cast<CListBox*>(GetDlgItem(IDC_OBJECT_TYPE_LIST));
}

void CObjectTypeDlg::OnInitDialog() {
  CListBox* list = List();
  for (const ObjectTypeEntry& entry : kObjectTypes) {
    const int index = list->AddString(entry.name);
    // The type number travels with its row, as it differs from the row's position: "Back Wall" is
    // the third entry but type 12.
    list->SetItemData(index, static_cast<std::uintptr_t>(entry.type));
  }
  list->SetDoubleClickHandler([this] { OnOK(); });
}

void CObjectTypeDlg::OnOK() {
  CListBox* list = List();
  const int selection = list->GetCurSel();
  if (selection == LB_ERR) {
    AfxMessageBox("Select an Object from the list or click the cancel button.");
    // Returning without EndDialog keeps the dialog open for another choice.
    return;
  }
  const CActiveViewContext context;
  result = CreateObjectOfType(static_cast<int>(list->GetItemData(selection)));
  EndDialog(IDOK);
}
