#pragma once
// The property sheet the Properties window shows for a selected object. Its
// pages follow the kind of object: General and Material for every one,
// Texture for all but models, Text for text objects and Skin/Animation for
// models. Pages come and go at the end of the row, so the tab order depends
// on what was selected before.
#include "platform/PropertySheet.h"
#include "scene/SceneListener.h"
#include "ui/object/OGLObjectPageAnim.h"
#include "ui/object/OGLObjectPageMain.h"
#include "ui/object/OGLObjectPageMaterial.h"
#include "ui/object/OGLObjectPageText.h"
#include "ui/object/OGLObjectPageTexture.h"

class COGLView;

class COGLObjectPropSheet : public CPropertySheet, public CSceneListener {
 public:
  explicit COGLObjectPropSheet(QWidget* parent = nullptr, int selectPage = 0);

  // Fills the pages from the view's selection, sets the pages that apply to
  // it and shows the General page. The pages forget an object that leaves
  // the view's scene.
  void SetView(COGLView* view);

  void OnObjectRemoved(COGLObject* object) override;

  COGLObjectPageMain generalPage;
  COGLObjectPageMaterial materialPage;
  COGLObjectPageTexture texturePage;
  COGLObjectPageText textPage;
  COGLObjectPageAnim animPage;

 private:
  bool Holds(const CPropertyPage& page) const { return GetPageIndex(&page) >= 0; }
};
