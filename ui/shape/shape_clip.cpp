#include "ui/shape/shape_clip.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace kolvane {

ShapeClip::ShapeClip(QWidget& window) : QWidget(&window), window_(window) {
  setObjectName(QStringLiteral("ShapeClip"));
  window.setAttribute(Qt::WA_TranslucentBackground);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(window.rect());
  shape_ = QRegion(rect());
  window.installEventFilter(this);
  raise();
}

namespace {

// The pixels an ellipse touches at all: a pixel of the window's own region holds whole
// logical pixels, each of which may be partly in.
QRegion Touched(QSize ellipse) {
  return QRegion(-1, -1, ellipse.width() + 2, ellipse.height() + 2, QRegion::Ellipse);
}

// The pixels about an ellipse's edge that its antialiasing partly clears.
QRegion EdgeBand(QSize ellipse) {
  if (ellipse.isEmpty()) return QRegion();
  const QRegion whole = Touched(ellipse);
  if (ellipse.width() <= 4 || ellipse.height() <= 4) return whole;
  return whole.subtracted(
      QRegion(2, 2, ellipse.width() - 4, ellipse.height() - 4, QRegion::Ellipse));
}

}  // namespace

void ShapeClip::SetShape(const QRegion& shape, QSize ellipse) {
  // Pixels leaving the shape are cleared; those entering it are painted by the controls,
  // and so are both edges, the old one's smoothing undone and the new one's made.
  QRegion changed = shape_.xored(shape);
  if (ellipse != ellipse_) changed += EdgeBand(ellipse_) + EdgeBand(ellipse);
  changed &= rect();
  shape_ = shape;
  ellipse_ = ellipse;
  if (!changed.isEmpty()) update(changed);
}

void ShapeClip::paintEvent(QPaintEvent* event) {
  const QRegion inside = ellipse_.isEmpty() ? shape_ : Touched(ellipse_);
  QRegion outside = event->region().subtracted(inside);
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  for (const QRect& rect : outside) painter.fillRect(rect, Qt::transparent);
  if (ellipse_.isEmpty()) return;
  // The edge's pixels keep the share of them the ellipse covers.
  QPainterPath beyond;
  beyond.addRect(QRectF(rect()));
  QPainterPath ellipse;
  ellipse.addEllipse(QRectF(QPointF(0, 0), QSizeF(ellipse_)));
  painter.setClipRegion(event->region() & inside);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(beyond.subtracted(ellipse), Qt::transparent);
}

bool ShapeClip::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Resize) setGeometry(window_.rect());
    if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child() != this)
      raise();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kolvane
