/*
 * Keeps one sheet per kind of selection in a single window of fixed size. All three are made once,
 * at creation; a new selection refills the matching sheet and swaps it in, so the pages keep their
 * windows between selections.
 */
#include "ui/OGLProperties.h"

#include "platform/TabCtrl.h"
#include "scene/OGLLight.h"
#include "scene/OGLObject.h"
#include "ui/OGLDummyPropSheet.h"
#include "ui/light/OGLLightPropSheet.h"
#include "ui/object/OGLObjectPropSheet.h"
#include "view/OGLView.h"

int COGLProperties::OnCreate() {
  if (!MakeSheet(dummySheet)) return -1;
  m_pCurrentSheet = dummySheet;
  // "No selection" shows without a tab.
  if (dummySheet->GetTabControl()->GetItemCount() > 0)
    dummySheet->GetTabControl()->DeleteAllItems();
  // The other members use these pointers without a null test, so one sheet that cannot be made
  // fails the whole creation.
  if (!MakeSheet(objectSheet) || !MakeSheet(lightSheet)) return -1;
  // The sheets lie on top of each other in a window that holds the largest,
  // so that a model's page with its attachments shows whole.
  QSize largest;
  // A default QSize is -1 by -1, so the first sheet's size replaces it; after that width and
  // height grow separately.
  for (CPropertySheet* sheet : Sheets()) largest = largest.expandedTo(sheet->size());
  for (CPropertySheet* sheet : Sheets()) {
    sheet->setFixedSize(largest);
    sheet->move(0, 0);
  }
  FitToSheet(dummySheet);
  dummySheet->setFocus();
  return 0;
}

std::vector<CPropertySheet*> COGLProperties::Sheets() const {
  return {dummySheet, objectSheet, lightSheet};
}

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
  } else if (IsKindOf<COGLObject>(selection)) {
    objectSheet->SetView(view);
    // The sheet gets its view before it is shown, so it does not appear with the former
    // selection's values.
    ShowSheet(objectSheet);
    SetWindowText("Object Properties");
  } else {
    lightSheet->SetView(view);
    ShowSheet(lightSheet);
    SetWindowText("Light Properties");
  }
}

void COGLProperties::UpdateAnimationButtons() {
  if (objectSheet->animPage.GetSafeHwnd()) objectSheet->animPage.UpdatePlayButtons();
}
