#pragma once
// The page the Properties window shows while nothing is selected.
#include <QWidget>

#include "platform/PropertyPage.h"

enum : int { IDD_DUMMY_PAGE = 155 };

class COGLDummyPage : public CPropertyPage {
 public:
  COGLDummyPage();
};
