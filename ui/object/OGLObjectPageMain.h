#pragma once
// The object sheet's General page: the name, whether the object is shown (and
// pickable), the finer "Complex" grid of planes, and Delete. Every control
// changes the selected object at once.
#include "platform/PropertyPage.h"

class COGLObject;
class COGLView;

enum : int {
  IDD_OBJECT_GENERAL = 103,
  IDC_OBJECT_NAME = 1024,
  IDC_OBJECT_VISIBLE = 1110,
  IDC_OBJECT_COMPLEX = 1111,
  IDC_OBJECT_DELETE = 3,
  IDC_OBJECT_DRAW_FLAT = 1037,
  IDC_OBJECT_DRAW_SHADED = 1038,
  IDC_OBJECT_DRAW_WIREFRAME = 1039,
};

class COGLObjectPageMain : public CPropertyPage {
 public:
  COGLObjectPageMain();

  // Takes the view's selection as the object and, with a window, loads the
  // controls.
  void SetView(COGLView* view);

  COGLView* view = nullptr;
  COGLObject* object = nullptr;

 protected:
  bool OnInitDialog() override;
  void OnButtonClicked(int id) override;
  void OnEditKillFocus(int id) override;
};
