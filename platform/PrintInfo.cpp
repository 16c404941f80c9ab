#include "platform/PrintInfo.h"

#include <QDialogButtonBox>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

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
  // The print dialog chooses the printer, and its page settings through the
  // printer's properties; here it only sets up, it prints nothing.
  QPrintDialog dialog(&SetupPrinter(), parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
  return dialog.exec() == QDialog::Accepted;
}

PrintDialogScript SetPrintDialogScript(PrintDialogScript script) {
  // Moved out before the new one goes in, so the caller can hand it back later.
  PrintDialogScript previous = std::move(Script());
  Script() = std::move(script);
  return previous;
}
