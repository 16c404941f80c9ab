#pragma once
// A view shows a document in a window. The window is optional: a view can be
// made without one, for drawing off screen.
#include "platform/CmdTarget.h"
#include "platform/Object.h"

class CDocument;
class QWidget;

class CView : public CObject, public CCmdTarget {
 public:
  virtual void OnInitialUpdate() {}
  // Redraws the window without erasing it (nothing without a window).
  virtual void Invalidate() {}
  // The widget to place in a frame, or null without a window.
  virtual QWidget* Widget() { return nullptr; }

  CDocument* GetDocument() const { return document; }
  void SetDocument(CDocument* newDocument) { document = newDocument; }

 private:
  CDocument* document = nullptr;
};
