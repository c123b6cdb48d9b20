#include "ui/platform/stay_on_top.h"

#include <QWindow>

namespace kolvane {

void SetStaysOnTop(QWidget& window, bool on) {
  QWindow* native = window.windowHandle();
  if (!native) {
    // Not created yet (during construction): the flag is taken up when it is.
    window.setWindowFlag(Qt::WindowStaysOnTopHint, on);
    return;
  }
  native->setFlag(Qt::WindowStaysOnTopHint, on);
  // Keeps the widget's own record in step, without telling the window system again.
  window.overrideWindowFlags(native->flags());
}

}  // namespace kolvane
