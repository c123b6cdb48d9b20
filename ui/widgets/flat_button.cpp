/*
 * Paints the flat button: its icon if it has one, otherwise its caption, centred and shifted when
 * pressed. The thin frame follows under hover or press, then the focus frame one pixel inside it.
 */
#include "ui/widgets/flat_button.h"

#include <QPainter>

#include "ui/widgets/focus_frame.h"

namespace kolvane {

void DrawThinFrame(QPainter& painter, const QRect& area, bool raised) {
  const QColor light(255, 255, 255), dark(64, 64, 64);
  const QRect& r = area;
  // save and restore leave the caller's pen as it was.
  painter.save();
  painter.setPen(raised ? light : dark);
  // QRect's right() and bottom() are the last pixels inside, so the four lines lie on the
  // control's outermost pixels.
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(raised ? dark : light);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
  painter.restore();
}

void FlatButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool pressed = isDown();
  const bool hovered = underMouse() && isEnabled();
  // Pressed, the content moves by a pixel, as into the sunken frame.
  const QRect content = rect().translated(pressed ? 1 : 0, pressed ? 1 : 0);
  if (!icon().isNull()) {
    icon().paint(&p, content, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
  } else {
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    // TextShowMnemonic underlines the character after "&" instead of drawing the ampersand.
    p.drawText(content, Qt::AlignCenter | Qt::TextShowMnemonic, text());
  }
  if (pressed || hovered) DrawThinFrame(p, rect(), !pressed);
  // Inset by one pixel so the focus frame does not cover the thin frame.
  if (hasFocus()) DrawFocusFrame(p, rect().adjusted(1, 1, -1, -1));
}

}  // namespace kolvane
