// A check box without a caption (its label is a picture-side label beside it): with the
// keyboard focus it shows the window's focus frame, since the style frames the caption
// alone and there is none.
#pragma once

#include <QCheckBox>

namespace kolvane {

class FocusCheckBox : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolvane
