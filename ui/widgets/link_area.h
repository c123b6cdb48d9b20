// One of the window's links: an area over the background picture, which shows the link.
//
// A click, Enter, Space or the reader's press action call on_click. The area takes the focus
// from Tab alone and then shows a frame; a reader sees a link, named by its accessible name.
#pragma once

#include "ui/widgets/click_label.h"

namespace kolvane {

class LinkArea : public ClickLabel {
  Q_OBJECT

 public:
  explicit LinkArea(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolvane
