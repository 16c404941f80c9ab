#pragma once
// The print preview that takes the MDI area's place in the main frame: a bar
// with Print, Next Page, Prev Page and Close, and the pages as the printer
// would print them; Next and Prev are enabled only where there is a page to
// go to. Page Down, Page Up and Escape work while it shows.
#include <QWidget>
#include <memory>

#include "platform/PrintPreviewState.h"

class QPrintPreviewWidget;
class QPrinter;
class QPushButton;
class CPrintInfo;
class CView;

class CPreviewView : public QWidget {
 public:
  // info's printer is the one previewed; view draws the pages.
  CPreviewView(CView* printView, std::unique_ptr<CPrintInfo> info);
  ~CPreviewView() override;

  // Ends the preview through the view's OnEndPrintPreview.
  void OnPreviewClose();
  void OnPreviewPrint();
  void OnNextPage();
  void OnPrevPage();

  CPrintInfo* PrintInfo() const { return info.get(); }
  CPrintPreviewState* State() { return &state; }
  QPrintPreviewWidget* Pages() const { return pages; }

 private:
  void PaintPages(QPrinter* printer);
  void UpdatePageButtons();

  CView* printView;
  std::unique_ptr<CPrintInfo> info;
  CPrintPreviewState state;
  QPrintPreviewWidget* pages;
  QPushButton* nextButton;
  QPushButton* prevButton;
  bool closing = false;
};
