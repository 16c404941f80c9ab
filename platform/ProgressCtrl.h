#pragma once
// A progress bar with a range and a step size.
class QProgressBar;
class QWidget;

class CProgressCtrl {
 public:
  explicit CProgressCtrl(QWidget* parent);
  ~CProgressCtrl();
  CProgressCtrl(const CProgressCtrl&) = delete;
  CProgressCtrl& operator=(const CProgressCtrl&) = delete;

  void SetRange(int lower, int upper);
  void SetStep(int step);
  void StepIt();
  int GetPos() const;
  QProgressBar* Bar() const { return bar; }

 private:
  QProgressBar* bar;
  int stepSize = 10;
};
