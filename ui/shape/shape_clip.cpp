#include "ui/shape/shape_clip.h"

#include <QChildEvent>
#include <QPaintEvent>
#include <QPainter>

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

void ShapeClip::SetShape(const QRegion& shape) {
  // Pixels leaving the shape are cleared; those entering it are painted by the controls.
  QRegion changed = shape_.xored(shape).intersected(rect());
  shape_ = shape;
  if (!changed.isEmpty()) update(changed);
}

void ShapeClip::paintEvent(QPaintEvent* event) {
  QRegion outside = event->region().subtracted(shape_);
  if (outside.isEmpty()) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  for (const QRect& rect : outside) painter.fillRect(rect, Qt::transparent);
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
