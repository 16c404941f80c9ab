/*
 * Fills a list with the light types and turns the chosen one into a new light on OK. Each row
 * carries its type number as item data, which OnOK hands to CreateLightOfType. The light then
 * waits in result until TakeResult moves it out, after which the dialog holds none. A light
 * without a slot is destroyed at once and the dialog ends as cancelled.
 */
#include "ui/LightTypeDlg.h"

#include "core/Hub.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "scene/OGLLight.h"
#include "ui/SceneDialogTemplates.h"

namespace {
struct LightTypeEntry {
  const char* name;
  int type;
};

constexpr LightTypeEntry kLightTypes[] = {
    {"Point", 0},
    {"Spot", 1},
};

std::unique_ptr<COGLLight> CreateLightOfType(int type) {
  switch (type) {
    case 0:
      return std::make_unique<COGLPointLight>(0.0f, 1.0f, 3.0f);
    case 1:
      return std::make_unique<COGLSpotLight>(0.0f, 1.0f, 3.0f);
    default:
      return nullptr;
  }
}
}  // namespace

CLightTypeDlg::CLightTypeDlg(QWidget* parent) : CDialog(kLightTypeTemplate, parent) {}

CLightTypeDlg::~CLightTypeDlg() = default;

std::unique_ptr<COGLLight> CLightTypeDlg::TakeResult() { return std::move(result); }

CListBox* CLightTypeDlg::List() const {
  return static_cast<CListBox*>(GetDlgItem(IDC_LIGHT_TYPE_LIST));
}

void CLightTypeDlg::OnInitDialog() {
  CListBox* list = List();
  for (const LightTypeEntry& entry : kLightTypes) {
    const int index = list->AddString(entry.name);
    list->SetItemData(index, static_cast<std::uintptr_t>(entry.type));
  }
  list->SetDoubleClickHandler([this] { OnOK(); });
}

void CLightTypeDlg::OnOK() {
  CListBox* list = List();
  const int selection = list->GetCurSel();
  // Without a selection the dialog stays open and result is left untouched.
  if (selection == LB_ERR) {
    AfxMessageBox("Select a light from the list or click the cancel button.");
    return;
  }
  // Stays in scope until the function returns, so it covers the light's construction and also its
  // destruction by reset.
  const CActiveViewContext context;
  result = CreateLightOfType(static_cast<int>(list->GetItemData(selection)));
  if (result && !result->HasSlot()) {
    // The light has already said that no slot was free; a scene never holds
    // more lights than OpenGL has.
    result.reset();
    EndDialog(IDCANCEL);
    return;
  }
  EndDialog(IDOK);
}
