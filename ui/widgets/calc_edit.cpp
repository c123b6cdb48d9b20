#include "ui/widgets/calc_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include "ui/binding/form_glue.h"

namespace kolvane {
namespace {

// Long enough for any value's text (18 digits, two decimals, a sign, or an exponent form);
// a longer entry could only be beyond what the value can hold.
constexpr int kMaxLength = 32;

// The space QLineEdit keeps between its contents rectangle and its text.
constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 1;

// Maps what is typed or pasted as the edit reads it, and refuses what is no number being
// typed. QLineEdit takes the mapped text in place of the typed one.
class CalcEditValidator : public QValidator {
 public:
  CalcEditValidator(const Separators& seps, QObject* parent) : QValidator(parent), seps_(seps) {}

  State validate(QString& input, int& pos) const override {
    const std::string mapped = CalcEditMappedText(input.toStdString(), seps_);
    if (!IsCalcEditEntry(mapped, seps_)) return Invalid;
    pos = static_cast<int>(
        QString::fromStdString(CalcEditMappedText(input.left(pos).toStdString(), seps_)).size());
    input = QString::fromStdString(mapped);
    return Acceptable;
  }

 private:
  const Separators& seps_;
};

}  // namespace

CalcEdit::CalcEdit(const Separators& seps, QWidget* parent)
    : QLineEdit(parent),
      seps_(seps),
      button_(new CalcButton(this)),
      popup_(new CalculatorPopup(seps, this)) {
  setAlignment(Qt::AlignRight);
  setMaxLength(kMaxLength);
  setValidator(new CalcEditValidator(seps_, this));
  setTextMargins(0, 0, button_->sizeHint().width(), 0);
  ConnectHandler(button_, &QAbstractButton::clicked, this, [this] { OpenCalculator(); });
  popup_->on_accept = [this](Extended value) { SetValue(value); };
}

void CalcEdit::SetValue(Extended value) {
  value_ = value;
  setText(ValueText(false));
  update();
}

void CalcEdit::SetNumberText(std::string_view text) { SetValue(CalcEditValue(text, seps_)); }

QString CalcEdit::PaintedText() const {
  return text() == ValueText(false) ? ValueText(true) : text();
}

void CalcEdit::OpenCalculator() {
  // The number shown: the value itself, with all its digits, unless the user typed another.
  Extended start = value_;
  if (text() != ValueText(false)) {
    try {
      start = CalcEditValue(text().toStdString(), seps_);
    } catch (const EConvertError&) {
      // A text that is no number: the calculator starts from the value held.
    }
  }
  popup_->Open(start, mapToGlobal(QPoint(0, height())));
}

void CalcEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The calculator opening, or another window taking over, is no leaving of the field.
  if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
    return;
  // An untouched text keeps the value's digits beyond its two decimals. A text that is no
  // number stays as typed, and the value with it, after the error box.
  if (text() == ValueText(false)) return;
  RunHandler([this] { SetNumberText(text().toStdString()); });
}

void CalcEdit::keyPressEvent(QKeyEvent* event) {
  const bool alt_down = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier) != 0;
  if (alt_down || event->key() == Qt::Key_F4) {
    RunHandler([this] { OpenCalculator(); });
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void CalcEdit::paintEvent(QPaintEvent* event) {
  const QString painted = PaintedText();
  if (hasFocus() || painted == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, this);
  QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  area = area.marginsRemoved(textMargins());
  area.adjust(kTextMarginX, kTextMarginY, -kTextMarginX, -kTextMarginY);
  p.setClipRect(area);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  p.drawText(area, int(alignment() | Qt::AlignVCenter), painted);
}

void CalcEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
  const int side = button_->sizeHint().width();
  button_->setGeometry(width() - frame - side, frame, side, height() - 2 * frame);
}

QString CalcEdit::ValueText(bool grouped) const {
  return QString::fromStdString(CalcValueText(value_, seps_, grouped));
}

}  // namespace kolvane
