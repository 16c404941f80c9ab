#include "platform/ProgressCtrl.h"

#include <QCoreApplication>
#include <QProgressBar>

CProgressCtrl::CProgressCtrl(QWidget* parent) : bar(new QProgressBar(parent)) {
  bar->setTextVisible(false);
}

CProgressCtrl::~CProgressCtrl() { delete bar; }

void CProgressCtrl::SetRange(int lower, int upper) {
  bar->setRange(lower, upper > lower ? upper : lower + 1);
  bar->setValue(lower);
}

void CProgressCtrl::SetStep(int step) { stepSize = step; }

void CProgressCtrl::StepIt() {
  // Wraps to the start like a system progress bar when stepped past the end.
  int next = bar->value() + stepSize;
  if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
  bar->setValue(next);
  // Long loads run on this thread: let the bar paint.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int CProgressCtrl::GetPos() const { return bar->value(); }
