/*
 * Wraps a style's standard icon in an icon engine that asks the style for it only when the icon is
 * first painted, sized or turned into a pixmap. Every engine method goes through Icon(), which
 * looks the icon up once and keeps it; a clone copies that kept state along with the widget
 * pointer.
 */
#include "ui/pictures/deferred_icon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace kolvane {
namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(QStyle::StandardPixmap which, QWidget* widget)
      : which_(which), widget_(widget) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Icon().pixmap(size, scale, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QString key() const override { return QStringLiteral("kolvane.deferred"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }
  // Reports non-null without a lookup, so testing the icon does not set off the style's work.
  bool isNull() override { return false; }

 private:
  const QIcon& Icon() {
    if (!found_) {
      found_ = true;
      // The QPointer turns null once the widget is destroyed, and the application's style stands
      // in then.
      QStyle* style = widget_ ? widget_->style() : QApplication::style();
      icon_ = style->standardIcon(which_, nullptr, widget_.data());
    }
    return icon_;
  }

  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;
  bool found_ = false;
  QIcon icon_;
};

}  // namespace

QIcon DeferredStandardIcon(QStyle::StandardPixmap which, QWidget& widget) {
  return QIcon(new DeferredIconEngine(which, &widget));
}

}  // namespace kolvane
