// Plays a sequence of window shapes, one every 5 ms, from a timer. Until the last shape
// is applied the program takes no input: every mouse, key, wheel and touch event from
// the user is dropped, as if the animation held the GUI thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/shape/window_shape.h"

namespace kolvane {

class ShapeAnimation : public QObject {
 public:
  static constexpr int kStepMs = 5;

  explicit ShapeAnimation(WindowShaper& shaper);
  ~ShapeAnimation() override;

  // Applies `steps[0]` at once, then one more step every kStepMs; `done` runs after the
  // last step's pause. With no step, `done` runs at once. A Play while another runs
  // replaces it (its `done` never runs).
  void Play(std::vector<QSize> steps, std::function<void()> done);
  bool IsRunning() const { return timer_.isActive(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Step();
  void Stop();

  WindowShaper& shaper_;
  QTimer timer_;
  std::vector<QSize> steps_;
  size_t next_ = 0;
  std::function<void()> done_;
};

}  // namespace kolvane
