// A label that sizes to its text, as the design's captions do.
//
// Measuring text loads the font database and the font files, which is most of what a
// window with text costs before it can appear. So the label is fitted when it is first
// painted, after the window is on screen; until then it keeps a provisional size that
// holds any of its captions.
#pragma once

#include <QLabel>

namespace kolvane {

class AutoSizeLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // Sets the caption and fits the label to it (now, or at its first painting).
  void SetCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool painted_ = false;
};

}  // namespace kolvane
