/*
 * A sheet whose single page is a member, added by address.
 */
#include "ui/OGLDummyPropSheet.h"

COGLDummyPropSheet::COGLDummyPropSheet(QWidget* parent, int firstPage)
    : CPropertySheet(" ", parent, firstPage) {
  AddPage(&page);
}
