#pragma once
// A view shows a document in a window. The window is optional: a view can be
// made without one, for drawing off screen.
#include "platform/CmdTarget.h"
#include "platform/Object.h"

class CDocument;
class CPreviewView;
class CPrintInfo;
class QPainter;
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

  // Printing (ViewPrinting.cpp). The print command prepares the job, then
  // prints the pages of info through OnPrint between OnBeginPrinting and
  // OnEndPrinting; the preview shows the same pages in the main frame.
  virtual void OnFilePrint();
  virtual void OnFilePrintPreview();
  virtual bool OnPreparePrinting(CPrintInfo* info) { return DoPreparePrinting(info); }
  virtual void OnBeginPrinting(QPainter* dc, CPrintInfo* info) {
    (void)dc;
    (void)info;
  }
  virtual void OnPrint(QPainter* dc, CPrintInfo* info) {
    (void)dc;
    (void)info;
  }
  virtual void OnEndPrinting(QPainter* dc, CPrintInfo* info) {
    (void)dc;
    (void)info;
  }
  // Called by the preview when it closes; ends printing and preview mode.
  virtual void OnEndPrintPreview(CPrintInfo* info, CPreviewView* preview);
  // The print dialog when printing, the default printer when previewing;
  // false when cancelled.
  bool DoPreparePrinting(CPrintInfo* info);

 private:
  CDocument* document = nullptr;
};
