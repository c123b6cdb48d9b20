/*
 * Makes a clickable label act as a link. It takes the focus from Tab, shows a hand cursor and
 * calls on_click on Enter, Return or Space. It draws the focus frame, and offers a reader
 * interface of role Link whose press action also calls on_click.
 */
#include "ui/widgets/link_area.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include "ui/accessibility/reader_interface.h"
#include "ui/widgets/focus_frame.h"

namespace kolvane {
namespace {

class LinkAccessible : public QAccessibleWidget {
 public:
  explicit LinkAccessible(LinkArea* area) : QAccessibleWidget(area, QAccessible::Link) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  // The press action calls on_click directly rather than simulating a click, and does nothing
  // while on_click is unset.
  void doAction(const QString& action) override {
    auto* area = static_cast<LinkArea*>(widget());
    if (action == pressAction()) {
      if (area->on_click) area->on_click();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }
};

}  // namespace

LinkArea::LinkArea(QWidget* parent) : ClickLabel(parent) {
  InstallReaderInterface<LinkArea, LinkAccessible>();
  // Tab alone gives it the focus; a mouse click does not.
  setFocusPolicy(Qt::TabFocus);
  setCursor(Qt::PointingHandCursor);
}

void LinkArea::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // Auto-repeat is ignored, so holding the key calls on_click once.
      if (!event->isAutoRepeat() && on_click) on_click();
      // The key is accepted even with no on_click, so it never reaches the parent.
      event->accept();
      return;
    default:
      // Any other key takes the label's usual path.
      ClickLabel::keyPressEvent(event);
  }
}

void LinkArea::paintEvent(QPaintEvent* event) {
  ClickLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  DrawFocusFrame(p, rect());
}

}  // namespace kolvane
