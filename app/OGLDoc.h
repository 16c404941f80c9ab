#pragma once
#include "platform/Document.h"

// The document of the one scene window; the scene itself belongs to the view.
// Its commands save the view's picture and export the selected model.
class COGLDoc : public CDocument {
 public:
  bool OnSaveDocument(const std::string& path) override;
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

  // "Save Image...": asks for a name and writes the captured picture there,
  // as BMP, or PNG for a name ending in ".png".
  void OnSaveImage();
  // "Export Model...": asks for a .glb or .gltf name and writes the selected
  // model there with every animation and its current skin.
  void OnExportModel();
  void OnUpdateExportModel(CCmdUI* ui);
  // Opens the Skin/Animation page and asks for a model for the tag chosen there.
  void OnAttachModel();
  void OnUpdateAttachModel(CCmdUI* ui);
};
