// A label that reports clicks and mouse moves: the background picture, and the base of the
// link areas (link_area.h).
#pragma once

#include <QLabel>
#include <functional>

namespace kolvane {

class ClickLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // A left button pressed and released over the label.
  std::function<void()> on_click;
  // Every mouse move over the label (with tracking on, also with no button down), in the
  // label's coordinates.
  std::function<void(Qt::MouseButtons buttons, QPoint position)> on_mouse_move;
  // Every button pressed over the label.
  std::function<void(Qt::MouseButton button)> on_mouse_press;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

}  // namespace kolvane
