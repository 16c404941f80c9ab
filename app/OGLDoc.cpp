#include "app/OGLDoc.h"

#include "scene/OGLScene.h"
#include "view/OGLView.h"

bool COGLDoc::OnSaveDocument(const std::string&) {
  if (auto* view = dynamic_cast<COGLView*>(GetView()); view && view->scene) view->scene->Save();
  return true;
}
