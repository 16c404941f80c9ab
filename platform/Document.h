#pragma once
#include <string>

#include "platform/CmdTarget.h"
#include "platform/Object.h"

class CView;

// The document of a view; it keeps the view that shows it.
class CDocument : public CObject, public CCmdTarget {
 public:
  virtual bool OnNewDocument() { return true; }
  virtual bool OnSaveDocument(const std::string& path) {
    (void)path;
    return false;
  }
  void AddView(CView* newView) { view = newView; }
  CView* GetView() const { return view; }

 private:
  CView* view = nullptr;
};
