// A line edit that shows its number whole, or visibly cut.
//
// Where the text shown is wider than the edit at its design font, the font shrinks, a
// pixel at a time, until it fits, down to a legible minimum. Past that the edit shows the
// leading characters followed by an ellipsis (while the user is typing in it, the edit
// scrolls as any edit does). The text itself, which a screen reader reads, stays whole.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <functional>

namespace kolvane {

class TextFit : public QObject {
 public:
  // The smallest font, in pixels, the text shrinks to before it is cut.
  static constexpr int kMinimumPixelSize = 8;

  // Fits `edit` from now on, starting from its current font. `shown` gives the text the
  // edit paints, when it is not its text (a calculator edit paints its value grouped).
  static TextFit& Install(QLineEdit& edit, std::function<QString()> shown = {});

  // The text does not fit even at the smallest font: it is painted cut, with an ellipsis.
  bool Cut() const { return cut_; }
  // The pixel size the text is shown at.
  int PixelSize() const { return edit_.font().pixelSize(); }

  // Fits the text shown now; the edit calls it itself when its text, size or focus change.
  void Refit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TextFit(QLineEdit& edit, std::function<QString()> shown);
  QString Shown() const;
  QRect TextArea() const;
  // Paints the panel and the cut text; false when the edit paints itself.
  bool PaintCut();

  QLineEdit& edit_;
  std::function<QString()> shown_;
  int design_pixel_size_;
  bool cut_ = false;
};

}  // namespace kolvane
