// The main window's shape: an ellipse cut from its rectangle, and the sequences of shapes
// its opening and closing animations apply.
//
// Linux: the shape is the widget's mask, which the xcb platform turns into an XShape
// bounding region (clicks outside it reach the window below). A native window created
// anew starts unshaped, so whoever re-creates it applies the shape again. Wayland takes the
// mask for input only: there the window also paints only inside it (ShapeClip).
#pragma once

#include <QRegion>
#include <QSize>
#include <QWidget>
#include <functional>
#include <vector>

namespace kolvane {

// The opening: circles (0, 0, s, s) for s = 0, 3, 6, ... while s is below both the width
// and the height. Empty for an empty window.
std::vector<QSize> OpeningSizes(QSize window);

// The closing: ellipses (0, 0, a, b) from the window's size down by 3 on both sides while
// both are above 0 (108 of them at 336 x 323, the last 15 x 2).
std::vector<QSize> ClosingSizes(QSize window);

// The region of the ellipse inscribed in (0, 0, size). When that ellipse holds no pixel,
// one pixel just outside the window, so the window shows nothing: an empty mask would
// instead show the whole window.
QRegion EllipseShape(QSize size);

// Applies shapes to one window.
class ShapeClip;

class WindowShaper {
 public:
  explicit WindowShaper(QWidget& window) : window_(window) {}

  // From now on the window also paints nothing outside its shape, for platforms that cut
  // only its input to the mask. Call it before the window's native window is made.
  void PaintOnlyInside();

  // The ellipse inscribed in (0, 0, size).
  void Apply(QSize size);
  // The full ellipse of the window's current size.
  void ApplyFull() { Apply(window_.size()); }

  // Told every region applied, in order (tests watch the sequence through it).
  std::function<void(const QRegion&)> on_apply;

 private:
  QWidget& window_;
  ShapeClip* clip_ = nullptr;  // a child of the window, when painting is clipped
};

}  // namespace kolvane
