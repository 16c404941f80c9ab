#pragma once
// "Program Options": the view's two stored settings. The view writes them to
// the profile when it goes, so software rendering changes at the next start.
#include "platform/Dialog.h"

class COGLView;
class QCheckBox;

class COptionsDlg : public CDialog {
 public:
  // The view is also the dialog's parent window.
  explicit COptionsDlg(COGLView* view);

 protected:
  void OnInitDialog() override;
  void OnOK() override;
  void OnButtonClicked(int id) override;

 private:
  QCheckBox* ShowFrameTimeBox() const;
  QCheckBox* ForceSoftwareBox() const;
  QCheckBox* AssembleHeadsBox() const;

  COGLView* view;
};
