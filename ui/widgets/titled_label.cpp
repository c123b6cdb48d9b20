/*
 * Gives a label an accessible interface whose name joins a title with either the reader text or
 * the shown text, and tells screen readers when the reader text changes.
 */
#include "ui/widgets/titled_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/accessibility/reader_interface.h"

namespace kolvane {
namespace {

// Read at every question, so the name follows the text (setText tells the reader).
class TitledLabelAccessible : public QAccessibleWidget {
 public:
  explicit TitledLabelAccessible(TitledLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    auto* label = static_cast<TitledLabel*>(widget());
    // An accessible name set explicitly still takes precedence over the built one.
    if (kind == QAccessible::Name && label->accessibleName().isEmpty()) return label->ReaderName();
    return QAccessibleWidget::text(kind);
  }
};

}  // namespace

TitledLabel::TitledLabel(QWidget* parent) : QLabel(parent) {
  InstallReaderInterface<TitledLabel, TitledLabelAccessible>();
}

void TitledLabel::SetReaderText(const QString& text) {
  // Unchanged text sends no NameChanged event.
  if (text == reader_text_) return;
  reader_text_ = text;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

QString TitledLabel::ReaderName() const {
  // An empty reader text falls back to the label's current text.
  const QString shown = reader_text_.isEmpty() ? text() : reader_text_;
  if (title_.isEmpty()) return shown;
  return title_ + QStringLiteral(" : ") + shown;
}

}  // namespace kolvane
