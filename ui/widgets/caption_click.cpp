/*
 * Lets a separate label act for a check box. An event filter on the label turns a left press and a
 * release inside it into a click on the box; BindCaption installs the filter and sets the buddy
 * and the accessible name.
 */
#include "ui/widgets/caption_click.h"

#include <QMouseEvent>
#include <QPointer>

namespace kolvane {
namespace {

// Lives on the caption; a press and a release of the left button over it make one click.
class CaptionClick : public QObject {
 public:
  CaptionClick(QLabel& caption, QAbstractButton& box) : QObject(&caption), box_(&box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
      return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      pressed_ = true;
      // Both left press and left release are consumed, so the label never sees them; other buttons
      // and events pass through.
      return true;
    }
    auto* caption = static_cast<QWidget*>(watched);
    // A release outside the caption cancels the click, as it does on a button.
    const bool inside = caption->rect().contains(mouse->position().toPoint());
    const bool clicked = pressed_ && inside;
    pressed_ = false;
    if (clicked && box_ && box_->isEnabled()) {
      if (box_->focusPolicy() & Qt::ClickFocus) box_->setFocus(Qt::MouseFocusReason);
      box_->click();
    }
    return true;
  }

 private:
  // QPointer turns null if the box is destroyed first, which the check before clicking relies on.
  QPointer<QAbstractButton> box_;
  bool pressed_ = false;
};

}  // namespace

void BindCaption(QLabel& caption, QAbstractButton& box) {
  // The filter is parented to the caption, so it is deleted with it.
  caption.installEventFilter(new CaptionClick(caption, box));
  caption.setBuddy(&box);
  box.setAccessibleName(caption.text());
}

}  // namespace kolvane
