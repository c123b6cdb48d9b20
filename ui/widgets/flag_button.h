// A flag of the main window: its picture, over the whole control, and a button for the
// mouse, the keyboard and a screen reader alike.
//
// A click, Space, Enter or the reader's press action emit clicked(). The flag takes the
// focus from Tab alone, never from a click, so the mouse sees no change; with the focus it
// shows a frame, and the arrow keys move the focus to the flag beside it in its grid
// (ArrangeFlagGrid). The program marks the selected flag with setChecked; a press never
// changes the mark by itself. A reader sees a radio button, checked when marked.
#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <span>

namespace kolvane {

class FlagButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit FlagButton(QWidget* parent = nullptr);

  void setPixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return pixmap_; }

  // Where each arrow key takes the focus; null where the grid ends.
  struct Neighbours {
    FlagButton* left = nullptr;
    FlagButton* right = nullptr;
    FlagButton* up = nullptr;
    FlagButton* down = nullptr;
  };
  void SetNeighbours(const Neighbours& neighbours) { neighbours_ = neighbours; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Only the program moves the mark.
  void nextCheckState() override {}

 private:
  QPixmap pixmap_;
  Neighbours neighbours_;
};

// Links `flags`, given row by row as they are seen, `columns` to a row, so that the arrow
// keys move between them; the last row may be shorter.
void ArrangeFlagGrid(std::span<FlagButton* const> flags, int columns);

}  // namespace kolvane
