#include "ui/widgets/titled_label.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace kolvane {
namespace {

// Read at every question, so the name follows the text (setText tells the reader).
class TitledLabelAccessible : public QAccessibleWidget {
 public:
  explicit TitledLabelAccessible(TitledLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    auto* label = static_cast<TitledLabel*>(widget());
    if (kind == QAccessible::Name && label->accessibleName().isEmpty()) return label->ReaderName();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* TitledLabelInterface(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TitledLabel*>(object)) return new TitledLabelAccessible(label);
  return nullptr;
}

}  // namespace

TitledLabel::TitledLabel(QWidget* parent) : QLabel(parent) {
  static const bool installed = (QAccessible::installFactory(&TitledLabelInterface), true);
  (void)installed;
}

void TitledLabel::SetReaderText(const QString& text) {
  if (text == reader_text_) return;
  reader_text_ = text;
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

QString TitledLabel::ReaderName() const {
  const QString shown = reader_text_.isEmpty() ? text() : reader_text_;
  if (title_.isEmpty()) return shown;
  return title_ + QStringLiteral(" : ") + shown;
}

}  // namespace kolvane
