#include "ui/widgets/text_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kolvane {
namespace {

// QLineEdit's own margins around its text, inside its contents.
constexpr int kTextMarginX = 2;
constexpr int kTextMarginY = 1;

constexpr char kObjectName[] = "TextFit";

// Three pixels to spare: the cursor after the last character, and a gap before the edge,
// so a fitted number never looks as if it ran on past it.
bool Fits(int advance, int width) { return advance + 3 < width; }

// As QLineEdit::initStyleOption (protected) fills it.
QStyleOptionFrame PanelOption(const QLineEdit& edit) {
  QStyleOptionFrame panel;
  panel.initFrom(&edit);
  panel.rect = edit.contentsRect();
  panel.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit) : 0;
  panel.midLineWidth = 0;
  panel.state |= QStyle::State_Sunken;
  if (edit.isReadOnly()) panel.state |= QStyle::State_ReadOnly;
  panel.features = QStyleOptionFrame::None;
  return panel;
}

}  // namespace

TextFit& TextFit::Install(QLineEdit& edit, std::function<QString()> shown) {
  auto* fit = new TextFit(edit, std::move(shown));
  fit->Refit();
  return *fit;
}

TextFit::TextFit(QLineEdit& edit, std::function<QString()> shown)
    : QObject(&edit),
      edit_(edit),
      shown_(std::move(shown)),
      design_pixel_size_(edit.font().pixelSize() > 0 ? edit.font().pixelSize() : 11) {
  setObjectName(QString::fromLatin1(kObjectName));
  connect(&edit, &QLineEdit::textChanged, this, [this] { Refit(); });
  edit.installEventFilter(this);
}

QString TextFit::Shown() const { return shown_ ? shown_() : edit_.text(); }

QRect TextFit::TextArea() const {
  const QStyleOptionFrame panel = PanelOption(edit_);
  QRect area = edit_.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &edit_);
  area = area.marginsRemoved(edit_.textMargins());
  return area.adjusted(kTextMarginX, kTextMarginY, -kTextMarginX, -kTextMarginY);
}

void TextFit::Refit() {
  const QString text = Shown();
  const int width = TextArea().width();
  QFont font = edit_.font();
  int size = design_pixel_size_;
  for (; size > kMinimumPixelSize; --size) {
    font.setPixelSize(size);
    if (Fits(QFontMetrics(font).horizontalAdvance(text), width)) break;
  }
  font.setPixelSize(size);
  cut_ = !Fits(QFontMetrics(font).horizontalAdvance(text), width);
  if (font != edit_.font()) edit_.setFont(font);
  // A long text not being typed in starts at its first character (the cursor, which the
  // edit scrolls to, would stand after the last one).
  if (size < design_pixel_size_ && !edit_.hasFocus()) edit_.setCursorPosition(0);
  edit_.update();
}

bool TextFit::PaintCut() {
  // A field being typed in scrolls to its cursor; a read-only one shows the cut text.
  if (!cut_ || (edit_.hasFocus() && !edit_.isReadOnly())) return false;
  QPainter p(&edit_);
  const QStyleOptionFrame panel = PanelOption(edit_);
  edit_.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &p, &edit_);
  const QRect area = TextArea();
  p.setClipRect(area);
  p.setFont(edit_.font());
  p.setPen(edit_.palette().color(edit_.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::Text));
  const QString cut = p.fontMetrics().elidedText(Shown(), Qt::ElideRight, area.width());
  p.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, cut);
  return true;
}

bool TextFit::eventFilter(QObject* watched, QEvent* event) {
  // An edit that holds the focus gives it up in QWidget's destructor, when it is no longer a
  // line edit (nor the calculator edit whose text `shown_` reads): nothing of it is read then.
  if (watched == &edit_ && qobject_cast<QLineEdit*>(watched)) {
    switch (event->type()) {
      case QEvent::Paint:
        if (PaintCut()) return true;
        break;
      case QEvent::Resize:
      case QEvent::FocusIn:
      case QEvent::FocusOut:
      case QEvent::StyleChange:
        Refit();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace kolvane
