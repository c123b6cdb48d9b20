/*
 * Draws the calculator edit's button: a shaded panel that sinks when pressed, with the calculator
 * glyph drawn anew on each paint. The glyph is centred, and shifted one pixel right and down while
 * the button is down.
 */
#include "ui/widgets/calc_button.h"

#include <qdrawutil.h>
#include <QPainter>

namespace kolvane {

QImage CalculatorGlyph(bool down) {
  QImage glyph(12, 14, QImage::Format_ARGB32_Premultiplied);
  glyph.fill(Qt::transparent);
  QPainter p(&glyph);
  p.setPen(QColor(20, 24, 28));
  p.setBrush(down ? QColor(38, 46, 54) : QColor(70, 84, 98));
  // With a one-pixel pen the outline spans width + 1 by height + 1, so 11 x 13 fills the 12 x 14
  // image.
  p.drawRect(0, 0, 11, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(down ? QColor(170, 255, 120) : QColor(150, 180, 140));
  p.drawRect(2, 2, 8, 3);
  // Two rows of three keys; the last is the "=" key.
  for (int row = 0; row < 2; ++row) {
    for (int col = 0; col < 3; ++col) {
      const bool equals = row == 1 && col == 2;
      QColor key = equals ? QColor(240, 140, 40) : QColor(220, 224, 228);
      if (down) key = key.darker(130);
      // The keys are 2 x 2 pixels at a 3-pixel pitch: columns at x 2, 5 and 8, rows at y 7 and 10.
      p.fillRect(2 + 3 * col, 7 + 3 * row, 2, 2, key);
    }
  }
  return glyph;
}

CalcButton::CalcButton(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::ArrowCursor);
}

QSize CalcButton::sizeHint() const { return {17, 17}; }

void CalcButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool down = isDown();
  qDrawShadePanel(&p, rect(), palette(), down, 1, &palette().brush(QPalette::Button));
  const QImage glyph = CalculatorGlyph(down);
  QPoint at((width() - glyph.width()) / 2, (height() - glyph.height()) / 2);
  if (down) at += QPoint(1, 1);
  p.drawImage(at, glyph);
}

}  // namespace kolvane
