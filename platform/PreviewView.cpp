/*
 * Shows a view's print pages on screen with a button bar and keys for paging, printing and
 * closing. QPrintPreviewWidget asks for the pages through paintRequested, and PaintPages answers
 * by running the view's OnPrint for each page of the print info's range. Closing is handed to the
 * view, which gets this object and the print info; the page buttons follow the widget's current
 * page.
 */
#include "platform/PreviewView.h"

#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "platform/PrintInfo.h"
#include "platform/View.h"

CPreviewView::CPreviewView(CView* printView, std::unique_ptr<CPrintInfo> printInfo)
    : printView(printView), info(std::move(printInfo)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QWidget(this);
  auto* buttons = new QHBoxLayout(bar);
  auto addButton = [&](const char* text, const char* name, void (CPreviewView::*handler)()) {
    auto* button = new QPushButton(QString::fromUtf8(text), bar);
    buttons->addWidget(button);
    button->setObjectName(QString::fromUtf8(name));
    // Neither the buttons nor the page area takes the focus, so a click on them leaves it where it
    // was.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    return button;
  };
  addButton("&Print...", "previewPrint", &CPreviewView::OnPreviewPrint);
  nextButton = addButton("&Next Page", "previewNext", &CPreviewView::OnNextPage);
  prevButton = addButton("Pre&v Page", "previewPrev", &CPreviewView::OnPrevPage);
  addButton("&Close", "previewClose", &CPreviewView::OnPreviewClose);
  buttons->addStretch(1);
  layout->addWidget(bar);
  pages = new QPrintPreviewWidget(info->Printer(), this);
  pages->setFocusPolicy(Qt::NoFocus);
  connect(pages, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* printer) { PaintPages(printer); });
  layout->addWidget(pages, 1);
  // Until the pages are laid out there is no page to go to.
  UpdatePageButtons();
  connect(pages, &QPrintPreviewWidget::previewChanged, this, [this] { UpdatePageButtons(); });
  // The preview's own keys; the frame's rest while it shows.
  auto addKey = [this](QKeySequence key, void (CPreviewView::*handler)()) {
    auto* shortcut = new QShortcut(key, this);
    // Window context lets the keys work wherever the focus is in the window, not just on this
    // widget.
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, handler] { (this->*handler)(); });
  };
  addKey(QKeySequence(Qt::Key_PageDown), &CPreviewView::OnNextPage);
  addKey(QKeySequence(Qt::Key_PageUp), &CPreviewView::OnPrevPage);
  addKey(QKeySequence(Qt::Key_Escape), &CPreviewView::OnPreviewClose);
  setFocusPolicy(Qt::StrongFocus);
}

CPreviewView::~CPreviewView() = default;

void CPreviewView::PaintPages(QPrinter* printer) {
  QPainter dc;
  if (!dc.begin(printer)) return;
  for (int page = info->minPage; page <= info->maxPage; ++page) {
    // begin has already opened the first page, so a range of three pages needs two breaks.
    if (page > info->minPage) printer->newPage();
    // Set before OnPrint, which receives the page number through info.
    info->currentPage = page;
    printView->OnPrint(&dc, info.get());
  }
}

void CPreviewView::OnPreviewClose() {
  // The flag is never cleared, so a second close request, say Escape after the button, cannot end
  // the preview twice.
  if (closing) return;
  closing = true;
  printView->OnEndPrintPreview(info.get(), this);
}

void CPreviewView::OnPreviewPrint() {
  // Ending the preview gives this object up for deletion, so the view is copied to a local and no
  // member is read afterwards. The preview ends before printing starts.
  CView* view = printView;
  OnPreviewClose();
  view->OnFilePrint();
}

void CPreviewView::OnNextPage() {
  // Page Down comes here even when the button is disabled; the widget ignores a number outside its
  // pages.
  pages->setCurrentPage(pages->currentPage() + 1);
  UpdatePageButtons();
}

void CPreviewView::OnPrevPage() {
  pages->setCurrentPage(pages->currentPage() - 1);
  UpdatePageButtons();
}

// A button that could only stay on the page shown is disabled, as on the
// first and the last page.
void CPreviewView::UpdatePageButtons() {
  // Pages count from 1: on page 3 of 3 Next is off and Prev on.
  const int page = pages->currentPage();
  nextButton->setEnabled(page < pages->pageCount());
  prevButton->setEnabled(page > 1);
}
