/*
 * Steps a shaper through a list of sizes on a precise 5 ms timer, and drops user input through an
 * application-wide event filter while it runs. Play stops any run, applies the first size at once,
 * and each timeout applies the next. With three sizes, the timeout near 15 ms stops the timer,
 * removes the filter and calls done once.
 */
#include "ui/shape/shape_animation.h"

#include <QCoreApplication>
#include <QEvent>

namespace kolvane {

ShapeAnimation::ShapeAnimation(WindowShaper& shaper) : shaper_(shaper) {
  timer_.setTimerType(Qt::PreciseTimer);
  timer_.setInterval(kStepMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

ShapeAnimation::~ShapeAnimation() { Stop(); }

void ShapeAnimation::Play(std::vector<QSize> steps, std::function<void()> done) {
  Stop();
  steps_ = std::move(steps);
  next_ = 0;
  done_ = std::move(done);
  if (steps_.empty()) {
    // done_ is emptied before the call, so a Play from inside the callback keeps its own callback.
    if (auto finish = std::exchange(done_, nullptr)) finish();
    return;
  }
  QCoreApplication::instance()->installEventFilter(this);
  timer_.start();
  Step();
}

void ShapeAnimation::Step() {
  if (next_ < steps_.size()) {
    shaper_.Apply(steps_[next_++]);
    return;
  }
  // The last step's pause is over.
  Stop();
  if (auto finish = std::exchange(done_, nullptr)) finish();
}

void ShapeAnimation::Stop() {
  timer_.stop();
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool ShapeAnimation::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      // Only spontaneous events, those coming from the window system, are dropped; events the
      // program sends itself pass.
      if (event->spontaneous()) return true;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kolvane
