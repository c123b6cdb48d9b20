#include "ui/shape/window_shape.h"

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QWindow>

#include "ui/shape/shape_clip.h"

namespace kolvane {
namespace {

// X11: Qt sends its queued requests when the next X event comes in, so a shape set from a
// timer would wait for the next mouse move. The shape is sent at once instead.
void SendToWindowSystem() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 && x11->connection()) xcb_flush(x11->connection());
}

}  // namespace

std::vector<QSize> OpeningSizes(QSize window) {
  std::vector<QSize> sizes;
  for (int s = 0; s < window.width() && s < window.height(); s += 3) sizes.emplace_back(s, s);
  return sizes;
}

std::vector<QSize> ClosingSizes(QSize window) {
  std::vector<QSize> sizes;
  for (int a = window.width(), b = window.height(); a > 0 && b > 0; a -= 3, b -= 3)
    sizes.emplace_back(a, b);
  return sizes;
}

QRegion EllipseShape(QSize size) {
  QRegion ellipse(0, 0, size.width(), size.height(), QRegion::Ellipse);
  if (ellipse.isEmpty()) return QRegion(-1, -1, 1, 1);
  return ellipse;
}

void WindowShaper::PaintOnlyInside() {
  if (!clip_) clip_ = new ShapeClip(window_);
}

void WindowShaper::Apply(QSize size) {
  QRegion shape = EllipseShape(size);
  if (clip_) clip_->SetShape(shape, size);
  window_.setMask(shape);
  // QWidget skips a mask equal to its last one, yet a native window made anew has lost it.
  if (QWindow* native = window_.windowHandle()) native->setMask(shape);
  SendToWindowSystem();
  if (on_apply) on_apply(shape);
}

}  // namespace kolvane
