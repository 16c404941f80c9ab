/*
 * Gives QSlider the calls of a trackbar. Moves by the user reach the scroll handler through
 * valueChanged, while SetRange and SetPos block the slider's signals for as long as they run. A
 * handler may therefore set the position itself without being called again.
 */
#include "platform/SliderCtrl.h"

#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

CSliderCtrl::CSliderCtrl(QWidget* parent, bool autoTicks) : QSlider(Qt::Horizontal, parent) {
  setTickPosition(autoTicks ? QSlider::TicksBelow : QSlider::NoTicks);
  setTracking(true);
  connect(this, &QSlider::valueChanged, this, [this] {
    if (scrollHandler) scrollHandler();
  });
}

void CSliderCtrl::SetRange(int minimumPosition, int maximumPosition, bool redraw) {
  // A narrower range can clamp the value, which would otherwise emit valueChanged and run the
  // handler.
  const QSignalBlocker blocker(this);
  setRange(minimumPosition, maximumPosition);
  // Page Up / Page Down move a fifth of the range, as a trackbar does.
  setPageStep(std::max(1, (maximumPosition - minimumPosition) / 5));
  if (redraw) update();
}

void CSliderCtrl::SetTicFreq(int frequency) { setTickInterval(frequency); }

void CSliderCtrl::SetPos(int position) {
  const QSignalBlocker blocker(this);
  setValue(position);
}

QRect CSliderCtrl::GetChannelRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
}
