#include "ui/widgets/auto_size_label.h"

namespace kolvane {

void AutoSizeLabel::SetCaption(const QString& caption) {
  setText(caption);
  if (painted_) adjustSize();
}

void AutoSizeLabel::paintEvent(QPaintEvent* event) {
  if (!painted_) {
    painted_ = true;
    QSize fitted = sizeHint();
    if (fitted != size()) {
      resize(fitted);  // repaints what it uncovers, and this label at its new size
      return;
    }
  }
  QLabel::paintEvent(event);
}

}  // namespace kolvane
