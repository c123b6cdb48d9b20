// A flat button over the window's picture: its caption or glyph alone at rest, a thin
// raised frame under the mouse, a sunken one while pressed, and the window's focus frame
// with the keyboard focus. The picture behind always shows, so the caption keeps the
// contrast it was drawn with.
#pragma once

#include <QToolButton>

namespace kolvane {

class FlatButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The 1-pixel frame of a flat button: light at the top left and dark at the bottom right
// when `raised`, the other way when sunken.
void DrawThinFrame(QPainter& painter, const QRect& area, bool raised);

}  // namespace kolvane
