// The framework's part of printing and print preview for every view.
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

#include "platform/MDIFrameWnd.h"
#include "platform/MessageBox.h"
#include "platform/PreviewView.h"
#include "platform/PrintInfo.h"
#include "platform/View.h"

namespace {
QWidget* DialogParent() {
  CMDIFrameWnd* frame = AfxGetMainFrame();
  return frame ? frame->Window() : nullptr;
}
}  // namespace

bool CView::DoPreparePrinting(CPrintInfo* info) {
  if (info->m_bPreview) return true;  // the default printer
  // Qt's own PDF printer is there even when the system has none.
  if (QPrinterInfo::availablePrinters().isEmpty() &&
      AfxMessageBox("No printer is installed. Print the picture into a PDF file instead?",
                    MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
    return false;
  // Also reached without any printer, once the user has accepted the PDF file.
  return RunPrintDialog(*info, DialogParent());
}

// A cancelled dialog or a painter that does not start returns before OnBeginPrinting, so
// OnEndPrinting runs only for a job that began.
void CView::OnFilePrint() {
  CPrintInfo info;
  if (!OnPreparePrinting(&info)) return;
  QPainter dc;
  if (!dc.begin(info.Printer())) {
    AfxMessageBox("The print job could not be started.", MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  OnBeginPrinting(&dc, &info);
  // The page range is read after OnBeginPrinting, so a view can still set it there through info.
  for (int page = info.minPage; page <= info.maxPage; ++page) {
    // The painter starts on a fresh page, so a new one is needed only between pages: pages 2 to 4
    // take two calls.
    if (page > info.minPage) info.Printer()->newPage();
    info.currentPage = page;
    OnPrint(&dc, &info);
  }
  // Ends the job first, so OnEndPrinting gets a painter that can no longer draw.
  dc.end();
  OnEndPrinting(&dc, &info);
}

void CView::OnFilePrintPreview() {
  CMDIFrameWnd* frame = AfxGetMainFrame();
  if (frame == nullptr) return;
  auto info = std::make_unique<CPrintInfo>();
  info->m_bPreview = true;
  if (!OnPreparePrinting(info.get())) return;
  // The preview takes over info, which from here on is reached through PrintInfo().
  auto preview = std::make_unique<CPreviewView>(this, std::move(info));
  frame->SetPreviewMode(true, preview->State());
  OnBeginPrinting(nullptr, preview->PrintInfo());
  // Comes last because preview is given away here.
  frame->ShowPreview(std::move(preview));
}

void CView::OnEndPrintPreview(CPrintInfo* info, CPreviewView* preview) {
  OnEndPrinting(nullptr, info);
  CMDIFrameWnd* frame = AfxGetMainFrame();
  if (frame == nullptr) return;
  // ShowPreview handed the preview to the frame, so its state is read before EndPreview.
  frame->SetPreviewMode(false, preview->State());
  frame->EndPreview();
}
