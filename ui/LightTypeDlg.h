#pragma once
// The "Select a Light Type to Add" dialog.
#include <memory>

#include "platform/Dialog.h"

class COGLLight;
class CListBox;

class CLightTypeDlg : public CDialog {
 public:
  explicit CLightTypeDlg(QWidget* parent = nullptr);
  ~CLightTypeDlg() override;

  // The light made on OK (null before, after Cancel, or when all eight light
  // slots were taken); the caller owns it.
  std::unique_ptr<COGLLight> TakeResult();

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox* List() const;

  std::unique_ptr<COGLLight> result;
};
