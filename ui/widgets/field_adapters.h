// The core's field interfaces over real Qt controls.
//
// A text or check state set from code goes through the control's own setter, so its change
// signal (textChanged, toggled) fires inside the setter, exactly when the user's edits fire
// it; the window connects that one signal to the handler, so code and user take one path.
// A setter that raised a failing handler rethrows its failure (handler_guard.h).
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "form/fields.h"
#include "ui/widgets/auto_size_label.h"

namespace kolvane {

// An edit's text. Setting the text it already holds raises nothing.
class LineEditField : public TextField {
 public:
  explicit LineEditField(QLineEdit& edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLineEdit& edit_;
};

// A label's or panel's caption; a label that sizes to its text is resized with it. The text
// comes from data (the settings file among others), so the label shows it as plain text, never
// as markup.
class LabelField : public TextField {
 public:
  explicit LabelField(QLabel& label) : label_(label) { label_.setTextFormat(Qt::PlainText); }
  explicit LabelField(AutoSizeLabel& label) : label_(label), auto_size_(&label) {
    label_.setTextFormat(Qt::PlainText);
  }
  std::string Text() const override;
  void SetText(const std::string& text) override;

 private:
  QLabel& label_;
  AutoSizeLabel* auto_size_ = nullptr;
};

// A check box's state. Setting the state it already has raises nothing.
class CheckBoxField : public CheckField {
 public:
  explicit CheckBoxField(QCheckBox& box) : box_(box) {}
  bool Checked() const override;
  void SetChecked(bool checked) override;

 private:
  QCheckBox& box_;
};

// A control's top, in its parent's coordinates.
class WidgetTopField : public TopField {
 public:
  explicit WidgetTopField(QWidget& widget) : widget_(widget) {}
  void SetTop(int top) override;

 private:
  QWidget& widget_;
};

}  // namespace kolvane
