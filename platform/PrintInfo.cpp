/*
 * Gives each print job a printer of its own, copied from one shared setup printer that the setup
 * dialog edits, and runs both dialogs. An installed script answers in place of either dialog: it
 * gets the job's printer for printing and the shared one for setup.
 */
#include "platform/PrintInfo.h"

#include <QPageSetupDialog>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>

namespace {
PrintDialogScript& Script() {
  static PrintDialogScript script;
  return script;
}

// What Print Setup chose; made on first use, as it asks the print system.
QPrinter& SetupPrinter() {
  static QPrinter printer;
  return printer;
}
}  // namespace

CPrintInfo::CPrintInfo() : printer(std::make_unique<QPrinter>()) {
  const QPrinter& setup = SetupPrinter();
  // An empty file name would switch the printer to the native format.
  if (!setup.outputFileName().isEmpty()) printer->setOutputFileName(setup.outputFileName());
  printer->setOutputFormat(setup.outputFormat());
  if (setup.outputFormat() == QPrinter::NativeFormat) printer->setPrinterName(setup.printerName());
  // Comes last, so that choosing the format or the printer cannot replace the page afterwards.
  printer->setPageLayout(setup.pageLayout());
}

CPrintInfo::~CPrintInfo() = default;

bool CPrintInfo::SupportsBitmaps() const {
  const QPaintEngine* engine = printer->paintEngine();
  return engine != nullptr && engine->hasFeature(QPaintEngine::PixmapTransform);
}

bool RunPrintDialog(CPrintInfo& info, QWidget* parent) {
  // Zero for both means no page range, so one left from an earlier run does not carry over.
  info.Printer()->setFromTo(0, 0);
  if (Script()) return Script()(*info.Printer());
  QPrintDialog dialog(info.Printer(), parent);
  dialog.setMinMax(info.minPage, info.maxPage);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, (info.dialogFlags & PD_NOPAGENUMS) == 0);
  return dialog.exec() == QDialog::Accepted;
}

bool RunPrintSetupDialog(QWidget* parent) {
  if (Script()) return Script()(SetupPrinter());
  QPageSetupDialog dialog(&SetupPrinter(), parent);
  return dialog.exec() == QDialog::Accepted;
}

PrintDialogScript SetPrintDialogScript(PrintDialogScript script) {
  // Moved out before the new one goes in, so the caller can hand it back later.
  PrintDialogScript previous = std::move(Script());
  Script() = std::move(script);
  return previous;
}
