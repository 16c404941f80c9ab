/*
 * Builds the dialog's widgets afresh for each run and turns button clicks into virtual calls.
 * DoModal and Open both go through Initialise, which ends in OnInitDialog; a click then reaches
 * OnButtonClicked, and the base OnOK or OnCancel closes through EndDialog with its id as the
 * result.
 */
#include "platform/Dialog.h"

#include <QAbstractButton>

#include "platform/MessageBox.h"

CDialog::CDialog(const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent), dialogTemplate(dialogTemplate) {
  setWindowTitle(QString::fromUtf8(dialogTemplate.caption));
  const PixelRect size =
      DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, BaseUnitsOf(font()));
  setFixedSize(size.width, size.height);
}

// Every run starts from fresh controls, so OnInitDialog always fills empty ones.
void CDialog::Initialise() {
  // Deleting a button also drops its click connection, so a second run does not report clicks
  // twice.
  for (QWidget* widget : controls.all) delete widget;
  controls = CreateDialogControls(this, dialogTemplate);
  for (const auto& [id, widget] : controls.byId) {
    // Check boxes and radio buttons too; they have changed state by then.
    if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
      const int buttonId = id;
      connect(button, &QAbstractButton::clicked, this,
              [this, buttonId] { OnButtonClicked(buttonId); });
    }
  }
  // Open reports through Result(), which must not still show how the previous run ended.
  setResult(0);
  OnInitDialog();
}

int CDialog::DoModal() {
  Initialise();
  return exec();
}

void CDialog::Open() {
  Initialise();
  show();
}

QWidget* CDialog::GetDlgItem(int id) const {
  const auto found = controls.byId.find(id);
  return found == controls.byId.end() ? nullptr : found->second;
}

void CDialog::OnOK() { EndDialog(IDOK); }
void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnButtonClicked(int id) {
  if (id == IDOK) OnOK();
  if (id == IDCANCEL) OnCancel();
}
