#pragma once
// A horizontal slider (trackbar). Moving it with the mouse or the keys calls
// the scroll handler at every step of a drag, not only on release; setting
// the position from code calls nothing.
#include <QRect>
#include <QSlider>
#include <functional>

class CSliderCtrl : public QSlider {
 public:
  explicit CSliderCtrl(QWidget* parent = nullptr, bool autoTicks = false);

  void SetRange(int minimum, int maximum, bool redraw = false);
  int GetRangeMin() const { return minimum(); }
  int GetRangeMax() const { return maximum(); }
  // Tick marks every frequency positions; drawn only with automatic ticks.
  void SetTicFreq(int frequency);
  int GetTicFreq() const { return tickInterval(); }
  void SetPos(int position);
  int GetPos() const { return value(); }
  // The groove the thumb runs in, in the slider's own coordinates.
  QRect GetChannelRect() const;

  void SetScrollHandler(std::function<void()> handler) { scrollHandler = std::move(handler); }

 private:
  std::function<void()> scrollHandler;
};
