/*
 * Carries three switches of the view into check boxes when the dialog opens and back again on OK.
 * In between, the boxes alone hold the user's choices: nothing else here writes to the view, so a
 * dialog left without OnOK changes none of them.
 */
#include "app/OptionsDlg.h"

#include <QCheckBox>

#include "app/res/DialogTemplates.h"
#include "platform/MessageBox.h"
#include "view/OGLView.h"

COptionsDlg::COptionsDlg(COGLView* view) : CDialog(kOptionsTemplate, view->Widget()), view(view) {}

// The cast is unchecked, so this id must stay a CheckBox control in kOptionsTemplate; the other
// two getters rely on the same.
QCheckBox* COptionsDlg::ShowFrameTimeBox() const {
  return static_cast<QCheckBox*>(GetDlgItem(IDC_SHOW_FRAME_TIME));
}

QCheckBox* COptionsDlg::AssembleHeadsBox() const {
  return static_cast<QCheckBox*>(GetDlgItem(IDC_ASSEMBLE_HEADS));
}

QCheckBox* COptionsDlg::ForceSoftwareBox() const {
  return static_cast<QCheckBox*>(GetDlgItem(IDC_FORCE_SOFTWARE_RENDERING));
}

void COptionsDlg::OnInitDialog() {
  ForceSoftwareBox()->setChecked(view->forceSoftwareRendering);
  ShowFrameTimeBox()->setChecked(view->showFrameTime);
  AssembleHeadsBox()->setChecked(view->assembleHeads);
}

void COptionsDlg::OnOK() {
  // Comparing with Unchecked makes a partly checked box count as on. The boxes are read before the
  // base class handles OK.
  view->forceSoftwareRendering = ForceSoftwareBox()->checkState() != Qt::Unchecked;
  view->showFrameTime = ShowFrameTimeBox()->checkState() != Qt::Unchecked;
  view->assembleHeads = AssembleHeadsBox()->checkState() != Qt::Unchecked;
  CDialog::OnOK();
}

void COptionsDlg::OnButtonClicked(int id) {
  // Shown on a click in either direction, before OK has stored anything.
  if (id == IDC_FORCE_SOFTWARE_RENDERING)
    AfxMessageBox("Rendering method will be changed the next time you start LVX.");
  CDialog::OnButtonClicked(id);
}
