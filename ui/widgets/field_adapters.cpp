#include "ui/widgets/field_adapters.h"

#include "ui/binding/handler_guard.h"

namespace kolvane {

std::string LineEditField::Text() const { return edit_.text().toStdString(); }

void LineEditField::SetText(const std::string& text) {
  QString next = QString::fromStdString(text);
  // QLineEdit stays silent on an identical text too; the check makes the exact comparison
  // ours rather than the widget's.
  if (next == edit_.text()) return;
  edit_.setText(next);
  RethrowHandlerFailure();
}

std::string LabelField::Text() const { return label_.text().toStdString(); }

void LabelField::SetText(const std::string& text) {
  if (auto_size_)
    auto_size_->SetCaption(QString::fromStdString(text));
  else
    label_.setText(QString::fromStdString(text));
}

bool CheckBoxField::Checked() const { return box_.isChecked(); }

void CheckBoxField::SetChecked(bool checked) {
  if (checked == box_.isChecked()) return;
  box_.setChecked(checked);
  RethrowHandlerFailure();
}

void WidgetTopField::SetTop(int top) { widget_.move(widget_.x(), top); }

}  // namespace kolvane
