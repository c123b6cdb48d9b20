/*
 * Draws a two-pixel frame: black on the outermost pixels, white one pixel further in.
 */
#include "ui/widgets/focus_frame.h"

namespace kolvane {

void DrawFocusFrame(QPainter& painter, const QRect& area) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QColor(0, 0, 0));
  // Shrunk by one on the right and bottom, since a one-pixel outline reaches one pixel past the
  // rectangle's width and height.
  painter.drawRect(area.adjusted(0, 0, -1, -1));
  painter.setPen(QColor(255, 255, 255));
  painter.drawRect(area.adjusted(1, 1, -2, -2));
  painter.restore();
}

}  // namespace kolvane
