#pragma once
#include "platform/Dialog.h"

// The About box: the program's name and version, and the OpenGL version,
// vendor and renderer of the scene view's context.
class CAboutDlg : public CDialog {
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
};
