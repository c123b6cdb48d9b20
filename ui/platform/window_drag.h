// Moving the frameless window by dragging its background picture.
//
// Linux: a Wayland compositor does not let a program place its own window; there a left
// press starts the compositor's interactive move instead (QWindow::startSystemMove), which
// keeps the grabbed point under the cursor in the same way.
#pragma once

#include <QPoint>
#include <QWidget>

namespace kolvane {

class WindowDrag {
 public:
  explicit WindowDrag(QWidget& window) : window_(window) {}

  // A move over the picture at `at` (its coordinates). With the left button down the
  // window's top-left goes to the cursor less the offsets last seen with the button up;
  // otherwise `at` becomes those offsets.
  void MouseMove(Qt::MouseButtons buttons, QPoint at);
  // A press over the picture: where the program cannot place its window, the left button
  // starts the system's move.
  void MousePress(Qt::MouseButton button);

  // False where the platform ignores a program's own placing (Wayland).
  static bool ProgramPlacesWindows();

 private:
  QWidget& window_;
  int DragX = 0;
  int DragY = 0;
};

}  // namespace kolvane
