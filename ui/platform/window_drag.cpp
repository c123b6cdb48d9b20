/*
 * Moves the frameless window with the cursor. Moves with the button up record the grab offset.
 * Moves with the left button down put the window at the cursor less that offset. Where the
 * platform places windows itself, a left press hands the move to the system instead.
 */
#include "ui/platform/window_drag.h"

#include <QCursor>
#include <QWindow>

#include "ui/platform/window_system.h"

namespace kolvane {

bool WindowDrag::ProgramPlacesWindows() { return WindowSystem().places_windows; }

void WindowDrag::MouseMove(Qt::MouseButtons buttons, QPoint at) {
  if (!(buttons & Qt::LeftButton)) {
    DragX = at.x();
    DragY = at.y();
    return;
  }
  if (!ProgramPlacesWindows()) return;
  // The cursor's global position less the offset keeps the grabbed point under it: cursor x 500
  // with offset 40 puts the left edge at 460.
  window_.move(QCursor::pos().x() - DragX, window_.y());
  window_.move(window_.x(), QCursor::pos().y() - DragY);
}

void WindowDrag::MousePress(Qt::MouseButton button) {
  if (button != Qt::LeftButton || ProgramPlacesWindows()) return;
  if (QWindow* window = window_.windowHandle()) window->startSystemMove();
}

}  // namespace kolvane
