#include "ui/OGLProperties.h"

#include "platform/TabCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "ui/OGLDummyPropSheet.h"
#include "view/OGLView.h"

int COGLProperties::OnCreate() {
  dummySheet = new COGLDummyPropSheet(this, 0);
  m_pCurrentSheet = dummySheet;
  if (!CreateSheet(dummySheet)) {
    delete dummySheet;
    dummySheet = nullptr;
    m_pCurrentSheet = nullptr;
    return -1;
  }
  // "No selection" shows without a tab.
  if (dummySheet->GetTabControl()->GetItemCount() > 0)
    dummySheet->GetTabControl()->DeleteAllItems();
  FitToSheet(dummySheet);
  for (CPropertySheet* sheet : Sheets()) {
    sheet->setFixedSize(dummySheet->size());
    sheet->move(0, 0);
  }
  dummySheet->setFocus();
  return 0;
}

std::vector<CPropertySheet*> COGLProperties::Sheets() const { return {dummySheet}; }

void COGLProperties::ShowSheet(CPropertySheet* sheet) {
  m_pCurrentSheet = sheet;
  for (CPropertySheet* other : Sheets())
    if (other != sheet) other->hide();
  sheet->show();
}

void COGLProperties::UpdateSelection(COGLView* view) {
  CObject* selection = view ? view->selectedItem : nullptr;
  if (selection == nullptr) {
    ShowSheet(dummySheet);
    return;
  }
  if (IsKindOf<COGLObject>(selection)) {
    SetWindowText("Object Properties");
  } else {
    SetWindowText("Light Properties");
  }
}
