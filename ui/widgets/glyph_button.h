// A bitmap button whose glyph sits in the middle of its face, whatever its caption: the
// design gives the gear button a caption of one blank, which would push it aside. The
// face, its press and the focus frame are drawn as the window's other controls draw them.
#pragma once

#include <QPushButton>

namespace kolvane {

class GlyphButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kolvane
