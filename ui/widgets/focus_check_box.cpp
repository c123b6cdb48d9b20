/*
 * Paints the check box as the style does, then the focus frame around the whole control while it
 * holds the focus.
 */
#include "ui/widgets/focus_check_box.h"

#include <QPainter>

#include "ui/widgets/focus_frame.h"

namespace kolvane {

void FocusCheckBox::paintEvent(QPaintEvent* event) {
  QCheckBox::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  DrawFocusFrame(p, rect());
}

}  // namespace kolvane
