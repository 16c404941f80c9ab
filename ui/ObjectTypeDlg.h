#pragma once
// The "Select an Object Type to Add" dialog.
#include <memory>

#include "platform/Dialog.h"

class COGLObject;
class CListBox;

class CObjectTypeDlg : public CDialog {
 public:
  explicit CObjectTypeDlg(QWidget* parent = nullptr);
  ~CObjectTypeDlg() override;

  // The object made on OK (null before, or after Cancel); the caller owns it.
  std::unique_ptr<COGLObject> TakeResult();

 protected:
  void OnInitDialog() override;
  void OnOK() override;

 private:
  CListBox* List() const;

  std::unique_ptr<COGLObject> result;
};
