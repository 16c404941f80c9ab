#pragma once
// The property sheet the Properties window shows for a selected object. Its
// pages follow the kind of object: General for every one.
#include "platform/PropertySheet.h"
#include "ui/object/OGLObjectPageMain.h"

class COGLView;

class COGLObjectPropSheet : public CPropertySheet {
 public:
  explicit COGLObjectPropSheet(QWidget* parent = nullptr, int selectPage = 0);

  // Fills the pages from the view's selection, sets the pages that apply to
  // it and shows the General page.
  void SetView(COGLView* view);

  COGLObjectPageMain generalPage;
};
