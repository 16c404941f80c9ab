#pragma once
#include "platform/Document.h"

// The document of the one scene window; the scene itself belongs to the view.
// Its one command saves the view's picture.
class COGLDoc : public CDocument {
 public:
  bool OnSaveDocument(const std::string& path) override;
  bool OnCmdMsg(unsigned id, CCmdUI* ui) override;

  // "Save Image...": asks for a name and writes the captured picture there,
  // as BMP, or PNG for a name ending in ".png".
  void OnSaveImage();
};
