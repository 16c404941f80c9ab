#pragma once
// The Scene Selector window's sheet: it edits the scene of a view as a whole.
#include "platform/PropertySheet.h"
#include "ui/scene/OGLScenePageMain.h"
#include "ui/scene/OGLScenePagePakFile.h"
#include "ui/scene/OGLScenePageSelect.h"
#include "ui/scene/OGLScenePageShadows.h"
#include "ui/scene/OGLScenePageTextures.h"

class COGLView;

class COGLScenePropSheet : public CPropertySheet {
 public:
  explicit COGLScenePropSheet(QWidget* parent = nullptr, int firstPage = 0);

  // Hands the view to every page and shows the Selector page.
  void SetView(COGLView* view);

  COGLScenePageSelect selectPage;
  COGLScenePageMain colorsPage;
  COGLScenePageTextures texturesPage;
  COGLScenePageShadows shadowsPage;
  COGLScenePagePakFile pakFilePage;
};
