/*
 * Fits one set of pages to each new selection: SetView passes the view on and swaps the pages that
 * depend on the object's type, while OnObjectRemoved clears pointers to an object that goes.
 */
#include "ui/object/OGLObjectPropSheet.h"

#include "scene/OGLMD2.h"
#include "scene/OGLText.h"
#include "view/OGLView.h"

COGLObjectPropSheet::COGLObjectPropSheet(QWidget* parent, int selectPage)
    : CPropertySheet(" ", parent, selectPage) {
  AddPage(&generalPage);
  AddPage(&materialPage);
  AddPage(&texturePage);
  AddPage(&textPage);
  AddPage(&animPage);
}

void COGLObjectPropSheet::SetView(COGLView* view) {
  // Must come first, while the pages still point at the old object the edits belong to.
  CommitEdits();
  ListenTo(view ? view->scene : nullptr);
  CObject* selection = view ? view->selectedItem : nullptr;
  generalPage.SetView(view);
  materialPage.SetView(view);
  texturePage.SetView(view);

  // Removing before adding keeps two text objects in a row from adding the page twice.
  if (Holds(textPage)) RemovePage(&textPage);
  if (dynamic_cast<COGLText*>(selection)) {
    AddPage(&textPage);
    textPage.SetView(view);
  }

  if (Holds(animPage)) RemovePage(&animPage);
  if (dynamic_cast<COGLMD2*>(selection)) {
    if (Holds(texturePage)) RemovePage(&texturePage);
    AddPage(&animPage);
    animPage.SetView(view);
  } else if (!Holds(texturePage)) {
    AddPage(&texturePage);
    texturePage.SetView(view);
  }

  if (GetActiveIndex() != 0) SetActivePage(0);
}

void COGLObjectPropSheet::OnObjectRemoved(COGLObject* object) {
  // The other pages just have their object pointer cleared.
  if (materialPage.object == object) materialPage.Forget();
  if (generalPage.object == object) generalPage.object = nullptr;
  if (texturePage.object == object) texturePage.object = nullptr;
  if (textPage.object == object) textPage.object = nullptr;
  if (animPage.object == object) animPage.object = nullptr;
}
