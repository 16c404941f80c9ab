#pragma once
// The Properties window's sheet for no selection: one "No selection" page.
#include "platform/PropertySheet.h"
#include "ui/OGLDummyPage.h"

class COGLDummyPropSheet : public CPropertySheet {
 public:
  explicit COGLDummyPropSheet(QWidget* parent = nullptr, int firstPage = 0);

  COGLDummyPage page;
};
