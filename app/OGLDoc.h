#pragma once
#include "platform/Document.h"

// The document of the one scene window; the scene itself belongs to the view.
class COGLDoc : public CDocument {
 public:
  bool OnSaveDocument(const std::string& path) override;
};
