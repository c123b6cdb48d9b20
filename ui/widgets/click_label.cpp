/*
 * Turns a label's mouse events into callbacks. A click needs a left press and a left release
 * inside the label, with pressed_ carrying the press between the two events.
 */
#include "ui/widgets/click_label.h"

#include <QMouseEvent>

namespace kolvane {

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
  if (on_mouse_press) on_mouse_press(event->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  bool clicked =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  // Every left release clears pressed_, so a release outside the label ends that attempt.
  if (event->button() == Qt::LeftButton) pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (clicked && on_click) on_click();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* event) {
  QLabel::mouseMoveEvent(event);
  if (on_mouse_move) on_mouse_move(event->buttons(), event->position().toPoint());
}

}  // namespace kolvane
