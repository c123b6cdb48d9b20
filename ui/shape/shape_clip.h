// Painting only inside a window's shape, where the platform does not cut the picture to
// the window's mask (Wayland: there the mask only limits input).
//
// The window is made translucent, and this widget, laid over all of its children and
// transparent to the mouse, clears every pixel outside the current shape after they have
// painted. Each new shape repaints only what changed, so the animations stay cheap. An
// elliptic shape gets an antialiased edge, in device pixels: the compositor blends it.
#pragma once

#include <QRegion>
#include <QWidget>

namespace kolvane {

class ShapeClip : public QWidget {
 public:
  // Must come before the window's native window is made: translucency is chosen then.
  explicit ShapeClip(QWidget& window);

  // `ellipse`, when given, is the size of the ellipse inscribed in (0, 0, ellipse) whose
  // pixels make `shape`: its edge is then smoothed.
  void SetShape(const QRegion& shape, QSize ellipse = QSize());
  const QRegion& shape() const { return shape_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // Keeps the clip over the whole window, and above controls added later.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& window_;
  QRegion shape_;
  QSize ellipse_;
};

}  // namespace kolvane
