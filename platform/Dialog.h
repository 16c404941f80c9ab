#pragma once
// A modal dialog built from a dialog template. Derived dialogs fill their
// controls in OnInitDialog and decide in OnOK / OnCancel whether to close.
#include <QDialog>

#include "platform/DialogTemplate.h"

class CDialog : public QDialog {
 public:
  // The template must outlive the dialog (templates are constant tables).
  explicit CDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);

  // Runs the dialog until it closes; IDOK or IDCANCEL.
  int DoModal();
  // Shows the dialog and returns at once (tests drive it with simulated input);
  // Result() tells how it was closed.
  void Open();
  // IDOK or IDCANCEL once closed, 0 while open.
  int Result() const { return result(); }
  // The control with that id while the dialog runs (null before the first run).
  QWidget* GetDlgItem(int id) const;
  void EndDialog(int result) { done(result); }
  // Escape and the window's close button cancel through OnCancel.
  void reject() override { OnCancel(); }

 protected:
  virtual void OnInitDialog() {}
  virtual void OnOK();
  virtual void OnCancel();
  // Clicks of buttons, check boxes and radio buttons (a box has already
  // changed its state); the base routes IDOK and IDCANCEL.
  virtual void OnButtonClicked(int id);

 private:
  void Initialise();

  const DialogTemplate& dialogTemplate;
  DialogControls controls;
};
