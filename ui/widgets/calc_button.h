// The calculator edit's button: a flat face with a small calculator drawn on it.
#pragma once

#include <QAbstractButton>
#include <QImage>

namespace kolvane {

// The button's glyph, drawn here rather than loaded: a pocket calculator, 12 x 14 pixels.
// `down` gives the pressed state: a darker case with its display lit.
QImage CalculatorGlyph(bool down);

class CalcButton : public QAbstractButton {
 public:
  explicit CalcButton(QWidget* parent = nullptr);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolvane
