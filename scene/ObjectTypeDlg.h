#pragma once
// The "Select an Object Type to Add" dialog and the factory of primitive
// objects by type number.
#include <memory>

#include "platform/Dialog.h"

class COGLObject;
class CListBox;

// 0 plane, 1 floor, 2 box, 3 sphere, 4 right wall, 5 left wall, 6 ceiling,
// 7 text, 8 rod, 9 cylinder, 10 cone, 11 disk, 12 back wall; null otherwise.
// Needs a current GL context (the shapes build their lists).
std::unique_ptr<COGLObject> CreateObjectOfType(int type);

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
