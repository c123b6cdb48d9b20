// The frame that shows which of the window's own controls holds the keyboard focus.
#pragma once

#include <QPainter>
#include <QRect>

namespace kolvane {

// Dark outside, light inside, along the inner edge of `area`: seen over any picture.
void DrawFocusFrame(QPainter& painter, const QRect& area);

}  // namespace kolvane
