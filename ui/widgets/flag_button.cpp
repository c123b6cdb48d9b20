#include "ui/widgets/flag_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

#include "ui/accessibility/reader_interface.h"
#include "ui/widgets/flat_button.h"
#include "ui/widgets/focus_frame.h"

namespace kolvane {
namespace {

// The gold of the window's rings and stars.
const QColor kSelectedGold(214, 175, 70);

// A radio button to the reader, one of the grid's flags, checked when selected: a reader
// says a radio button's state as it reaches or presses it, which it does not for a push
// button; Qt's own interface would call a checkable button a check box.
class FlagAccessible : public QAccessibleWidget {
 public:
  explicit FlagAccessible(FlagButton* flag) : QAccessibleWidget(flag, QAccessible::RadioButton) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = flag()->isChecked();
    state.pressed = flag()->isDown();
    return state;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction())
      flag()->click();
    else
      QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }

 private:
  FlagButton* flag() const { return static_cast<FlagButton*>(widget()); }
};

}  // namespace

FlagButton::FlagButton(QWidget* parent) : QAbstractButton(parent) {
  InstallReaderInterface<FlagButton, FlagAccessible>();
  setAttribute(Qt::WA_Hover);  // repainted as the mouse comes and goes
  setCheckable(true);
  setAutoExclusive(false);
  setFocusPolicy(Qt::TabFocus);
}

void FlagButton::setPixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  update();
}

QSize FlagButton::sizeHint() const { return pixmap_.isNull() ? QSize(24, 16) : pixmap_.size(); }

void FlagButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  if (!pixmap_.isNull()) p.drawPixmap(rect(), pixmap_);
  // Under the mouse the flag stands out, pressed it sinks in.
  if (isDown() || (underMouse() && isEnabled())) DrawThinFrame(p, rect(), !isDown());
  // The selected flag wears the design's gold, inside the focus frame when it has both.
  if (isChecked()) {
    const int inset = hasFocus() ? 2 : 0;
    p.setPen(QPen(kSelectedGold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect().adjusted(inset, inset, -inset, -inset)).adjusted(1, 1, -1, -1));
  }
  if (hasFocus()) DrawFocusFrame(p, rect());
}

void FlagButton::keyPressEvent(QKeyEvent* event) {
  FlagButton* next = nullptr;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!event->isAutoRepeat()) click();
      return;
    case Qt::Key_Left:
      next = neighbours_.left;
      break;
    case Qt::Key_Right:
      next = neighbours_.right;
      break;
    case Qt::Key_Up:
      next = neighbours_.up;
      break;
    case Qt::Key_Down:
      next = neighbours_.down;
      break;
    default:
      // Space presses on its release, as on any button.
      QAbstractButton::keyPressEvent(event);
      return;
  }
  // At the grid's edge the focus stays.
  if (next) next->setFocus(Qt::TabFocusReason);
  event->accept();
}

void ArrangeFlagGrid(std::span<FlagButton* const> flags, int columns) {
  const int count = static_cast<int>(flags.size());
  auto at = [&](int i) { return i >= 0 && i < count ? flags[i] : nullptr; };
  for (int i = 0; i < count; ++i) {
    FlagButton::Neighbours n;
    if (i % columns > 0) n.left = at(i - 1);
    if (i % columns < columns - 1) n.right = at(i + 1);
    n.up = at(i - columns);
    n.down = at(i + columns);
    flags[i]->SetNeighbours(n);
  }
}

}  // namespace kolvane
