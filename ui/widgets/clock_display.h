// The clock: the time of day as HH:MM:SS, 24-hour with leading zeros, repainted every
// 450 ms by a timer on the GUI thread. Nothing reads or sets it. A screen reader reads the
// time after the reader title, when the design gives one.
#pragma once

#include <QTime>
#include <QTimer>
#include <functional>

#include "ui/widgets/titled_label.h"

namespace kolvane {

class ClockDisplay : public TitledLabel {
 public:
  using TimeSource = std::function<QTime()>;

  static constexpr int kRepaintMs = 450;

  // `now` gives the time shown; tests pass a fixed one.
  explicit ClockDisplay(QWidget* parent = nullptr, TimeSource now = &QTime::currentTime);

  const QTimer& Timer() const { return timer_; }
  // Shows the time now; the timer calls it.
  void Tick();

 private:
  TimeSource now_;
  QTimer timer_;
};

}  // namespace kolvane
