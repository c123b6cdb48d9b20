/*
 * Shows the time from now_ as HH:mm:ss, refreshed by a repeating timer that the constructor
 * starts.
 */
#include "ui/widgets/clock_display.h"

namespace kolvane {

ClockDisplay::ClockDisplay(QWidget* parent, TimeSource now)
    : TitledLabel(parent), now_(std::move(now)) {
  setAlignment(Qt::AlignCenter);
  timer_.setInterval(kRepaintMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_.start();
  // Sets the text at once rather than leaving the label empty until the first timeout.
  Tick();
}

void ClockDisplay::Tick() {
  setText(now_().toString(QStringLiteral("HH:mm:ss")));
  update();
}

}  // namespace kolvane
