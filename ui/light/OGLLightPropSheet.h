#pragma once
// The property sheet the Properties window shows for a selected light: the
// General page always, the Spot page only while the light is a spot light.
#include "platform/PropertySheet.h"
#include "scene/SceneListener.h"
#include "ui/light/OGLLightPageMain.h"
#include "ui/light/OGLLightPageSpot.h"

class COGLView;

class COGLLightPropSheet : public CPropertySheet, public CSceneListener {
 public:
  explicit COGLLightPropSheet(QWidget* parent = nullptr, int selectPage = 0);

  // Fills the pages from the view's selection, adds or removes the Spot page
  // and shows the General page. The pages forget a light that leaves the
  // view's scene.
  void SetView(COGLView* view);

  void OnLightRemoved(COGLLight* light) override;

  COGLLightPageMain generalPage;
  COGLLightPageSpot spotPage;
};
