#pragma once
// What a print job or a print preview knows: the printer, whether it is a
// preview, the page range and the print dialog's options. Tests install a
// script in place of the print dialog.
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

enum : unsigned {
  PD_NOPAGENUMS = 0x8,  // the dialog offers no page range
};

class CPrintInfo {
 public:
  CPrintInfo();
  ~CPrintInfo();
  CPrintInfo(const CPrintInfo&) = delete;
  CPrintInfo& operator=(const CPrintInfo&) = delete;

  QPrinter* Printer() const { return printer.get(); }
  // Whether the printer can take pictures (bitmap transfers).
  bool SupportsBitmaps() const;

  bool m_bPreview = false;
  unsigned dialogFlags = 0;
  int minPage = 1;
  int maxPage = 1;
  int currentPage = 1;

 private:
  std::unique_ptr<QPrinter> printer;
};

// Shows the print dialog for info's printer (or runs the script); true when
// the user chose to print.
bool RunPrintDialog(CPrintInfo& info, QWidget* parent);
// "Print Setup...": the program's printer and page, which every later print
// job and preview starts from. True when the user confirmed.
bool RunPrintSetupDialog(QWidget* parent);

// Answers every print and print setup dialog: sets the printer up and returns true to print,
// false to cancel. An empty script restores the real dialog. Returns the
// script installed before.
using PrintDialogScript = std::function<bool(QPrinter& printer)>;
PrintDialogScript SetPrintDialogScript(PrintDialogScript script);
